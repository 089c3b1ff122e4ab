#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/routine/Routine.h"
#include "platform/time/TimeSpan.h"

namespace Zelto {

class SlotGuiController;
class SlotPlayer;
class SlotSoundController;

// One gift of the daily reward list.
struct Reward {
  std::int32_t coins = 0;
  std::string ToString() const { return std::to_string(coins); }
};

// The daily reward: the next amount of `rewards` is paid once its due moment has come, and the
// moment after it is set one period (hours:minutes) later. Both live in the stored settings —
// the due moment under saveNextrewardTimeStamp in the invariant text form, the index of the next
// reward under saveNextRewardKey — so the wait runs on while the game is closed. Nothing calls
// GetReward by itself: the scene binds it to the reward timer's hook or to a control.
class DailyRewardController final : public Component {
public:
  static constexpr const char* kCaption = "Daily Reward!!!";
  static constexpr const char* kMessagePrefix = "Your reward: ";

  std::vector<Reward> rewards;
  std::string saveNextrewardTimeStamp = "next_reward";
  std::string saveNextRewardKey = "last_reward";
  std::int32_t hours = 24;
  std::int32_t minutes = 0;

  SlotPlayer* MPlayer() const;
  SlotGuiController* MGui() const;
  SlotSoundController* MSound() const;

  // Due one period from now.
  void SetNewRewardTime();
  // Due moment minus now, negative when overdue; with no due moment stored, one is set first.
  TimeSpan GetTimeRest();
  // Pays the next reward: the message after 1.5 s, the coins 0.5 s into it.
  void GetReward();
  // The list starts again from its first reward, due one period from now.
  void ResetReward();

private:
  Routine PayReward(Reward reward);
  void Credit(std::int32_t coins);
};

}  // namespace Zelto
