#pragma once

#include <utility>

#include "platform/core/Ref.h"
#include "slot/spin/SpinServices.h"
#include "slot_ui/hud/SlotMenuController.h"

namespace Zelto {

// The spin cycle's view of the player's controls, served by the scene's HUD. Calls after the
// HUD is gone do nothing. The slot field's touch pad is not the HUD's: SetTouchActivity keeps
// the default of doing nothing.
class HudSpinControls final : public ISpinControls {
public:
  explicit HudSpinControls(Ref<SlotMenuController> hud) : hud_(std::move(hud)) {}

  void SetWinInfo(int coins) override {
    if (SlotMenuController* hud = hud_.get()) hud->SetWinInfo(coins);
  }
  void FinishCountUp() override {
    if (SlotMenuController* hud = hud_.get()) hud->FinishCountUp();
  }
  void ResetAuto() override {
    if (SlotMenuController* hud = hud_.get()) hud->ResetAuto();
  }
  void SetControlActivity(bool activity) override {
    if (SlotMenuController* hud = hud_.get()) hud->SetControlActivity(activity);
  }
  void SetControlActivity(bool activity, bool spinButtonActive) override {
    if (SlotMenuController* hud = hud_.get()) hud->SetControlActivity(activity, spinButtonActive);
  }

private:
  Ref<SlotMenuController> hud_;
};

}  // namespace Zelto
