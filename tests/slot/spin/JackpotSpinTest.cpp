/*
 * Plays spins with the jackpots switched on and checks how they grow, when the mega jackpot pays,
 * and how long its window holds the spin. The tests land the reels on a chosen stop, run the rig
 * to the end of the spin, then compare wallet values with the calls and times kept in the journal.
 * The limit cases follow one payout from jackpot to lines to balance, where each credit leaves
 * less room for the next. The last test bypasses the spin cycle and turns the reels directly to
 * check the predicted symbols.
 */
#include <gtest/gtest.h>

#include "platform/log/Debug.h"
#include "slot/spin/SpinRig.h"

namespace Zelto::SpinTest {
namespace {

std::function<void(SlotController&)> Jackpots(JackPotIncType type, std::int32_t value) {
  // Captures by value because the rig calls this later, when the arguments of Jackpots are gone.
  return [type, value](SlotController& machine) {
    machine.useMiniJacPot = machine.useMaxiJacPot = machine.useMegaJacPot = true;
    machine.jackPotIncType = type;
    machine.jackPotIncValue = value;
  };
}

struct GrowthCase {
  const char* name;
  JackPotIncType type;
  std::int32_t value;
  int mini, maxi, mega;  // growth per spin with the default start values 10, 20 and 1000
};

class JackpotGrowth : public ::testing::TestWithParam<GrowthCase> {};

// The percentage is taken from the start value and truncated: 15 percent of 10, 20 and 1000 gives
// 1, 3 and 150. Two spins must therefore add 300 to the mega jackpot; a percentage of the grown
// value would add 150 and then 172.
TEST_P(JackpotGrowth, EverySpinGrowsEachJackpotInUse) {
  const GrowthCase& c = GetParam();
  SpinRig rig({.reels = 3, .payTable = ThreeReelTable(), .machine = Jackpots(c.type, c.value)});
  const int mini = rig.wallet->MiniJackPot(), maxi = rig.wallet->MaxiJackPot(), mega = rig.wallet->MegaJackPot();
  for (std::int32_t stop : {kStopLose, kStopMiddleB}) {  // a losing and a winning spin
    rig.LandOn(stop);
    rig.SpinToEnd();
  }
  EXPECT_EQ(rig.wallet->MiniJackPot(), mini + 2 * c.mini);
  EXPECT_EQ(rig.wallet->MaxiJackPot(), maxi + 2 * c.maxi);
  EXPECT_EQ(rig.wallet->MegaJackPot(), mega + 2 * c.mega);
}

INSTANTIATE_TEST_SUITE_P(Cases, JackpotGrowth,
                         ::testing::Values(GrowthCase{"Const1", JackPotIncType::Const, 1, 1, 1, 1},
                                           GrowthCase{"Const7", JackPotIncType::Const, 7, 7, 7, 7},
                                           GrowthCase{"Percent1", JackPotIncType::Percent, 1, 0, 0, 10},
                                           GrowthCase{"Percent15", JackPotIncType::Percent, 15, 1, 3, 150}),
                         [](const ::testing::TestParamInfo<GrowthCase>& param) {
                           return std::string(param.param.name);
                         });

// Only the maxi flag is set here, so the default increment of 1 must reach that jackpot and leave
// the other two alone.
TEST(JackpotGrowth, OnlyJackpotsInUseGrow) {
  SpinRig rig({.reels = 3, .payTable = ThreeReelTable(), .machine = [](SlotController& machine) {
                 machine.useMaxiJacPot = true;
               }});
  const int mini = rig.wallet->MiniJackPot(), mega = rig.wallet->MegaJackPot();
  const int maxi = rig.wallet->MaxiJackPot();
  rig.LandOn(kStopLose);
  rig.SpinToEnd();
  EXPECT_EQ(rig.wallet->MiniJackPot(), mini);
  EXPECT_EQ(rig.wallet->MaxiJackPot(), maxi + 1);
  EXPECT_EQ(rig.wallet->MegaJackPot(), mega);
}

// Four reels all showing A: twelve jackpot symbols, the mega jackpot. No line pays.
class MegaJackpot : public ::testing::Test {
protected:
  MegaJackpot()
      : rig({.reels = 4, .payTable = {Row({B, B, B, B}, 2, 0)}, .machine = Jackpots(JackPotIncType::Const, 1)}) {
    rig.LandOn(kStopAllA);
    // The callback holds this fixture's address, so the destructor must remove it before
    // jackpotLog goes away. The prefix filter keeps other log messages out of the exact
    // comparison.
    logId_ = Debug::AddLogCallback([this](const std::string& message, const std::string&, LogType) {
      if (message.starts_with("JP ")) jackpotLog.push_back(message);
    });
  }
  ~MegaJackpot() override { Debug::RemoveLogCallback(logId_); }

