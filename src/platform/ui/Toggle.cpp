/*
 * Changes of the value pass through SetIsOnWithoutNotify, so the mark is already refreshed and
 * isOn() already new when onValueChanged listeners run.
 */
#include "platform/ui/Toggle.h"

void Toggle::Start() { ShowGraphic(); }

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (Graphic* mark = graphic.get()) mark->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}
