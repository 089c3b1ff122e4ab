/*
 * Pulls tunable values back into their working ranges without reporting anything. ReadAndCheck
 * calls ValidateAll last, after CheckMachine has refused the faults that cannot be corrected this
 * way.
 */
#include "slot/config/MachineConfig.h"

#include <algorithm>

#include "slot/config/MachineLimits.h"

namespace Zelto {

void SlotControllerConfig::Validate() {
  mainRotateTimeRandomize = std::clamp(mainRotateTimeRandomize, 0, 20);
  inRotTime = std::clamp(inRotTime, 0.0f, 1.0f);
  outRotTime = std::clamp(outRotTime, 0.0f, 1.0f);
  inRotAngle = std::clamp(inRotAngle, 0.0f, 10.0f);
  outRotAngle = std::clamp(outRotAngle, 0.0f, 10.0f);
  jackPotIncValue = std::max(jackPotIncValue, 0);
  miniJackPotCount = std::max(miniJackPotCount, 7);
  maxiJackPotCount = std::max(maxiJackPotCount, 9);
  megaJackPotCount = std::max(megaJackPotCount, 10);
  // CheckScatterAmounts does not test this field, so a multiplier of 0 or -2 arrives here and
  // becomes 1.
  for (auto& row : scatterPayTable) row.payMult = std::max(row.payMult, 1);
}

void ReelConfig::Validate() {
  spinStartRandomize = std::clamp(spinStartRandomize, 0, 20);
  spinStartDelay = std::clamp(spinStartDelay, 0.0f, MachineLimits::kPhaseSeconds);
  spinSpeedMultiplier = std::clamp(spinSpeedMultiplier, 0, MachineLimits::kSpinSpeedMultiplier);
  addRotateTime = std::clamp(addRotateTime, 0.0f, MachineLimits::kPhaseSeconds);
}

// The maximums are corrected before the defaults that are capped by them: maxLineBet 0 with
// defLineBet 5 becomes 1 and 1. In the other order the default could stay above its maximum.
// minWin is left as read.
void PlayerConfig::Validate() {
  defCoinsCount = std::max(defCoinsCount, 0);
  defFBCoinsCount = std::max(defFBCoinsCount, 0);
  defFreeSpins = std::max(defFreeSpins, 0);
  levelUpReward = std::max(levelUpReward, 0);
  maxLineBet = std::max(maxLineBet, 1);
  defLineBet = std::min(std::max(defLineBet, 1), maxLineBet);
  maxAutoSpins = std::max(maxAutoSpins, 1);
  defAutoSpins = std::min(std::max(defAutoSpins, 1), maxAutoSpins);
  miniStart = std::max(miniStart, 0);
  maxiStart = std::max(maxiStart, 0);
  megaStart = std::max(megaStart, 0);
}

// Hides none of the inherited work: Validate here is the machine's own, from SlotControllerConfig.
void MachineConfig::ValidateAll() {
  Validate();
  for (auto& reel : reels) reel.Validate();
  player.Validate();
}

}  // namespace Zelto
