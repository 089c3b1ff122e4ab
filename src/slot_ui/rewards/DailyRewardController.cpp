/*
 * Hands out the rewards of a list in turn and keeps two values in the settings: when the next one
 * is due and which index comes next. GetReward moves both on and then starts a routine that shows
 * the message and credits the coins. It does not look at the clock, so its caller decides, from
 * GetTimeRest for instance, whether a reward is due.
 */
#include "slot_ui/rewards/DailyRewardController.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "platform/log/Debug.h"
#include "platform/routine/Waits.h"
#include "platform/settings/Settings.h"
#include "platform/time/DateTime.h"
#include "shell/GameManager.h"
#include "slot/wallet/SlotPlayer.h"
#include "slot_ui/popups/SlotGuiController.h"
#include "slot_ui/rewards/GlobalTimer.h"
#include "slot_ui/sound/SlotSoundController.h"

namespace Zelto {

SlotPlayer* DailyRewardController::MPlayer() const { return SlotPlayer::Instance(); }
SlotGuiController* DailyRewardController::MGui() const { return SlotGuiController::Instance(); }
SlotSoundController* DailyRewardController::MSound() const { return SlotSoundController::Instance(); }

void DailyRewardController::SetNewRewardTime() {
  // The interval runs from now and not from the previous due time, so a late claim shifts the next
  // one. With hours 1 and minutes 30 it is 5400 seconds.
  const std::string due = DateTime::Now().AddSeconds(hours * 3600.0 + minutes * 60.0).ToInvariantString();
  Settings::SetString(saveNextrewardTimeStamp, due);
  Debug::Log("next reward: " + due);
}

TimeSpan DailyRewardController::GetTimeRest() {
  // With nothing stored yet a full interval starts here, so the first reward has to be waited for
  // as well.
  if (!Settings::HasKey(saveNextrewardTimeStamp)) SetNewRewardTime();
  const DateTime due = GlobalTimer::DTFromSring(Settings::GetString(saveNextrewardTimeStamp));
  return TimeSpan::Between(DateTime::Now(), due);
}

void DailyRewardController::GetReward() {
  if (rewards.empty()) return;
  // A stored index below zero (an edited settings file) would index before the list: the
  // remainder is taken into the list's range instead.
  const auto count = static_cast<int>(rewards.size());
  // With 7 rewards a stored 7 gives index 0, and a stored -1 gives -1 + 7 = 6.
  const int index = ((Settings::GetInt(saveNextRewardKey, 0) % count) + count) % count;
  const Reward reward = rewards[static_cast<std::size_t>(index)];
  Debug::Log(fmt::format("get reward: {} : {}", index, reward.coins));
  // Both values are stored before the routine starts, so the reward already counts as claimed
  // during the delay before its message. The index may be stored as the list's size; the next read
  // wraps it.
  SetNewRewardTime();
  Settings::SetInt(saveNextRewardKey, index + 1);
  StartRoutine(PayReward(reward));
}

void DailyRewardController::ResetReward() {
  Settings::SetInt(saveNextRewardKey, 0);
  SetNewRewardTime();
}

// The reward is taken by value because the routine outlives GetReward, whose local copy is gone
// after the first wait.
Routine DailyRewardController::PayReward(Reward reward) {
  co_await WaitSeconds(1.5f);
  if (SlotGuiController* gui = MGui())
    gui->ShowMessageDailyReward(kCaption, kMessagePrefix + reward.ToString(), 3.0f, {});
  // The coins follow half a second after the message is requested, without waiting for its 3
  // seconds to pass. They are credited even when there is no popup service.
  co_await WaitSeconds(0.5f);
  Credit(reward.coins);
}

// Into the scene's wallet where there is one; a screen without a wallet (the lobby) credits the
// signed-in account directly, so the reward is never lost.
void DailyRewardController::Credit(std::int32_t coins) {
  if (SlotPlayer* wallet = MPlayer()) {
    wallet->AddCoins(coins);
    return;
  }
  GameManager* account = GameManager::Get();
  if (account == nullptr) {
    Debug::LogError(fmt::format("Daily reward of {} coins: no wallet and no account to pay it into", coins));
    return;
  }
  // The sum is made in 64 bits, so a balance near the int maximum cannot overflow before it is
  // clamped.
  const std::int64_t sum = static_cast<std::int64_t>(account->m_PlayerInfo.gamepoint) + coins;
  account->m_PlayerInfo.gamepoint = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
  account->StartRoutine(account->UpdateUserInfo());
}

}  // namespace Zelto
