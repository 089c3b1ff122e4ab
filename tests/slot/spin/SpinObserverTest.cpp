/*
 * Checks how the machine deals with an optional sixth spin service, the observer, which hears of
 * each settled spin and is asked whether a series may go on. ObservedRig wires a RecordingObserver
 * into a SpinRig next to the usual fakes; the tests land the reels on a chosen stop, play to the
 * end and read what the observer kept. The parameterised cases check the figures of one spin, the
 * two others how an observer holds a series or ends it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "slot/spin/SpinRig.h"

namespace Zelto::SpinTest {
namespace {

// Keeps every settled spin; `goOn` answers MayGoOn, `stopAfter` ends the series from the
// settlement of that many spins, as the autoplay rules do.
class RecordingObserver final : public ISpinObserver {
public:
  explicit RecordingObserver(SlotController& machine) : machine_(&machine) {}
  void SpinSettled(const SettledSpin& spin) override {
    settled.push_back(spin);
    // The spin is stored before the count is compared, so the size is at least 1 here and the
    // default stopAfter of 0 never matches. ResetAuto goes through the machine's own controls, and
    // FakeControls answers by switching auto play off.
    if (static_cast<int>(settled.size()) == stopAfter && machine_) machine_->Services().Controls().ResetAuto();
  }
  bool MayGoOn() override {
    ++asked;
    return goOn;
  }

  std::vector<SettledSpin> settled;
  bool goOn = true;
  int stopAfter = 0;
  int asked = 0;

private:
  Ref<SlotController> machine_;
};

struct ObservedRig {
  explicit ObservedRig(int autoSpins = 1)
      : rig({.reels = 3, .payTable = ThreeReelTable(), .wallet = [autoSpins](SlotPlayer& wallet) {
               // Applied before the rig runs its first frame, so the wallet starts with this
               // length of series.
               wallet.defAutoSpins = autoSpins;
             }}) {
    observer = std::make_shared<RecordingObserver>(*rig.machine);
    // The rig has already wired its five fakes, so this second call passes the same ones again and
    // adds the observer.
    rig.machine->WireSpinServices({rig.popups, rig.sounds, rig.controls, rig.presentation, rig.stage, observer});
  }
  SpinRig rig;
  std::shared_ptr<RecordingObserver> observer;
};

struct SettleCase {
  const char* name;
  std::int32_t stop;
  std::int32_t freeSpins;  // in the wallet before the spin
  SettledSpin expected;
};

class SpinSettlement : public ::testing::TestWithParam<SettleCase> {};

TEST_P(SpinSettlement, ReportsThePriceTheWinAndTheBalanceOnce) {
  ObservedRig observed;
  SpinRig& rig = observed.rig;
  rig.wallet->SetFreeSpinsCount(GetParam().freeSpins);
  rig.LandOn(GetParam().stop);
  rig.SpinToEnd();
  ASSERT_EQ(observed.observer->settled.size(), 1u);
  EXPECT_EQ(observed.observer->settled[0], GetParam().expected);
  // The reported balance must also be what the wallet holds: the winning case gives 500 - 3 + 2 *
  // 3 = 503, the free spin leaves 500.
  EXPECT_EQ(rig.wallet->Coins(), GetParam().expected.balance);
}

// Three row lines at line bet 1 (total bet 3) from 500 coins; BBB across the middle pays 2 with
// pay multiplier 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpinSettlement,
    ::testing::Values(
        SettleCase{"Losing", kStopLose, 0, {.betTaken = 3, .totalBet = 3, .balanceBefore = 500, .balance = 497}},
        SettleCase{"Winning",
                   kStopMiddleB,
                   0,
                   {.betTaken = 3, .totalBet = 3, .balanceBefore = 500, .winCoins = 6, .balance = 503}},
        SettleCase{"FreeSpin", kStopLose, 1, {.betTaken = 0, .totalBet = 3, .balanceBefore = 500, .balance = 500}}),
    [](const ::testing::TestParamInfo<SettleCase>& param) { return std::string(param.param.name); });

TEST(SpinObserver, HoldsTheNextSpinOfASeriesUntilItIsRequested) {
  ObservedRig observed(3);
  SpinRig& rig = observed.rig;
  // A refusal holds the series without ending it: after one spin the machine is idle, yet auto_ is
  // still set.
  observed.observer->goOn = false;
  rig.LandOn(kStopLose);
  rig.machine->SetAutoPlay(true);
  rig.SpinToEnd();
  EXPECT_EQ(rig.machine->spinCount, 1u);
  EXPECT_TRUE(rig.machine->auto_);
  EXPECT_EQ(rig.machine->CurrentSpinState(), SpinState::Idle);
  EXPECT_EQ(observed.observer->asked, 1);

  observed.observer->goOn = true;
  // RunSlots takes up the held series, which plays the two spins left of three and then clears
  // auto_ by itself.
  rig.machine->RunSlots();
  ASSERT_TRUE(rig.RunUntil([&rig] { return !rig.Running(); }));
  EXPECT_EQ(rig.machine->spinCount, 3u);
  EXPECT_EQ(rig.wallet->Coins(), 500 - 3 * 3);
  EXPECT_FALSE(rig.machine->auto_);
  for (const SettledSpin& spin : observed.observer->settled) EXPECT_TRUE(spin.autoSpin);
}

TEST(SpinObserver, ASeriesEndedAtASettlementPlaysNoFurtherSpin) {
  ObservedRig observed(5);
  SpinRig& rig = observed.rig;
  observed.observer->stopAfter = 2;
  rig.LandOn(kStopMiddleB);
  rig.machine->SetAutoPlay(true);
  rig.SpinToEnd();
  EXPECT_EQ(rig.machine->spinCount, 2u);
  // Each spin costs 3 and wins 6, so two of the five leave 506 coins.
  EXPECT_EQ(rig.wallet->Coins(), 500 + 2 * (6 - 3));
  EXPECT_FALSE(rig.machine->auto_);
  // Nothing would go on by itself, so nothing was asked.
  EXPECT_EQ(observed.observer->asked, 1);
}

}  // namespace
}  // namespace Zelto::SpinTest
