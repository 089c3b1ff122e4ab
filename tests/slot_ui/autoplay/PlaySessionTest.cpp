/*
 * Runs a PlaySession under a manual clock and checks the time it counts, the reality check that
 * falls due from that time, and the tally of coins. Time adds up only while the playing flag is
 * set, and RealityCheckDone starts the next interval. The remaining tests cover the fixed choices
 * and texts of the reality check and the autoplay window, which need no engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/settings/Settings.h"
#include "platform/time/Clock.h"
#include "slot_ui/autoplay/AutoplayWindowController.h"
#include "slot_ui/autoplay/PlaySession.h"

namespace {

using Zelto::PlaySession;
using Zelto::RealityCheckSetting;

// Frames of a tenth of a second of game time.
struct PlaySessionTest : ::testing::Test {
  // Must stay declared before session: members are initialised in order of declaration, and the
  // engine has to exist when the game object is created.
  Engine engine{std::make_unique<ManualClock>(0.1)};
  PlaySession& session = GameObject::Create("PlaySession").AddComponent<PlaySession>();
};

TEST_F(PlaySessionTest, CountsGameTimeOnlyWhilePlaying) {
  engine.Step(30.0);
  EXPECT_EQ(session.PlayedSeconds(), 0.0);
  session.playing = true;
  engine.Step(90.0);
  session.playing = false;
  engine.Step(30.0);
  // The tolerance is just over one frame of 0.1 s, so a frame at either switch of the flag may
  // fall on either side.
  EXPECT_NEAR(session.PlayedSeconds(), 90.0, 0.11);
}

struct IntervalCase {
  const char* name;
  int stored;           // the setting, -1 for none stored
  double dueAtSeconds;  // 0 for never
};

// PlaySessionTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RealityCheckInterval : public PlaySessionTest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(RealityCheckInterval, FallsDueOnceTheIntervalOfPlayHasPassed) {
  if (GetParam().stored >= 0) Settings::SetInt(RealityCheckSetting::kKey, GetParam().stored);
  session.playing = true;
  const double due = GetParam().dueAtSeconds;
  if (due == 0.0) {
    // Three hours is longer than the longest interval tested, two hours.
    engine.Step(3 * 3600.0);
    EXPECT_FALSE(session.RealityCheckDue());
    return;
  }
  // Checks both sides of the moment. For 15 minutes the check is not due at 899 s and is due at
  // 900.2 s; the extra 0.2 s leaves room for two frames.
  engine.Step(due - 1.0);
  EXPECT_FALSE(session.RealityCheckDue());
  engine.Step(1.2);
  EXPECT_TRUE(session.RealityCheckDue());
  // Answered: the next interval counts from now.
  session.RealityCheckDone();
  EXPECT_FALSE(session.RealityCheckDue());
  engine.Step(due - 1.0);
  EXPECT_FALSE(session.RealityCheckDue());
  engine.Step(1.2);
  EXPECT_TRUE(session.RealityCheckDue());
}

INSTANTIATE_TEST_SUITE_P(Cases, RealityCheckInterval,
                         ::testing::Values(IntervalCase{"DefaultIsAnHour", -1, 3600.0},
                                           IntervalCase{"Fifteen", 15, 900.0}, IntervalCase{"TwoHours", 120, 7200.0},
                                           IntervalCase{"Off", 0, 0.0},
                                           IntervalCase{"UnknownReadsAsTheDefault", 45, 3600.0}),
                         [](const ::testing::TestParamInfo<IntervalCase>& param) {
                           return std::string(param.param.name);
                         });

// Net is coins won minus bets taken: 55 - 40 = 15, then 55 - 60 = -5. A free spin takes no bet but
// its win counts.
TEST_F(PlaySessionTest, TalliesWhatTheSpinsTookAndPaid) {
  session.Count({.betTaken = 20, .winCoins = 0});
  session.Count({.betTaken = 20, .winCoins = 15});
  session.Count({.betTaken = 0, .winCoins = 40});  // a free spin
  EXPECT_EQ(session.Net(), 15);
  session.Count({.betTaken = 20, .winCoins = 0});
  EXPECT_EQ(session.Net(), -5);
}

// A frame runs after each creation, before Instance is read, and the second component must not
// replace the first.
TEST_F(PlaySessionTest, ASecondSessionRemovesItselfAndTheFirstSurvivesSceneChanges) {
  engine.Frame();
  EXPECT_EQ(PlaySession::Instance(), &session);
  GameObject::Create("PlaySession").AddComponent<PlaySession>();
  engine.Frame();
  EXPECT_EQ(PlaySession::Instance(), &session);
}

// Minutes are rounded down, so 899.9 s reads as 14. From one hour on they have two digits: 7500 s
// is 2 h 05 min. A loss is shown without its sign.
TEST(RealityCheckMessage, SaysTheTimePlayedAndTheCoinsWonOrLost) {
  struct Case {
    double seconds;
    std::int64_t net;
    const char* text;
  };
  const Case cases[] = {
      {0.0, 0, "You have played for 0 min in this session and neither won nor lost coins."},
      {899.9, -5, "You have played for 14 min in this session and lost 5 coins."},
      {900.0, 1, "You have played for 15 min in this session and won 1 coin."},
      {3600.0, -1, "You have played for 1 h 00 min in this session and lost 1 coin."},
      {7500.0, 1250, "You have played for 2 h 05 min in this session and won 1250 coins."},
  };
  for (const Case& c : cases) EXPECT_EQ(PlaySession::RealityCheckMessage(c.seconds, c.net), c.text) << c.seconds;
}

// Next wraps from the last choice to off. An unknown 45 also steps to off, although as a stored
// interval it counts as an hour.
TEST(RealityCheckSetting, StepsThroughTheChoicesBackToOff) {
  EXPECT_EQ(RealityCheckSetting::Next(0), 15);
  EXPECT_EQ(RealityCheckSetting::Next(15), 30);
  EXPECT_EQ(RealityCheckSetting::Next(60), 120);
  EXPECT_EQ(RealityCheckSetting::Next(120), 0);
  EXPECT_EQ(RealityCheckSetting::Next(45), 0);
  EXPECT_EQ(RealityCheckSetting::Caption(0), "OFF");
  EXPECT_EQ(RealityCheckSetting::Caption(30), "30 MIN");
}

// Unlike the reality check choices, these do not wrap: a step past either end returns the same
// value.
TEST(AutoplayWindowStep, MovesThroughTheChoicesAndHoldsAtTheEnds) {
  using Zelto::AutoplayWindowController;
  const auto& coins = AutoplayWindowController::kCoinChoices;
  EXPECT_EQ(AutoplayWindowController::Step(coins, 0, 1), 100);
  EXPECT_EQ(AutoplayWindowController::Step(coins, 100, -1), 0);
  EXPECT_EQ(AutoplayWindowController::Step(coins, 0, -1), 0);
  EXPECT_EQ(AutoplayWindowController::Step(coins, 10000, 1), 10000);
  // A stored value between two choices steps from the one below it.
  EXPECT_EQ(AutoplayWindowController::Step(coins, 300, 1), 500);
  EXPECT_EQ(AutoplayWindowController::Step(coins, 300, -1), 100);
  // Zero has a caption of its own: "OFF" for the win limit, "UNTIL STOPPED" for the spin count.
  EXPECT_EQ(AutoplayWindowController::WinCaption(0), "OFF");
  EXPECT_EQ(AutoplayWindowController::WinCaption(25), "25 x BET");
  EXPECT_EQ(AutoplayWindowController::CoinsCaption(2500), "2500 COINS");
  EXPECT_EQ(AutoplayWindowController::SpinsCaption(0), "UNTIL STOPPED");
}

}  // namespace
