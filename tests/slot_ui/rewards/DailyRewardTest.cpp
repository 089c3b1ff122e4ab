/*
 * Checks the daily reward on a clock the tests move by hand. The controller keeps the next due
 * moment and the position in the list in Settings, pays through a routine that waits on game time,
 * and RewardTimer counts the wall clock down and triggers the payout through its event. Advance
 * moves both times, which a payout needs; Jump moves the wall clock and runs a single frame,
 * enough for the countdown alone. Components get their fields before the first frame they live
 * through.
 */
#include <string>
#include <vector>

#include "RewardClock.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/settings/Settings.h"
#include "shell/GameManager.h"
#include "slot/wallet/SlotPlayer.h"
#include "slot_ui/popups/WarningMessController.h"
#include "slot_ui/rewards/DailyRewardController.h"
#include "slot_ui/rewards/GlobalTimer.h"
#include "slot_ui/rewards/RewardTimer.h"

namespace {

using Zelto::DailyRewardController;
using Zelto::RewardTimer;

class DailyRewardTest : public RewardClockTest {
protected:
  DailyRewardController& MakeRewards(std::vector<int> coins) {
    auto& controller = GameObject::Create("DailyReward").AddComponent<DailyRewardController>();
    for (int amount : coins) controller.rewards.push_back({amount});
    return controller;
  }
  // The starting coins are set before the frame runs, so the wallet comes out of it holding them.
  Zelto::SlotPlayer& MakeWallet(int coins) {
    auto& wallet = GameObject::Create("SlotPlayer").AddComponent<Zelto::SlotPlayer>();
    wallet.defCoinsCount = coins;
    engine.Frame();
    return wallet;
  }
  static std::vector<std::string> Messages() {
    std::vector<std::string> shown;
    for (auto* window : SceneManager::GetActiveScene().FindObjectsOfType<Zelto::WarningMessController>()) {
      shown.push_back(window->Caption() + " / " + window->Message());
    }
    return shown;
  }
  // Call it only once next_reward holds a readable moment, since the parse result is dereferenced
  // unchecked.
  static DateTime Due() { return *DateTime::ParseInvariant(Settings::GetString("next_reward")); }
};

TEST_F(DailyRewardTest, TheFirstRunSetsTheRewardDueOnePeriodFromNow) {
  DailyRewardController& controller = MakeRewards({100});
  EXPECT_EQ(controller.GetTimeRest().TotalSeconds(), 24 * 3600.0);
  EXPECT_EQ(Settings::GetString("next_reward"), "07/05/2026 18:30:05");
  Jump(3600.0);
  EXPECT_EQ(controller.GetTimeRest().TotalSeconds(), 23 * 3600.0) << "a stored moment is kept, not moved";
  // One hour and thirty minutes make a period of 5400 seconds, counted from the moment of the
  // call, which is 3600 seconds after kStart.
  controller.hours = 1;
  controller.minutes = 30;
  controller.SetNewRewardTime();
  EXPECT_EQ(Due(), kStart.AddSeconds(3600.0 + 5400.0));
}

TEST_F(DailyRewardTest, TheRewardIndexCyclesThroughTheList) {
  struct Case {
    bool stored;
    int lastReward;
    int paid;
    int storedAfter;
  };
  // last_reward holds the position to pay next and is wrapped when it is read: with three rewards,
  // 5 becomes 2 and pays 500, and -1 becomes 2 as well. The position after the paid one is stored
  // unwrapped, so 3 is written rather than 0, and a stored 3 pays the first reward.
  for (const Case& c : {Case{false, 0, 100, 1}, Case{true, 1, 200, 2}, Case{true, 3, 100, 1}, Case{true, 5, 500, 3},
                        Case{true, -1, 500, 3}}) {
    Settings::DeleteAll();
    if (c.stored) Settings::SetInt("last_reward", c.lastReward);
    DailyRewardController& controller = MakeRewards({100, 200, 500});
    Zelto::SlotPlayer& wallet = MakeWallet(1000);
    controller.GetReward();
    EXPECT_EQ(Settings::GetInt("last_reward"), c.storedAfter) << c.lastReward;
    Advance(2.1);
    EXPECT_EQ(wallet.Coins(), 1000 + c.paid) << c.lastReward;
    // Both go before the next round, so that its payout finds only its own wallet.
    Destroy(controller.gameObject());
    Destroy(wallet.gameObject());
    engine.Frame();
  }
}

TEST_F(DailyRewardTest, TheMessageComesAfterOneAndAHalfSecondsAndTheCoinsHalfASecondIntoIt) {
  DailyRewardController& controller = MakeRewards({250});
  Zelto::SlotPlayer& wallet = MakeWallet(1000);
  controller.GetReward();
  // The new due moment is stored as soon as GetReward is called, ahead of the message and the
  // coins.
  EXPECT_EQ(Due(), kStart.AddSeconds(24 * 3600.0));
  Advance(1.4);
  EXPECT_TRUE(Messages().empty());
  Advance(0.2);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Daily Reward!!! / Your reward: 250"});
  EXPECT_EQ(wallet.Coins(), 1000);
  Advance(0.5);
  EXPECT_EQ(wallet.Coins(), 1250);
  EXPECT_FALSE(Messages().empty()) << "the coins arrive while the message is on screen";
}

TEST_F(DailyRewardTest, AnEmptyListPaysNothingAndAScreenWithoutAWalletPaysTheAccount) {
  DailyRewardController& empty = MakeRewards({});
  empty.GetReward();
  EXPECT_FALSE(Settings::HasKey("last_reward"));
  EXPECT_FALSE(Settings::HasKey("next_reward"));

  auto& account = GameObject::Create("GameManager").AddComponent<GameManager>();
  account.m_PlayerInfo.gamepoint = 40;
  engine.Frame();
  // With no SlotPlayer in the scene the 60 coins go to the account: 40 + 60 = 100.
  MakeRewards({60}).GetReward();
  Advance(2.1);
  EXPECT_EQ(account.m_PlayerInfo.gamepoint, 100);
}

TEST_F(DailyRewardTest, ResetStartsTheListAgainDueOnePeriodFromNow) {
  Settings::SetInt("last_reward", 2);
  DailyRewardController& controller = MakeRewards({100, 200, 500});
  Jump(60.0);
  controller.ResetReward();
  EXPECT_EQ(Settings::GetInt("last_reward"), 2 - 2);
  EXPECT_EQ(Due(), kStart.AddSeconds(60.0 + 24 * 3600.0));
}

class RewardTimerTest : public DailyRewardTest {
protected:
  RewardTimer& MakeTimer(DailyRewardController& controller, bool payOnPass) {
    auto& timer = GameObject::Create("RewardTimer").AddComponent<RewardTimer>();
    timer.rewardController = &controller;
    // The lambda keeps a reference, so the controller has to outlive the timer.
    if (payOnPass) timer.TimePassEvent.Add([&controller] { controller.GetReward(); });
    return timer;
  }
};

TEST_F(RewardTimerTest, CountsDownAFullPeriodOnTheFirstRun) {
  RewardTimer& timer = MakeTimer(MakeRewards({100}), false);
  engine.Frame();
  ASSERT_TRUE(timer.IsWork());
  EXPECT_EQ(timer.Timer()->InitTime(), 24 * 3600.0);
  Jump(1.0);
  // 86399 seconds are left, which is 23 hours, 59 minutes and 59 seconds.
  EXPECT_EQ(timer.RestHours(), 23.0f);
  EXPECT_EQ(timer.RestMinutes(), 59.0f);
  EXPECT_EQ(timer.RestSeconds(), 59.0f);
  EXPECT_EQ(Settings::GetString("dailyreward_startTick"), "07/04/2026 18:30:05");
}

// Overdue by two days when the game starts: paid once at the first update, and the next one is
// due a full period from now, not from the old moment.
TEST_F(RewardTimerTest, AnOverdueRewardIsPaidOnceAndTheNextIsDueAPeriodFromNow) {
  Settings::SetString("next_reward", kStart.AddSeconds(-2 * 86400.0).ToInvariantString());
  DailyRewardController& controller = MakeRewards({100, 200});
  Zelto::SlotPlayer& wallet = MakeWallet(1000);
  int passes = 0;
  RewardTimer& timer = MakeTimer(controller, true);
  timer.TimePassEvent.Add([&passes] { ++passes; });
  engine.Frame();
  EXPECT_EQ(passes, 1);
  Advance(2.1);
  EXPECT_EQ(wallet.Coins(), 1100);
  EXPECT_EQ(Due(), kStart.AddSeconds(24 * 3600.0));
  EXPECT_TRUE(timer.IsWork());
  EXPECT_EQ(timer.Timer()->InitTime(), 24 * 3600.0);

  // The clock stood 2.1 seconds past kStart, so this leaves it 7.9 seconds short of the due
  // moment. The 15 seconds below cross it and give the routine enough game time to pay the second
  // reward: 1100 + 200 = 1300.
  Jump(24 * 3600.0 - 10.0);
  EXPECT_EQ(passes, 1);
  Advance(15.0);
  EXPECT_EQ(passes, 2);
  EXPECT_EQ(wallet.Coins(), 1300);
}

TEST_F(RewardTimerTest, ASecondTimerDestroysItself) {
  DailyRewardController& controller = MakeRewards({100});
  RewardTimer& first = MakeTimer(controller, false);
  MakeTimer(controller, false);
  engine.Frame();
  EXPECT_EQ(RewardTimer::Instance(), &first);
  EXPECT_EQ(SceneManager::GetActiveScene().FindObjectsOfType<RewardTimer>().size(), 1u);
}

}  // namespace
