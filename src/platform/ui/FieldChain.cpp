#include "platform/ui/FieldChain.h"

#include "platform/input/Input.h"
#include "platform/ui/InputField.h"

namespace {
bool Usable(const InputField* field) { return field != nullptr && field->isActiveAndEnabled(); }
}  // namespace

int FieldChain::FocusedIndex() const {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (const InputField* field = fields[i].get(); field != nullptr && field->isFocused()) return static_cast<int>(i);
  }
  return -1;
}

int FieldChain::Neighbour(int from, int step, bool wrap) const {
  const int count = static_cast<int>(fields.size());
  for (int k = 1; k < count + (wrap ? 0 : 1); ++k) {
    int index = from + step * k;
    if (wrap) {
      index = ((index % count) + count) % count;
    } else if (index < 0 || index >= count) {
      return -1;
    }
    if (index != from && Usable(fields[static_cast<std::size_t>(index)].get())) return index;
  }
  return -1;
}

void FieldChain::Update() {
  moveTo_ = -1;
  // The field the keys were meant for: a Return typed into a field ends its edit in the field's
  // own update, which may come before this one.
  const int current = lastFocused_ >= 0 ? lastFocused_ : FocusedIndex();
  if (current < 0 || current >= static_cast<int>(fields.size())) return;
  if (Input::GetKeyDown(KeyCode::Tab)) {
    const bool back = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    moveTo_ = Neighbour(current, back ? -1 : 1, true);
  } else if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
    moveTo_ = Neighbour(current, 1, false);
    if (moveTo_ < 0) {
      if (InputField* field = fields[static_cast<std::size_t>(current)].get()) field->DeactivateInputField();
      onSubmit.Raise();
    }
  }
}

void FieldChain::LateUpdate() {
  // Focused only now, so the field that takes over does not also read this frame's Return.
  if (moveTo_ >= 0) {
    if (InputField* field = fields[static_cast<std::size_t>(moveTo_)].get()) field->ActivateInputField();
    moveTo_ = -1;
  }
  lastFocused_ = FocusedIndex();
}
