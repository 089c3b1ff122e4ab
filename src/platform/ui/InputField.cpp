/*
 * Edits one UTF-8 string through a caret counted in decoded characters, so an edit decodes the
 * text, changes the character list and encodes it back. Focus begins in OnSelect and ends in
 * OnDeselect, which raises onEndEdit; activation goes through the EventSystem's selection when
 * there is one. While focused, Update applies the editing keys and then hands typed input to Type.
 * Typed and assigned characters both pass through Insert and its filter, and LateUpdate syncs the
 * label and places the caret image.
 */
#include "platform/ui/InputField.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Utf8Text.h"

namespace {
constexpr char32_t kBackspace = U'\b';
constexpr char32_t kSubmit = U'\n';
constexpr char32_t kCarriageReturn = U'\r';
}  // namespace

void InputField::Start() { ShowText(); }

// Focus is given up before the base class clears its flags. The caret image sits on an object of
// its own under the label, so it has to be switched off separately.
void InputField::OnDisable() {
  if (focused_) DeactivateInputField();
  Selectable::OnDisable();
  if (Image* caret = caretImage_.get()) caret->SetEnabled(false);
}

void InputField::SetText(const std::string& text) {
  const std::string before = text_;
  SetTextWithoutNotify(text);
  // Compares what was stored, not the argument: with a limit of 3, setting "abcd" on a field
  // holding "abc" raises nothing.
  if (text_ != before) onValueChanged.Raise(text_);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
  text_.clear();
  caret_ = 0;
  // Inserting at the moving caret lets the filter judge each character in its place: for Integer,
  // "-1-2" becomes "-12".
  for (char32_t c : DecodeUtf8(text)) Insert(c);
  ShowText();
}

std::string InputField::displayText() const {
  if (contentType != InputContentType::Password) return text_;
  return std::string(DecodeUtf8(text_).size(), '*');
}

bool InputField::caretVisible() const {
  if (!focused_) return false;
  if (caretBlinkRate <= 0) return true;
  const float period = 1.0f / caretBlinkRate;
  // At a rate of 0.85 the period is about 1.18 s and the caret shows for the first 0.59 s, so
  // resetting blinkStart_ makes it visible at once.
  return std::fmod(Time::time() - blinkStart_, period) < period * 0.5f;
}

void InputField::ActivateInputField() {
  if (EventSystem* events = EventSystem::current()) {
    events->SetSelectedGameObject(&gameObject());
  } else {
    OnSelect();
  }
}

void InputField::DeactivateInputField() {
  EventSystem* events = EventSystem::current();
  // Clears the selection only if this object holds it, so another object's selection is left
  // alone.
  if (events != nullptr && events->currentSelectedGameObject() == &gameObject()) {
    events->SetSelectedGameObject(nullptr);
  } else if (focused_) {
    OnDeselect();
  }
}

void InputField::OnSelect() {
  Selectable::OnSelect();
  // A non-interactable field is marked selected but takes no keyboard focus. Selecting a focused
  // field again leaves its caret where it was.
  if (!IsInteractable() || focused_) return;
  focused_ = true;
  caret_ = static_cast<int>(DecodeUtf8(text_).size());
  blinkStart_ = Time::time();
}

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  if (focused_) EndEdit();
}

void InputField::EndEdit() {
  // Cleared before the event, so a handler that deactivates the field cannot end the edit twice.
  focused_ = false;
  onEndEdit.Raise(text_);
}

void InputField::Update() {
  if (!focused_) return;
  if (!IsInteractable()) {
    DeactivateInputField();
    return;
  }
  const int length = static_cast<int>(DecodeUtf8(text_).size());
  const int caretBefore = caret_;
  if (Input::GetKeyDown(KeyCode::LeftArrow)) caret_ = std::max(0, caret_ - 1);
  if (Input::GetKeyDown(KeyCode::RightArrow)) caret_ = std::min(length, caret_ + 1);
  if (Input::GetKeyDown(KeyCode::Home)) caret_ = 0;
  if (Input::GetKeyDown(KeyCode::End)) caret_ = length;
  if (Input::GetKeyDown(KeyCode::Delete) && caret_ < length) {
    std::vector<char32_t> chars = DecodeUtf8(text_);
    // The caret index stays put: "abc" with the caret at 1 becomes "ac".
    chars.erase(chars.begin() + caret_);
    text_ = EncodeUtf8(chars);
    Changed();
  }
  if (caret_ != caretBefore) blinkStart_ = Time::time();
  // Comes last, so typed characters land where this frame's keys left the caret.
  if (!Input::inputString().empty()) Type(Input::inputString());
}

