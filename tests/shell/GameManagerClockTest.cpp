#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSimulator.h"
#include "platform/json/Json.h"
#include "platform/settings/Settings.h"
#include "platform/time/WallClock.h"
#include "platform/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/stage/FreeBonus.h"
#include "support/LoopbackPeer.h"

namespace {

constexpr DateTime kNow{2026, 12, 26, 10, 0, 0};

// A game manager on a wall clock the test moves, with the free-bonus button of a slot screen.
struct BonusClock : ::testing::Test {
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  std::shared_ptr<ManualWallClock> wall = std::make_shared<ManualWallClock>(kNow);
  GameObject* button = nullptr;

  void SetUp() override { SetWallClock(wall); }
  void TearDown() override { SetWallClock(nullptr); }

  GameManager& Start(int timeForBonus) {
    auto& bonus = GameObject::Create("FreeBonus").AddComponent<FreeBonus>();
    button = &GameObject::Create("ButtonFree");
    button->SetActive(false);
    bonus.m_ButtonFree = button;
    auto& manager = GameObject::Create("GameManager").AddComponent<GameManager>();
    manager.m_TimeForBonus = timeForBonus;
    engine->Frame();
    return manager;
  }
  // One frame after the wall clock moved on.
  void After(double seconds) {
    wall->AdvanceSeconds(seconds);
    engine->Frame();
  }
  static std::string Stored() { return Settings::GetString("TimeOffset"); }
};

}  // namespace

TEST_F(BonusClock, TheFirstRunStoresTheStartAndTheSpanGrowsWithTheWallClock) {
  ASSERT_FALSE(Settings::HasKey("TimeOffset"));
  GameManager& manager = Start(600);
  EXPECT_EQ(Stored(), "20261226100000");
  EXPECT_DOUBLE_EQ(manager.m_TimeSpan, 0.0);
  After(1.5);
  EXPECT_DOUBLE_EQ(manager.m_TimeSpan, 1.5);
  After(3600.0);
  EXPECT_DOUBLE_EQ(manager.m_TimeSpan, 3601.5);
  EXPECT_EQ(Stored(), "20261226100000");  // written once, not every frame
}