  // Game time of the `n`th (0-based) such call.
  double TimeOfCall(const std::string& call, int n) const {
    int seen = 0;
    for (std::size_t i = 0; i < rig.journal->calls.size(); ++i) {
      // The count advances only on a matching call, because && skips the increment otherwise.
      // Fewer than n + 1 matches give -1, which callers read as "not yet happened".
      if (rig.journal->calls[i] == call && seen++ == n) return rig.journal->times[i];
    }
    return -1.0;
  }

  SpinRig rig;
  std::vector<std::string> jackpotLog;

private:
  int logId_ = 0;
};

TEST_F(MegaJackpot, PaysTheJackpotWhichRestartsFromZero) {
  const int jackpot = rig.wallet->MegaJackPot();
  const int coins = rig.wallet->Coins();
  rig.machine->SetAutoPlay(true);
  rig.wallet->SetAutoSpinsCount(1);
  rig.SpinToEnd();
  // The amount paid is the one read before the spin, so this spin's growth of 1 is not part of it
  // and lands after the reset.
  EXPECT_EQ(rig.wallet->Coins(), coins - 3 + jackpot);
  EXPECT_EQ(rig.wallet->MegaJackPot(), 1);  // reset to 0, then this spin's growth
  EXPECT_EQ(jackpotLog, std::vector<std::string>{"JP mega: " + std::to_string(jackpot)});
  EXPECT_EQ(rig.journal->Count("celebration"), 1);
}

TEST_F(MegaJackpot, WhileAutoSpinningTheSelfClosingWindowHoldsTheSpinFiveSeconds) {
  const std::string amount = std::to_string(rig.wallet->MegaJackPot());
  rig.machine->SetAutoPlay(true);
  rig.wallet->SetAutoSpinsCount(1);
  rig.SpinToEnd();
  const double shown = rig.journal->TimeOf("jackpot:" + amount + "|3|50ds");
  ASSERT_GE(shown, 0.0);
  // The same read-out appears twice, first when the jackpot is credited and again after the lines
  // are paid; no line pays, so the amount is unchanged. Index 1 picks the second one, which comes
  // only after the hold.
  EXPECT_NEAR(TimeOfCall("wininfo=" + amount, 1) - shown, 5.0, 0.05);
  EXPECT_NEAR(rig.journal->TimeOf("show=0,1") - shown, 5.0, 0.15);
}

TEST_F(MegaJackpot, InSingleModeTheSpinGoesOnAfterThreeSecondsButWaitsForTheWindow) {
  const std::string amount = std::to_string(rig.wallet->MegaJackPot());
  rig.machine->SpinPress();
  ASSERT_TRUE(rig.RunUntil([this, &amount] { return TimeOfCall("wininfo=" + amount, 1) >= 0; }));
  const double shown = rig.journal->TimeOf("jackpot:" + amount + "|3|untimed");
  ASSERT_GE(shown, 0.0);
  EXPECT_NEAR(TimeOfCall("wininfo=" + amount, 1) - shown, 3.0, 0.05);
  const float progress = rig.wallet->LevelProgress();
  // Ten seconds is well past the three-second hold, so only the open window can still be keeping
  // the spin from ending.
  rig.engine.Step(10.0);
  EXPECT_TRUE(rig.machine->SlotsRunned());
  EXPECT_FALSE(rig.journal->Has("show=0,1"));
  rig.popups->untimedOpen = 0;  // the player closes the jackpot window
  ASSERT_TRUE(rig.RunUntil([this] { return !rig.Running(); }));
  EXPECT_TRUE(rig.journal->Has("show=0,1"));
  EXPECT_FLOAT_EQ(rig.wallet->LevelProgress(), progress);  // no winning line: no progress
}

TEST_F(MegaJackpot, AnEmptyJackpotPaysNothingButStillRestartsAndCelebrates) {
  rig.wallet->SetMegaJackPotCount(0);
  const int coins = rig.wallet->Coins();
  // This can run in single mode without closing anything: a zero jackpot opens no window that
  // would block the end of the spin.
  rig.SpinToEnd();
  EXPECT_EQ(rig.wallet->Coins(), coins - 3);
  EXPECT_EQ(rig.wallet->MegaJackPot(), 1);
  EXPECT_EQ(rig.journal->Count("celebration"), 1);
  for (const std::string& call : rig.journal->calls) EXPECT_FALSE(call.starts_with("jackpot:")) << call;
}

struct NearLimitCase {
  const char* name;
  std::int32_t coins, jackpot, pay;  // pay per line; all three lines of four reels win
  // winInfo is the jackpot and line credits together, as the last read-out shows them.
  std::int32_t jackpotCredited, winInfo, balance;
};

class JackpotNearTheLimit : public ::testing::TestWithParam<NearLimitCase> {};

// The balance saturates at the wallet's limit; every read-out shows what reached the balance.
TEST_P(JackpotNearTheLimit, CreditsUpToTheWalletsLimitAndReadsOutWhatWasCredited) {
  const NearLimitCase& c = GetParam();
  SpinRig rig({.reels = 4,
               .payTable = {Row({A, A, A, A}, c.pay, 0)},
               .machine = Jackpots(JackPotIncType::Const, 1),
               .wallet = [&c](SlotPlayer& wallet) {
                 wallet.defCoinsCount = c.coins;
                 wallet.megaStart = c.jackpot;
               }});
  rig.LandOn(kStopAllA);
  rig.machine->SetAutoPlay(true);
  rig.wallet->SetAutoSpinsCount(1);
  rig.SpinToEnd();
  const std::vector<std::string> readOuts{"wininfo=0", "wininfo=" + std::to_string(c.jackpotCredited),
                                          "wininfo=" + std::to_string(c.winInfo)};
  std::vector<std::string> shown;
  for (const std::string& call : rig.journal->calls) {
    if (call.starts_with("wininfo=")) shown.push_back(call);
  }
  EXPECT_EQ(shown, readOuts);
  EXPECT_TRUE(rig.journal->Has("jackpot:" + std::to_string(c.jackpotCredited) + "|3|50ds"));
  EXPECT_EQ(rig.wallet->Coins(), c.balance);
  EXPECT_EQ(rig.wallet->MegaJackPot(), 1);
}

constexpr std::int32_t kMax = INT32_MAX;
// The bet of 3 comes off first, so 500 coins leave room for kMax - 497. In "LinesFillTheRest" the
// jackpot credits 1,000,000,000 in full, and the lines, worth 3,000,000,000, add only what is
// left, making kMax - 497 in all. In "EverythingAtTheLimit" the bet frees just 3 coins: the
// jackpot takes them and the lines credit nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, JackpotNearTheLimit,
    ::testing::Values(NearLimitCase{"Small", 500, 1000, 2, 1000, 1006, 1503},
                      NearLimitCase{"JackpotFillsTheBalance", 500, kMax, 1, kMax - 497, kMax - 497, kMax},
                      NearLimitCase{"LinesFillTheRest", 500, 1'000'000'000, 1'000'000'000, 1'000'000'000, kMax - 497,
                                    kMax},
                      NearLimitCase{"EverythingAtTheLimit", kMax, kMax, kMax, 3, 3, kMax}),
    [](const ::testing::TestParamInfo<NearLimitCase>& param) { return std::string(param.param.name); });

TEST(SpinPrediction, LogsWhatEachReelWillShowAndTurnsToTheGeneratorsStops) {
  SpinRig rig({.reels = 3, .payTable = ThreeReelTable(), .machine = [](SlotController& machine) {
                 machine.debugPredictSymbols = true;
               }});
  std::vector<std::string> log;
  const int id = Debug::AddLogCallback(
      [&log](const std::string& message, const std::string&, LogType) { log.push_back(message); });
  rig.machine->rng->randSymb = {3, 0, 6};
  bool stopped = false;
  // The log callback is removed straight after this call, so the predictions must be written
  // before it returns, while the reels have yet to stop. The final positions must equal the three
  // stops set above.
  rig.machine->RotateSlots([&stopped] { stopped = true; });
  Debug::RemoveLogCallback(id);
  const std::vector<std::string> expected{
      "------- Reel: 0 ------- (down up)", "NextSymb ID: 0 ;name : apple",      "NextSymb ID: 0 ;name : apple",
      "NextSymb ID: 0 ;name : apple",      "------- Reel: 1 ------- (down up)", "NextSymb ID: 2 ;name : cherry",
      "NextSymb ID: 1 ;name : bell",       "NextSymb ID: 3 ;name : dice",       "------- Reel: 2 ------- (down up)",
      "NextSymb ID: 4 ;name : egg",        "NextSymb ID: 3 ;name : dice",       "NextSymb ID: 2 ;name : cherry"};
  EXPECT_EQ(log, expected);
  ASSERT_TRUE(rig.RunUntil([&stopped] { return stopped; }));
  EXPECT_EQ(rig.reels[0]->currOrderPosition, 3);
  EXPECT_EQ(rig.reels[1]->currOrderPosition, 0);
  EXPECT_EQ(rig.reels[2]->currOrderPosition, 6);
}

}  // namespace
}  // namespace Zelto::SpinTest
