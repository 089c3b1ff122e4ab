#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"
#include "platform/ui/PointerEvents.h"
#include "slot/config/SlotEnums.h"

class Text;

namespace Zelto {

// The spin button's press logic: a release raises ClickDelegate (one spin, or the start of an
// auto series), holding the button longer than kAutoHoldSeconds switches it into auto mode,
// and any press in auto mode drops back to single mode. Whoever owns the spin cycle wires the
// two delegates; this component knows nothing of the machine.
//
// The press logic does not look at the widget's interactable flag: the spin cycle locks the
// button while a single spin turns, and a hold then still switches to auto (the series starts
// when that spin is over), while the release's click is one the spin cycle ignores mid-spin.
class StartButtonBehavior final : public Component,
                                  public IPointerDownHandler,
                                  public IPointerUpHandler,
                                  public IPointerExitHandler {
public:
  static constexpr float kAutoHoldSeconds = 2.0f;
  static constexpr const char* kAutoCaption = "AUTO";
  static constexpr const char* kSingleCaption = "Hold to AutoSpin";

  Ref<Text> autoText;
  // Raised with true when the mode becomes Auto, false otherwise (on every mode write).
  std::function<void(bool)> ChangeStateDelegate;
  // Raised when the pointer that pressed the button is released.
  std::function<void()> ClickDelegate;
  bool up = true;
  float downTime = 0.0f;

  SpinTypes SpinType() const { return spinType; }
  // Stores the mode, reports it through ChangeStateDelegate (even when unchanged) and updates
  // the caption.
  void SetSpinType(SpinTypes value);
  void ResetAuto() { SetSpinType(SpinTypes::Single); }
  void SetButtonText();

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerExit(const PointerEventData& data) override;

private:
  Routine HoldCheck();

  SpinTypes spinType = SpinTypes::Single;
  RoutineHandle holdCheck_;
  bool holdCancelled_ = false;
};

}  // namespace Zelto