void InputField::Type(const std::string& input) {
  bool changed = false;
  for (char32_t c : DecodeUtf8(input)) {
    if (c == kSubmit || c == kCarriageReturn) {
      // Reports pending edits before focus goes, so onValueChanged precedes onEndEdit. Input after
      // the line end is dropped.
      if (changed) Changed();
      DeactivateInputField();
      return;
    }
    if (c == kBackspace) {
      if (caret_ == 0) continue;
      std::vector<char32_t> chars = DecodeUtf8(text_);
      chars.erase(chars.begin() + (caret_ - 1));
      text_ = EncodeUtf8(chars);
      --caret_;
      changed = true;
      continue;
    }
    // Insert has to run for each character, which |= ensures and a short-circuiting || would not.
    changed |= Insert(c);
  }
  blinkStart_ = Time::time();
  if (changed) Changed();
}

bool InputField::Accepts(char32_t c) const {
  if (c < 0x20 || c == 0x7F) return false;
  switch (contentType) {
    case InputContentType::Standard:
    case InputContentType::Password: return true;
    case InputContentType::Integer:
      if (c == U'-') return caret_ == 0 && (text_.empty() || text_[0] != '-');
      return c >= U'0' && c <= U'9';
    case InputContentType::Email:
      if (c == U'@') return text_.find('@') == std::string::npos;
      return c > 0x20 && c < 0x7F;
  }
  return false;
}

bool InputField::Insert(char32_t c) {
  std::vector<char32_t> chars = DecodeUtf8(text_);
  // The limit counts decoded characters, not bytes.
  if (!Accepts(c) || (characterLimit > 0 && static_cast<int>(chars.size()) >= characterLimit)) return false;
  chars.insert(chars.begin() + caret_, c);
  text_ = EncodeUtf8(chars);
  ++caret_;
  return true;
}

void InputField::Changed() {
  ShowText();
  onValueChanged.Raise(text_);
}

void InputField::ShowText() {
  if (Text* label = textComponent.get()) label->text = displayText();
  if (Graphic* hint = placeholder.get()) hint->SetEnabled(text_.empty());
}

void InputField::LateUpdate() {
  Selectable::LateUpdate();
  // Catches direct changes to contentType, textComponent or the label's string, which call nothing
  // here.
  if (Text* label = textComponent.get(); label != nullptr && label->text != displayText()) ShowText();
  PlaceCaret();
}

Image& InputField::CaretImage() {
  if (Image* existing = caretImage_.get()) return *existing;
  GameObject& caret = GameObject::Create("Caret");
  // Needs a non-null textComponent; PlaceCaret checks that first.
  caret.transform().SetParent(&textComponent->transform(), false);
  caret.AddComponent<RectTransform>();
  Image& image = caret.AddComponent<Image>();
  image.raycastTarget = false;
  caretImage_ = &image;
  return image;
}

void InputField::PlaceCaret() {
  Text* label = textComponent.get();
  if (label == nullptr) return;
  const bool show = caretVisible();
  // No caret object is created until one must be shown.
  if (!show && !caretImage_) return;
  Image& caret = CaretImage();
  caret.SetEnabled(show);
  if (!show) return;
  caret.color = caretColor;
  const std::string shown = displayText();
  const std::vector<char32_t> chars = DecodeUtf8(shown);
  const int caretAt = std::min(caret_, static_cast<int>(chars.size()));
  const std::vector<char32_t> prefix(chars.begin(), chars.begin() + caretAt);
  const float before = label->MeasureWidth(EncodeUtf8(prefix));
  const float total = label->MeasureWidth(shown);
  const float width = label->rectTransform().size().x;
  // The free space left of the text depends on alignment: width 200, text 80 and a factor of 0.5
  // give start 60, so a prefix 30 wide puts the caret at 90.
  const float start = (width - total) * AnchorX(label->alignment);
  RectTransform& rt = *caret.gameObject().GetComponent<RectTransform>();
  rt.pivot = {0.0f, 0.5f};
  rt.SetAnchoredRect({0.0f, 0.5f}, {start + before, 0.0f}, {caretWidth, static_cast<float>(label->fontSize) * 1.2f});
}
