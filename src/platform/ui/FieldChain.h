#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/event/ChangeEvent.h"

class InputField;

// Keyboard travel through a form's text fields, in the order given: Tab moves to the next field
// that is active (Shift+Tab to the one before, both wrapping round), and Return moves on to the
// next one or, from the last, raises onSubmit. Only a field of this chain that had the focus
// reacts, so a form hidden behind another does not. Fields that are inactive are skipped.
class FieldChain : public Component {
public:
  std::vector<Ref<InputField>> fields;
  ChangeEvent<> onSubmit;

protected:
  void Update() override;
  void LateUpdate() override;

private:
  // The next active field from `from` in `step` direction, or -1 when there is none.
  int Neighbour(int from, int step, bool wrap) const;
  int FocusedIndex() const;

  int lastFocused_ = -1;  // the field that had the focus at the end of the last frame
  int moveTo_ = -1;       // the field to focus once every field has seen this frame's keys
};