// The stored start against the wall clock: only a span strictly longer than the wait shows the
// button; a clock set back gives a negative span; a damaged stored text starts the wait again.
TEST_F(BonusClock, TheButtonShowsOnlyOnceTheSpanIsLongerThanTheWait) {
  struct Case {
    const char* name;
    std::string stored;  // "TimeOffset" before the start; empty: none
    int timeForBonus;
    double span;  // expected m_TimeSpan in the first frame
    bool shown;
  };
  const Case cases[] = {
      {"wait not over", "20261226095500", 600, 300.0, false},
      {"span equal to the wait", "20261226095000", 600, 600.0, false},
      {"one second past the wait", "20261226094959", 600, 601.0, true},
      {"no wait, time has passed", "20261226095959", 0, 1.0, true},
      {"no wait, no time yet", "20261226100000", 0, 0.0, false},
      {"clock set back a day", "20261227100000", 600, -86400.0, false},
      {"damaged text", "2026-12-26 09:00", 600, 0.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine.reset();  // each case on a fresh engine, with settings of its own
    engine = std::make_unique<Engine>();
    if (!c.stored.empty()) Settings::SetString("TimeOffset", c.stored);
    GameManager& manager = Start(c.timeForBonus);
    EXPECT_DOUBLE_EQ(manager.m_TimeSpan, c.span);
    EXPECT_EQ(button->activeSelf(), c.shown);
    EXPECT_EQ(DateTime::ParseExact(Stored(), GameManager::kTimeFormat).has_value(), true);
  }
}

TEST_F(BonusClock, WhileTakenTheClockStandsStillUntilTheBonusTimeIsReset) {
  Settings::SetInt("IsReceivedBonusPoint", 1);
  GameManager& manager = Start(600);
  EXPECT_TRUE(manager.m_IsReceivedBonusPoint);
  const double span = manager.m_TimeSpan;
  After(1000.0);
  EXPECT_DOUBLE_EQ(manager.m_TimeSpan, span);
  EXPECT_FALSE(button->activeSelf());

  manager.ResetBonusTime();
  EXPECT_FALSE(manager.m_IsReceivedBonusPoint);
  EXPECT_EQ(Stored(), "20261226101640");  // the wall clock's now
  After(2.0);
  EXPECT_DOUBLE_EQ(manager.m_TimeSpan, 2.0);
  EXPECT_EQ(Settings::GetInt("IsReceivedBonusPoint"), 1);  // never written here
}

// Left Shift posts the test account's game record to UpdateGame, except while the bonus is
// taken (the whole frame's work stands still then).
TEST_F(BonusClock, TheDebugKeyPostsTheTestGameRecord) {
  test_support::LoopbackPeer peer;
  Settings::SetString(NetworkManager::kUrlKey, peer.baseUrl());
  Settings::SetString(GameManager::kTestAccountKey, "tester@test.example");
  GameObject::Create("NetworkManager").AddComponent<NetworkManager>();
  GameManager& manager = Start(600);

  manager.m_IsReceivedBonusPoint = true;
  InputSimulator::TapKey(KeyCode::LeftShift);
  engine->RunFrames(3);
  manager.m_IsReceivedBonusPoint = false;
  InputSimulator::TapKey(KeyCode::LeftShift);
  engine->Frame();
  ASSERT_TRUE(test_support::RunFramesUntil(*engine, [&] { return !peer.received().empty(); }));
  ASSERT_EQ(peer.received().size(), 1u);
  EXPECT_EQ(peer.received()[0].path, "/UpdateGame");
  const Json body = ParseJson(peer.received()[0].body).ValueOr(Json());
  EXPECT_EQ(
      body,
      Json(GameInfo{.seq = 7, .emailaddress = "tester@test.example", .gamelevels = 100, .gamelevelprogress = 100.0f}));
}

TEST(FreeBonusText, ShowsHoursMinutesAndSecondsOfTheWholeSeconds) {
  struct Case {
    double seconds;
    const char* text;
  };
  for (const Case& c : {Case{0.0, "00 : 00 : 00"}, Case{3725.6, "01 : 02 : 05"}, Case{59.99, "00 : 00 : 59"},
                        Case{360000.0, "100 : 00 : 00"}, Case{-3725.6, "-01 : -02 : -05"}}) {
    EXPECT_EQ(FreeBonus::FormatTimeSpan(c.seconds), c.text) << c.seconds;
  }
}

TEST_F(BonusClock, TheTimeTextFollowsTheClockUntilTheBonusIsTakenAndThenStands) {
  GameManager& manager = Start(7200);
  FreeBonus& bonus = *FreeBonus::Get();
  auto& text = GameObject::Create("TextRemained").AddComponent<Text>();
  bonus.m_TextRemained = &text;
  After(3725.6);
  EXPECT_EQ(text.text, "01 : 02 : 05");
  int taken = 0;
  bonus.onBonusTaken.Add([&taken] { ++taken; });
  bonus.SetButtonEnabled(true);
  bonus.ButtonGerFreePoints();
  EXPECT_TRUE(manager.m_IsReceivedBonusPoint);
  EXPECT_FALSE(button->activeSelf());
  EXPECT_TRUE(text.gameObject().activeSelf());
  EXPECT_EQ(taken, 1);
  After(60.0);
  EXPECT_EQ(text.text, "01 : 02 : 05") << "the clock stands while the bonus is taken";
  manager.ResetBonusTime();
  After(5.0);
  EXPECT_EQ(text.text, "00 : 00 : 05") << "the wait starts again from the reset";
}

// Before its first frame the button shows exactly when the bonus is due: not on a first start,
// and not after the clock was set back before the stored start.
TEST_F(BonusClock, TheButtonStartsShownOnlyWhenTheBonusIsDue) {
  struct Case {
    double passedBefore;
    bool shown;
  };
  for (const Case& c : {Case{0.0, false}, Case{-3600.0, false}, Case{599.0, false}, Case{601.0, true}}) {
    engine = std::make_unique<Engine>();
    Settings::SetString("TimeOffset", kNow.AddSeconds(-c.passedBefore).ToString("yyyyMMddHHmmss"));
    wall->Set(kNow);
    auto& manager = GameObject::Create("GameManager").AddComponent<GameManager>();
    manager.m_TimeForBonus = 600;
    engine->Frame();
    auto& bonus = GameObject::Create("FreeBonus").AddComponent<FreeBonus>();
    button = &GameObject::Create("ButtonFree");
    bonus.m_ButtonFree = button;
    engine->Frame();
    EXPECT_EQ(button->activeSelf(), c.shown) << c.passedBefore;
  }
}
