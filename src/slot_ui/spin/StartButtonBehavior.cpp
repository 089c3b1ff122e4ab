/*
 * Tells a click from a long hold on the spin button. A press in single mode starts a routine that
 * compares the time held with the limit once a frame, and release or leaving the button ends it
 * through the up flag. The release raises the click in either mode, so a hold that reached auto
 * mode is followed by a click too.
 */
#include "slot_ui/spin/StartButtonBehavior.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

namespace Zelto {

void StartButtonBehavior::SetSpinType(SpinTypes value) {
  spinType = value;
  if (ChangeStateDelegate) ChangeStateDelegate(value == SpinTypes::Auto);
  SetButtonText();
}

void StartButtonBehavior::SetButtonText() {
  if (Text* caption = autoText.get()) caption->text = spinType != SpinTypes::Single ? kAutoCaption : kSingleCaption;
}

void StartButtonBehavior::OnPointerDown(const PointerEventData& /*data*/) {
  up = false;
  // Returning here skips the hold check, so keeping the button down after leaving auto mode does
  // not switch it on again.
  if (spinType == SpinTypes::Auto) {
    SetSpinType(SpinTypes::Single);
    return;
  }
  downTime = Time::time();
  // A new press owns the timing; an older check still waiting for its frame must not judge it.
  StopRoutine(holdCheck_);
  holdCheck_ = StartRoutine(HoldCheck());
}

void StartButtonBehavior::OnPointerUp(const PointerEventData& /*data*/) {
  up = true;
  Debug::Log(gameObject().name() + " Was up. SpinType: " + std::string(EnumName(spinType)));
  if (ClickDelegate) ClickDelegate();
}

void StartButtonBehavior::OnPointerExit(const PointerEventData& /*data*/) { up = true; }

Routine StartButtonBehavior::HoldCheck() {
  holdCancelled_ = false;
  while (!up && !holdCancelled_) {
    // Strictly longer: pressed at 10.0, the button is still single at 12.0 and turns auto on the
    // first frame after that.
    if (Time::time() - downTime > kAutoHoldSeconds) {
      SetSpinType(SpinTypes::Auto);
      holdCancelled_ = true;
      break;
    }
    co_await WaitEndOfFrame();
  }
}

}  // namespace Zelto
