/*
 * Runs the three-reel machine through whole spins and checks the order of its steps and what each
 * one does to the wallet. A press either is refused or takes a free spin or the bet; the reels
 * then turn, wins are paid, the show is presented and the idle stage is restored. The tests pick
 * the outcome through the stop, hold the cycle up with popups, a mini game or a show that does not
 * complete, and read the result from the journal, the wallet and the machine. Most balances start
 * from 500 coins with three lines, so a spin costs 3 times the line bet.
 */
#include <algorithm>
#include <climits>
#include <cstdint>

#include <gtest/gtest.h>

#include "slot/spin/SpinRig.h"

namespace Zelto::SpinTest {
namespace {

// Both hooks may be left out; an empty one keeps the rig's defaults for the wallet or the machine.
RigSetup Machine3(std::function<void(SlotPlayer&)> wallet = {}, std::function<void(SlotController&)> machine = {}) {
  return {.reels = 3, .payTable = ThreeReelTable(), .machine = std::move(machine), .wallet = std::move(wallet)};
}

TEST(SpinCycle, LosingSpinRunsEveryStepInOrder) {
  SpinRig rig(Machine3());
  rig.LandOn(kStopLose);
  rig.SpinToEnd();
  const std::vector<std::string> expected{
      // request
      "effects=0,0", "zoomcancel", "lightcancel", "clip=GameCanvasAnimation1", "stereo=max", "bonus=0",
      // spin start
      "wininfo=0", "touch=0", "controls=0,spin=0", "hidelines", "sound:stopall=1", "sound:rotation@0",
      // reels stopped, nothing won
      "sound:stoploop", "sound:loose@0", "touch=1", "controls=1",
      // end of spin
      "sound:music", "bonus=1", "clip=GameCanvasAnimation2", "stereo=min"};
  EXPECT_EQ(rig.journal->Take(), expected);
  EXPECT_EQ(rig.wallet->Coins(), 500 - 3);
  // A losing spin still earns level progress, 0.5 here, whereas a win earns it by winning lines.
  EXPECT_FLOAT_EQ(rig.wallet->LevelProgress(), 0.5f);
  EXPECT_EQ(rig.machine->spinCount, 1u);
  EXPECT_FALSE(rig.machine->SlotsRunned());
}

TEST(SpinCycle, WinningSpinPaysThenPresents) {
  SpinRig rig(Machine3([](SlotPlayer& wallet) { wallet.defLineBet = 10; }));
  rig.LandOn(kStopMiddleB);
  rig.SpinToEnd();
  // A line win of 2 coins with pay multiplier 3 at line bet 10.
  EXPECT_EQ(rig.wallet->Coins(), 500 - 30 + 60);
  // The pay and the read-out come before the show, and the controls are already back on when it
  // starts. That is why a new spin can be pressed while a win is still being presented.
  const std::vector<std::string> afterReels{
      "sound:stoploop", "effects=0,1", "wininfo=60",  "sound:coins@0", "touch=1",
      "controls=1",     "show=0,1",    "sound:music", "bonus=1",       "clip=GameCanvasAnimation2",
      "stereo=min"};
  std::vector<std::string> calls = rig.journal->Take();
  // Guards the iterator arithmetic below: with fewer calls than expected, the subtraction would
  // step in front of the beginning.
  ASSERT_GE(calls.size(), afterReels.size());
  EXPECT_EQ(std::vector<std::string>(calls.end() - static_cast<long>(afterReels.size()), calls.end()), afterReels);
  // One winning line at line bet 10 with the default 2 per line.
  EXPECT_FLOAT_EQ(rig.wallet->LevelProgress(), 20.0f);
}

TEST(SpinCycle, LevelProgressOfAWinIsTwoPerLineTimesTheLineBet) {
  SpinRig rig(Machine3([](SlotPlayer& wallet) { wallet.defLineBet = 5; }));
  rig.LandOn(kStopAllA);
  rig.SpinToEnd();
  EXPECT_FLOAT_EQ(rig.wallet->LevelProgress(), 30.0f);  // 2 x 3 lines x 5
  EXPECT_EQ(rig.wallet->Coins(), 500 - 15 + 3 * 2 * 5);
}

struct ProductCase {
  const char* name;
  std::int32_t pay, payMult, lineBet;
  std::int32_t credited;  // what reaches the balance of 500 less the bet, and what the read-out shows
};

class WinProduct : public ::testing::TestWithParam<ProductCase> {};

TEST_P(WinProduct, CoinsTimesMultiplierTimesLineBetSaturateAtTheWalletsLimit) {
  const ProductCase& c = GetParam();
  RigSetup setup = Machine3([&c](SlotPlayer& wallet) { wallet.defLineBet = c.lineBet; });
  // Replaces the row that pays for the middle B, so the case's coins and multiplier are what this
  // stop wins.
  setup.payTable[1] = Row({B, B, B}, c.pay, 0, c.payMult);
  SpinRig rig(setup);
  rig.LandOn(kStopMiddleB);
  rig.SpinToEnd();
  EXPECT_TRUE(rig.journal->Has("wininfo=" + std::to_string(c.credited)));
  EXPECT_EQ(rig.wallet->Coins(), 500 - 3 * c.lineBet + c.credited);
}

// At line bet 1 the bet leaves 497 coins. "FitsTheBalance" wins 1,073,741,575 x 2 = 2,147,483,150,
// which fills the balance to exactly INT32_MAX. "BalanceAtItsLimit" wins 2,147,483,646, which fits
// 32 bits but not the room left, so it is cut. The last two reach 3,000,000,000 before the cut,
// one through the multiplier and one through the line bet; the latter's bet of 30 leaves room for
// INT32_MAX - 470.
INSTANTIATE_TEST_SUITE_P(Cases, WinProduct,
                         ::testing::Values(ProductCase{"Small", 2, 3, 10, 60},
                                           ProductCase{"FitsTheBalance", 1'073'741'575, 2, 1, 2'147'483'150},
                                           ProductCase{"BalanceAtItsLimit", 1'073'741'823, 2, 1, INT32_MAX - 497},
                                           ProductCase{"MultiplierBeyond32Bits", 1'000'000'000, 3, 1, INT32_MAX - 497},
                                           ProductCase{"LineBetBeyond32Bits", 300'000'000, 1, 10, INT32_MAX - 470}),
                         [](const ::testing::TestParamInfo<ProductCase>& param) {
                           return std::string(param.param.name);
                         });

TEST(SpinCycle, LineBetOptionsOffPayAndProgressWithoutTheBet) {
  SpinRig rig(Machine3([](SlotPlayer& wallet) { wallet.defLineBet = 10; },
                       [](SlotController& machine) {
                         machine.useLineBetMultiplier = false;
                         machine.useLineBetProgressMultiplier = false;
                       }));
  rig.LandOn(kStopMiddleB);
  rig.SpinToEnd();
  // The options affect only the winnings: the stake is still 3 x 10 = 30, while the pay drops to 2
  // x 3 = 6 and the progress to 2 for the one line.
  EXPECT_EQ(rig.wallet->Coins(), 500 - 30 + 6);
  EXPECT_FLOAT_EQ(rig.wallet->LevelProgress(), 2.0f);
}

TEST(SpinCycle, LinesCreatedAfterTheMachineStartedArePaid) {
  RigSetup setup = Machine3();
  setup.linesAfterStart = true;
  SpinRig rig(setup);
  rig.LandOn(kStopMiddleB);
  rig.SpinToEnd();
  EXPECT_EQ(rig.wallet->Coins(), 500 - 3 + 6);
}

TEST(SpinCycle, AFreeSpinIsUsedBeforeCoins) {
  SpinRig rig(Machine3());
  rig.wallet->SetFreeSpinsCount(3);
  rig.LandOn(kStopLose);
  rig.machine->SpinPress();
  // Read without stepping the engine, so the free spin must be taken within the press itself.
  EXPECT_EQ(rig.wallet->FreeSpins(), 2);
  EXPECT_EQ(rig.wallet->Coins(), 500);
}

TEST(SpinCycle, PressWhileTheReelsTurnChangesNothing) {
  SpinRig rig(Machine3());
  rig.LandOn(kStopLose);
  rig.machine->SpinPress();
  rig.engine.Step(0.2);
  ASSERT_TRUE(rig.machine->SlotsRunned());
  // Empties the journal, so that whatever is found in it afterwards can only come from the second
  // press.
  rig.journal->Take();
  rig.machine->SpinPress();
  EXPECT_TRUE(rig.journal->calls.empty());
  EXPECT_EQ(rig.wallet->Coins(), 497);
  EXPECT_EQ(rig.machine->spinCount, 1u);
}

struct RefusalCase {
  const char* name;
  int selectedLines;
  int coins;
  const char* message;
};

class SpinRefusal : public ::testing::TestWithParam<RefusalCase> {};

// The press cancels running effects before it checks the lines and the money, so those calls
// appear even when it is refused. No spin-start call follows them. Three lines at line bet 1 cost
// 3, which makes 2 coins one too few.
TEST_P(SpinRefusal, ShowsTheMessageReturnsToSingleAndTakesNothing) {
  const RefusalCase& c = GetParam();
  SpinRig rig(Machine3());
  rig.wallet->SetSelectedLinesCount(c.selectedLines);
  rig.wallet->SetCoinsCount(c.coins);
  rig.machine->SetAutoPlay(true);
  rig.journal->Take();
  rig.machine->SpinPress();
  const std::vector<std::string> expected{"effects=0,0", "zoomcancel", "lightcancel",
                                          std::string("message:|") + c.message + "|15ds", "resetauto"};
  EXPECT_EQ(rig.journal->Take(), expected);
  EXPECT_EQ(rig.wallet->Coins(), c.coins);
  EXPECT_FALSE(rig.machine->auto_);
  EXPECT_EQ(rig.machine->spinCount, 0u);
  EXPECT_FALSE(rig.Running());
}

INSTANTIATE_TEST_SUITE_P(Cases, SpinRefusal,
                         ::testing::Values(RefusalCase{"NoLine", 0, 500, "Please select a any line."},
                                           RefusalCase{"NoMoney", 3, 2, "You have no money."}),
                         [](const ::testing::TestParamInfo<RefusalCase>& param) {
                           return std::string(param.param.name);
                         });

// The bet is taken once per spin, 3 x 3 = 9 coins, and the return to single mode comes once, at
// the end of the series rather than after each spin.
TEST(SpinCycle, AutoSeriesOfThreeTakesExactlyThreeBetsAndReturnsToSingle) {
  SpinRig rig(Machine3([](SlotPlayer& wallet) { wallet.defAutoSpins = 3; }));
  rig.LandOn(kStopLose);
  rig.machine->SetAutoPlay(true);
  rig.SpinToEnd();
  EXPECT_EQ(rig.machine->spinCount, 3u);
  EXPECT_EQ(rig.wallet->Coins(), 500 - 3 * 3);
  EXPECT_EQ(rig.journal->Count("resetauto"), 1);
  EXPECT_FALSE(rig.machine->auto_);
  // While auto-spinning the spin button stays pressable so that a press can stop the series.
  EXPECT_EQ(rig.journal->Count("controls=0,spin=1"), 3);
}

TEST(SpinCycle, FreeSpinsContinueByThemselvesInSingleMode) {
  SpinRig rig(Machine3());
  rig.wallet->SetFreeSpinsCount(2);
  // Landing on a losing stop wins no further free spins, so the two given ones run out and the
  // machine comes to rest.
  rig.LandOn(kStopLose);
  rig.SpinToEnd();
  EXPECT_EQ(rig.machine->spinCount, 2u);
  EXPECT_EQ(rig.wallet->FreeSpins(), 0);
  EXPECT_EQ(rig.wallet->Coins(), 500);
  // Between the free spins only the spin button is on; after the last one every control.
  EXPECT_EQ(rig.journal->Count("controls=0,spin=1"), 1);
  EXPECT_EQ(rig.journal->calls.back(), "stereo=min");
}

TEST(SpinCycle, AutoSeriesEndingWithFreeSpinsLeavesThemPlayable) {
  SpinRig rig(Machine3());
  rig.LandOn(kStopMiddleF);  // every spin wins one free spin
  rig.machine->SetAutoPlay(true);
  // A series of one ends with its first spin. The free spin just won must stay in the wallet: the
  // stop would win another each time, so playing them automatically would never finish.
  rig.wallet->SetAutoSpinsCount(1);
  rig.SpinToEnd();
  EXPECT_EQ(rig.machine->spinCount, 1u);
  EXPECT_EQ(rig.wallet->FreeSpins(), 1);
  EXPECT_FALSE(rig.machine->auto_);
  EXPECT_TRUE(rig.machine->playFreeSpins);
  EXPECT_EQ(rig.journal->calls.back(), "resetauto");
  // The controls were last set while the series ran: everything off but the spin button.
  const auto lastControls = std::find_if(rig.journal->calls.rbegin(), rig.journal->calls.rend(),
                                         [](const std::string& call) { return call.starts_with("controls="); });
  ASSERT_NE(lastControls, rig.journal->calls.rend());
  EXPECT_EQ(*lastControls, "controls=0,spin=1");
}

class FreeSpinSound : public ::testing::TestWithParam<std::pair<int, const char*>> {};

TEST_P(FreeSpinSound, WaitsForTheCoinSoundOnlyWhenCoinsWereWon) {
  const auto [pay, sound] = GetParam();
  // Every spin wins a free spin: let them wait for the player.
  RigSetup setup = Machine3([](SlotPlayer& wallet) { wallet.autoPlayFreeSpins = false; });
  // The free-spin row gets the case's coin pay. With 1 coin the coin sound plays too, and the
  // free-spin sound is asked for with 15 instead of 0; with no coins there is nothing to wait for.
  setup.payTable.back() = Row({F, F, F}, pay, 1);
  SpinRig rig(setup);
  rig.LandOn(kStopMiddleF);
  rig.SpinToEnd();
  EXPECT_TRUE(rig.journal->Has(sound));
}

INSTANTIATE_TEST_SUITE_P(Cases, FreeSpinSound,
                         ::testing::Values(std::pair<int, const char*>{1, "sound:freespin@15"},
                                           std::pair<int, const char*>{0, "sound:freespin@0"}));

class BigWinBoundary : public ::testing::TestWithParam<int> {};

// The threshold is inclusive: a win of 60 is big at minWin 60 and ordinary at 61. The two
// presentations exclude each other, so each case checks that one is there and the other is not.
TEST_P(BigWinBoundary, ExactlyMinWinShowsTheBigWinOneLessPlaysTheCoinSound) {
  const int minWin = GetParam();
  SpinRig rig(Machine3([minWin](SlotPlayer& wallet) {
    wallet.defLineBet = 10;
    wallet.minWin = minWin;
  }));
  rig.LandOn(kStopMiddleB);  // wins 60
  rig.SpinToEnd();
  const bool big = 60 >= minWin;
  EXPECT_EQ(rig.journal->Has("bigwin:|60|30ds"), big);
  EXPECT_EQ(rig.journal->Has("sound:coins@0"), !big);
}

INSTANTIATE_TEST_SUITE_P(Cases, BigWinBoundary, ::testing::Values(60, 61));

TEST(SpinCycle, OpenPopupDelaysThePaymentUntilClosed) {
  SpinRig rig(Machine3());
  rig.LandOn(kStopAllA);
  // Open before the press, so it is still there when the reels stop. The bet is already gone at
  // that point (497), but the three lines of 2 coins are credited only after the popup closes.
  rig.popups->untimedOpen = 1;
  rig.machine->SpinPress();
  rig.engine.Step(3.0);
  EXPECT_TRUE(rig.machine->SlotsRunned());
  EXPECT_EQ(rig.wallet->Coins(), 497);
  rig.popups->untimedOpen = 0;
  ASSERT_TRUE(rig.RunUntil([&rig] { return !rig.Running(); }));
  EXPECT_EQ(rig.wallet->Coins(), 497 + 6);
}

TEST(SpinCycle, SpinWaitsForTheMiniGameBeforeEnding) {
  SpinRig rig(Machine3());
  rig.LandOn(kStopAllA);
  rig.stage->miniGame = true;
  rig.machine->SpinPress();
  // Long enough for the reels to stop, so the spin is being held by the mini game, which has to
  // end before the winning lines are shown.
  rig.engine.Step(5.0);
  EXPECT_TRUE(rig.machine->SlotsRunned());
  EXPECT_FALSE(rig.journal->Has("show=0,1"));
  rig.stage->miniGame = false;
  ASSERT_TRUE(rig.RunUntil([&rig] { return !rig.Running(); }));
  EXPECT_TRUE(rig.journal->Has("show=0,1"));
}

TEST(SpinCycle, NewSpinEndsThePreviousSpinStillPresenting) {
  SpinRig rig(Machine3());
  // The show now keeps its completion callback for the test to call, which holds the first spin in
  // its presentation for as long as needed.
  rig.presentation->completeAtOnce = false;
  rig.LandOn(kStopAllA);
  rig.machine->SpinPress();
  ASSERT_TRUE(rig.RunUntil([&rig] { return rig.presentation->completions.size() == 1; }));
  // The machine already accepts a press although the spin's routine is still alive, waiting for
  // the show.
  ASSERT_FALSE(rig.machine->SlotsRunned());
  rig.machine->SpinPress();
  ASSERT_TRUE(rig.RunUntil([&rig] { return rig.presentation->completions.size() == 2; }));
  // Even a late completion of the first show must not end a spin.
  rig.presentation->completions[0]();
  rig.engine.Step(1.0);
  EXPECT_FALSE(rig.journal->Has("sound:music"));
  // One routine left means that the first spin's routine is gone and the second still waits for
  // its own completion. The closing steps counted below must then run once, not once per spin.
  EXPECT_EQ(rig.engine.routines().runningCount(), 1u);
  rig.presentation->completions[1]();
  ASSERT_TRUE(rig.RunUntil([&rig] { return !rig.Running(); }));
  EXPECT_EQ(rig.journal->Count("sound:music"), 1);
  EXPECT_EQ(rig.journal->Count("clip=GameCanvasAnimation2"), 1);
}

TEST(SpinCycle, RefusedPressDuringAPresentationLetsThatSpinEnd) {
  // The refused request cancels the show, whose completion then never comes; the spin it
  // belongs to still restores the music, the stage and the free-bonus button.
  SpinRig rig(Machine3());
  rig.presentation->completeAtOnce = false;
  rig.LandOn(kStopAllA);
  rig.machine->SpinPress();
  ASSERT_TRUE(rig.RunUntil([&rig] { return rig.presentation->completions.size() == 1; }));
  // An empty wallet makes the next press a refusal, so no new spin takes over from the one being
  // presented. The test never calls the stored completion, so the spin has to end without it.
  rig.wallet->SetCoinsCount(0);
  rig.machine->SpinPress();
  ASSERT_TRUE(rig.RunUntil([&rig] { return !rig.Running(); }));
  EXPECT_EQ(rig.journal->Count("sound:music"), 1);
  EXPECT_EQ(rig.journal->Count("bonus=1"), 1);
  EXPECT_EQ(rig.machine->spinCount, 1u);
}

TEST(SpinCycle, DisablingTheMachineCancelsThePresentations) {
  SpinRig rig(Machine3());
  rig.machine->SetEnabled(false);
  // Disabling cancels the light show before the zoom, the reverse of the order in which a spin
  // request does it.
  const std::vector<std::string> expected{"lightcancel", "zoomcancel"};
  EXPECT_EQ(rig.journal->Take(), expected);
}

}  // namespace
}  // namespace Zelto::SpinTest
