/*
 * Fills the level line and the next-reward line from the scene's wallet each time the window
 * refreshes.
 */
#include "slot_ui/popups/LevelXPController.h"

#include <fmt/format.h>

#include "platform/ui/Text.h"
#include "slot/wallet/SlotPlayer.h"

namespace Zelto {

std::string LevelXPController::LevelLine(const SlotPlayer& wallet) { return fmt::format("LEVEL {}", wallet.Level()); }

// The reward of one level gained, as the wallet pays it on the level-up.
std::string LevelXPController::NextRewardLine(const SlotPlayer& wallet) {
  // The level is widened before one is added, so the sum is not made in the level's own type:
  // level 4 gives 5.
  const long long next = static_cast<long long>(wallet.Level()) + 1;
  if (!wallet.useLevelRevard || wallet.levelUpReward <= 0) return fmt::format("LEVEL {} PAYS NO REWARD", next);
  return fmt::format("LEVEL {} PAYS {} {}", next, wallet.levelUpReward, wallet.levelUpReward == 1 ? "COIN" : "COINS");
}

void LevelXPController::RefreshWindow() {
  const SlotPlayer* wallet = SlotPlayer::Instance();
  // With no wallet the texts keep what they already show.
  if (wallet == nullptr) return;
  if (Text* level = LevelText.get()) level->text = LevelLine(*wallet);
  if (Text* reward = NextRewardText.get()) reward->text = NextRewardLine(*wallet);
}

}  // namespace Zelto
