// The machine's spin operations; the spin itself runs in its SpinCycle.
#include <string>
#include <utility>

#include "platform/log/Debug.h"
#include "platform/tween/ParallelTween.h"
#include "slot/SlotController.h"
#include "slot/reels/SlotGroupBehavior.h"
#include "slot/spin/SpinOptions.h"
#include "slot/wallet/SlotPlayer.h"

namespace Zelto {

void SlotController::SpinPress() {
  if (QuickStop()) return;  // the press ended the reels' turn or the show: it starts nothing
  if (SlotPlayer* player = MPlayer()) autoCount = player->AutoSpinCount();
  RunSlots();
}

bool SlotController::QuickStop() { return SpinOptions::QuickStop() && spinCycle_.QuickStop(); }

void SlotController::RotateSlots(std::function<void()> rotCallBack, float timeShare,
                                 const std::vector<std::int32_t>* forcedStops) {
  static const std::vector<std::int32_t> kNoStops;
  const std::vector<std::int32_t>& stops = forcedStops ? *forcedStops : rng ? rng->GetRandSymbols() : kNoStops;
  if (debugPredictSymbols && !slotGroupsBeh.empty()) LogPredictedSymbols(stops);

  ParallelTween reels;
  const bool forced = forcedStops != nullptr;
  for (std::size_t i = 0; i < slotGroupsBeh.size(); ++i) {
    const Ref<SlotGroupBehavior> reel = slotGroupsBeh[i];
    const std::int32_t stop = i < stops.size() ? stops[i] : 0;
    reels.Add([this, reel, stop, timeShare, forced](ParallelTween::Done done) {
      if (!reel) return done();  // a missing reel has nothing to turn
      // The reel reads its simulation setting as it starts: a forced stop sets it aside for that.
      const bool simulate = std::exchange(reel->simulate, reel->simulate && !forced);
      reel->NextRotateCylinderEase(mainRotateType, inRotType, outRotType, mainRotateTime,
                                   static_cast<float>(mainRotateTimeRandomize) / 100.0f, inRotTime, outRotTime,
                                   inRotAngle, outRotAngle, stop, std::move(done), timeShare);
      reel->simulate = simulate;
    });
  }
  reels.Start(std::move(rotCallBack));
}

void SlotController::LogPredictedSymbols(const std::vector<std::int32_t>& stops) const {
  for (std::size_t i = 0; i < slotGroupsBeh.size(); ++i) {
    Debug::Log("------- Reel: " + std::to_string(i) + " ------- (down up)");
    const SlotGroupBehavior* reel = slotGroupsBeh[i].get();
    if (reel == nullptr || reel->symbOrder.empty() || i >= stops.size()) continue;
    const std::size_t length = reel->symbOrder.size();
    for (std::size_t j = 0; j < reel->rayCasters.size(); ++j) {
      const std::int32_t symbol = reel->symbOrder[(j + static_cast<std::size_t>(stops[i])) % length];
      const bool known = symbol >= 0 && static_cast<std::size_t>(symbol) < slotIcons.size();
      Debug::Log("NextSymb ID: " + std::to_string(symbol) +
                 " ;name : " + (known ? slotIcons[static_cast<std::size_t>(symbol)].iconName : std::string()));
    }
  }
}

void SlotController::IncreaseJackPots() {
  if (SlotPlayer* player = MPlayer()) spinCycle_.Jackpots().Grow(*player);
}

void SlotController::SetInputActivity(bool activity) {
  ISpinControls& controls = Services().Controls();
  const SlotPlayer* player = MPlayer();
  if (activity && player != nullptr && player->HasFreeSpin()) {
    controls.SetTouchActivity(false);
    controls.SetControlActivity(false, true);  // only the spin button: it plays the free spins
  } else if (activity) {
    controls.SetTouchActivity(true);
    controls.SetControlActivity(true);
  } else {
    controls.SetTouchActivity(false);
    // In auto mode a press stops the series; with quick stop it ends the reels' turn or the show.
    controls.SetControlActivity(false, auto_ || SpinOptions::QuickStop());
  }
}

}  // namespace Zelto
