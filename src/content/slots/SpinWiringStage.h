#pragma once

#include "platform/core/Ref.h"
#include "slot/spin/SpinServices.h"

namespace Zelto {
class SlotController;
}  // namespace Zelto

// The stage of a slot scene as its machine's spin sees it: the clips of the scene object named
// "GameCanvas", the stereo camera rig, the free-bonus button, the jackpot celebration and the
// prize wheel, each looked up when used, so a missing piece is simply skipped.
class SpinStage final : public Zelto::ISpinStage {
public:
  explicit SpinStage(Zelto::SlotController& machine);

  void PlayGameCanvasClip(Zelto::StageClip clip) override;
  void StereoSetMax() override;
  void StereoSetMin() override;
  void SetFreeBonusButtonEnabled(bool enabled) override;
  // The celebration of the scene's JackpotCoin; none without one.
  Routine JackpotCelebration() override;
  // While the scene's slot events show the prize wheel.
  bool MiniGameStarted() const override;
  // The scene's replay banner object, when it has one.
  void ShowReplayBanner(bool shown) override;

private:
  Ref<Zelto::SlotController> machine_;
};
