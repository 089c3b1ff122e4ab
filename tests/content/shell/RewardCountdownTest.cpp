#include "content/shell/RewardCountdown.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/settings/Settings.h"
#include "platform/time/DateTime.h"
#include "platform/time/WallClock.h"
#include "platform/ui/Text.h"
#include "slot_ui/rewards/DailyRewardController.h"
#include "slot_ui/rewards/RewardTimer.h"

namespace {

constexpr DateTime kStart{2026, 7, 4, 18, 30, 5};

// The system clock is back behind DateTime::Now once a case ends, failed or not.
struct ClockGuard {
  ~ClockGuard() { SetWallClock(nullptr); }
};

// The countdown shows the whole wait from the first frame (the timer's first report comes a
// second later), folds whole days into the hours and follows the timer's reports.
TEST(RewardCountdown, ShowsTheTimeLeftWithDaysCountedAsHours) {
  const struct {
    double dueIn;  // seconds from the start
    const char* first;
    const char* afterTwoSeconds;
  } cases[] = {
      {90.0, "00:01:30", "00:01:28"},
      {3 * 3600.0 + 5 * 60.0 + 7.0, "03:05:07", "03:05:05"},
      {2 * 86400.0 + 3600.0, "49:00:00", "48:59:58"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    Engine engine;
    const auto clock = std::make_shared<ManualWallClock>(kStart);
    SetWallClock(clock);
    const ClockGuard guard;
    Settings::SetString("next_reward", kStart.AddSeconds(c.dueIn).ToInvariantString());
    GameObject& object = GameObject::Create("DailyReward");
    auto& reward = object.AddComponent<Zelto::DailyRewardController>();
    auto& timer = object.AddComponent<Zelto::RewardTimer>();
    timer.rewardController = reward;
    auto& countdown = object.AddComponent<RewardCountdown>();
    Text& text = GameObject::Create("Time").AddComponent<Text>();
    countdown.text = text;
    engine.Frame();
    engine.Frame();
    EXPECT_EQ(text.text, c.first);
    clock->AdvanceSeconds(2.0);
    engine.Frame();
    EXPECT_EQ(text.text, c.afterTwoSeconds);
  }
}

}  // namespace
