#include <gtest/gtest.h>

#include "slot/reels/RayCaster.h"
#include "slot/reels/SlotSymbol.h"
#include "slot/spin/SpinRig.h"

namespace Zelto::SpinTest {
namespace {

// Four reels: AAAA pays 2, BBBB 2 with multiplier 3, FFFF a free spin; twelve A are the mega
// jackpot. Every jackpot grows by 1 a spin.
RigSetup ReplayMachine() {
  return {.reels = 4,
          .payTable = {Row({A, A, A, A}, 2, 0), Row({B, B, B, B}, 2, 0, 3), Row({F, F, F, F}, 0, 1)},
          .machine =
              [](SlotController& machine) {
                machine.useMiniJacPot = machine.useMaxiJacPot = machine.useMegaJacPot = true;
                machine.jackPotIncType = JackPotIncType::Const;
                machine.jackPotIncValue = 1;
              },
          .wallet =
              [](SlotPlayer& wallet) {
                wallet.defLineBet = 2;
                wallet.autoPlayFreeSpins = false;  // a won free spin waits for the next press
              }};
}

// The symbol under every row of every reel, reels left to right.
std::vector<std::int32_t> ReplayWindow(const SpinRig& rig) {
  std::vector<std::int32_t> window;
  for (const SlotGroupBehavior* reel : rig.reels) {
    for (const Ref<RayCaster>& row : reel->rayCasters) {
      const SlotSymbol* tile = row ? row->GetSymbol() : nullptr;
      window.push_back(tile != nullptr ? tile->iconID : -1);
    }
  }
  return window;
}

// What a replay must leave as it found it.
struct ReplayValues {
  int coins, freeSpins, level, mini, maxi, mega;
  float progress;
  std::uint32_t spinCount;
  bool operator==(const ReplayValues&) const = default;
};

ReplayValues ValuesOf(const SpinRig& rig) {
  const SlotPlayer& w = *rig.wallet;
  return {w.Coins(),       w.FreeSpins(),   w.Level(),         w.MiniJackPot(),
          w.MaxiJackPot(), w.MegaJackPot(), w.LevelProgress(), rig.machine->spinCount};
}

// A spin played to its end; the jackpot window of a single spin is closed as a player would.
void PlayReplayedSpin(SpinRig& rig, std::int32_t stop) {
  rig.LandOn(stop);
  rig.machine->SpinPress();
  ASSERT_TRUE(rig.RunUntil([&rig] {
    rig.popups->untimedOpen = 0;
    return !rig.Running();
  }));
}

struct ReplayCase {
  const char* name;
  std::int32_t stop;
  std::int32_t between;  // a spin of another window, played before the replay
  std::int32_t lineWin;  // what the played spin recorded
  std::int32_t jackpotType;
  const char* shown;  // the presentation's call, or "" for a losing spin
};

class SpinReplay : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(SpinReplay, LandsOnTheRecordedWindowAndMovesNoValue) {
  const ReplayCase& c = GetParam();
  SpinRig rig(ReplayMachine());
  std::vector<SpinRecord> recorded;
  rig.machine->SetSpinRecorder([&recorded](SpinRecord spin) { recorded.push_back(std::move(spin)); });
  PlayReplayedSpin(rig, c.stop);
  ASSERT_EQ(recorded.size(), 1u);
  const SpinRecord spin = recorded.back();
  EXPECT_EQ(spin.stops, std::vector<std::int32_t>(4, c.stop));
  EXPECT_EQ(spin.lineWin, c.lineWin);
  EXPECT_EQ(spin.jackpotType, c.jackpotType);
  EXPECT_EQ(spin.balanceAfter, rig.wallet->Coins());
  const std::vector<std::int32_t> window = ReplayWindow(rig);

  // Another window in between, and reels that would land elsewhere again: the replay must
  // override both.
  PlayReplayedSpin(rig, c.between);
  rig.LandOn(kStopMiddleF);
  ASSERT_NE(ReplayWindow(rig), window);
  const ReplayValues before = ValuesOf(rig);
  rig.journal->Take();

  ASSERT_TRUE(rig.machine->ReplaySpin(spin));
  EXPECT_TRUE(rig.machine->Replaying());
  ASSERT_TRUE(rig.RunUntil([&rig] { return !rig.Running(); }));

  EXPECT_EQ(ReplayWindow(rig), window);
  EXPECT_EQ(ValuesOf(rig), before);
  EXPECT_EQ(recorded.size(), 2u);  // the replay is not recorded
  EXPECT_FALSE(rig.machine->Replaying());
  const auto& calls = rig.journal->calls;
  EXPECT_TRUE(rig.journal->Has("replay=1"));
  EXPECT_FALSE(rig.journal->Has("replay=0"));  // the banner stays with the replayed window
  EXPECT_FALSE(rig.journal->Has("celebration"));
  for (const std::string& call : calls) {
    EXPECT_FALSE(call.starts_with("jackpot:") || call.starts_with("bigwin:")) << call;
  }
  EXPECT_EQ(rig.journal->Has(c.shown), std::string(c.shown) != "");
  EXPECT_TRUE(rig.journal->Has("wininfo=" + std::to_string(spin.TotalWin())));

  // The next spin is a spin again: it takes down the banner, takes the bet and is recorded.
  PlayReplayedSpin(rig, kStopLose);
  EXPECT_TRUE(rig.journal->Has("replay=0"));
  EXPECT_EQ(rig.wallet->Coins(), before.coins - 6);
  EXPECT_EQ(recorded.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpinReplay,
                         ::testing::Values(ReplayCase{"Losing", kStopLose, kStopMiddleB, 0, 0, ""},
                                           // BBBB on the middle row: 2 x 3 x line bet 2.
                                           ReplayCase{"LineWin", kStopMiddleB, kStopLose, 12, 0, "show=0,1"},
                                           // Twelve A: three lines of AAAA and the mega jackpot.
                                           ReplayCase{"Jackpot", kStopAllA, kStopLose, 12, 3, "show=0,1"}),
                         [](const ::testing::TestParamInfo<ReplayCase>& param) {
                           return std::string(param.param.name);
                         });

TEST(SpinReplayRefusal, AReplayNeedsAnIdleMachineAndStopsThatFitItsReels) {
  SpinRig rig(ReplayMachine());
  SpinRecord spin;
  spin.stops = {kStopMiddleB, kStopMiddleB, kStopMiddleB, kStopMiddleB};
  spin.played = {0, 1, 2};

  SpinRecord shortOfAReel = spin;
  shortOfAReel.stops.pop_back();
  SpinRecord offTheStrip = spin;
  offTheStrip.stops[2] = static_cast<std::int32_t>(kStrip.size());
  SpinRecord negative = spin;
  negative.stops[0] = -1;
  for (const SpinRecord* refused : {&shortOfAReel, &offTheStrip, &negative}) {
    EXPECT_FALSE(rig.machine->ReplaySpin(*refused)) << JoinNumbers(refused->stops);
  }
  EXPECT_FALSE(rig.Running());

  rig.LandOn(kStopLose);
  rig.machine->SpinPress();
  rig.engine.Step(0.1);
  EXPECT_FALSE(rig.machine->ReplaySpin(spin));  // the reels turn
  ASSERT_TRUE(rig.RunUntil([&rig] { return !rig.Running(); }));

  rig.machine->SetAutoPlay(true);
  EXPECT_FALSE(rig.machine->ReplaySpin(spin));  // an auto-spin series may go on
  rig.machine->SetAutoPlay(false);
  EXPECT_TRUE(rig.machine->ReplaySpin(spin));
}

TEST(SpinRecording, ARecordHoldsTheStakeThePaysAndTheBalanceAround) {
  SpinRig rig(ReplayMachine());
  std::vector<SpinRecord> recorded;
  rig.machine->SetSpinRecorder([&recorded](SpinRecord spin) { recorded.push_back(std::move(spin)); });
  const int start = rig.wallet->Coins();
  PlayReplayedSpin(rig, kStopMiddleF);  // FFFF: a free spin, which the next press plays
  PlayReplayedSpin(rig, kStopMiddleB);
  ASSERT_EQ(recorded.size(), 2u);

  SpinRecord first;
  first.lineBet = 2;
  first.lines = 3;
  first.played = {0, 1, 2};
  first.bet = 6;
  first.stops = {kStopMiddleF, kStopMiddleF, kStopMiddleF, kStopMiddleF};
  first.freeSpinsWon = 2;  // one a line, times the line bet
  first.balanceBefore = start;
  first.balanceAfter = start - 6;
  EXPECT_EQ(recorded[0], first);

  SpinRecord second = first;
  second.bet = 0;
  second.freeSpin = true;
  second.stops = {kStopMiddleB, kStopMiddleB, kStopMiddleB, kStopMiddleB};
  second.freeSpinsWon = 0;
  second.lineWin = 12;
  second.balanceBefore = start - 6;
  second.balanceAfter = start - 6 + 12;
  EXPECT_EQ(recorded[1], second);
}

}  // namespace
}  // namespace Zelto::SpinTest
