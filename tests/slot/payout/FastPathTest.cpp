/*
 * Holds the fast exhaustive evaluation to the tally of the plain one, which serves as the
 * reference. One helper builds a machine, runs both and compares the results; random machines,
 * shortened shipped machines and one with pays near the 32-bit limit go through it. The remaining
 * tests pin when the fast path declines a machine, and the arithmetic behind payout, free-spin
 * value and volatility.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>

#include "PayoutRig.h"
#include "platform/resources/Resources.h"
#include "slot/config/MachineFile.h"
#include "slot/payout/FastPayout.h"
#include "slot/payout/PayoutFigures.h"

using namespace Zelto;

namespace {

// The tally must not depend on the thread count, so one plain result is compared with a run on one
// thread and a run on three. A failed ASSERT leaves only this helper, so the caller's loop goes on
// to its next machine.
void ExpectFastEqualsPlain(const MachineConfig& config, const std::string& name) {
  auto machine = MakePayout(config);
  const ComboTally plain = machine->CalcWinAllCombinations();
  for (unsigned threads : {1u, 3u}) {
    const std::optional<ComboTally> fast = FastExhaustive(*machine, threads);
    ASSERT_TRUE(fast.has_value()) << name;
    EXPECT_EQ(fast->calcs, plain.calcs) << name;
    EXPECT_EQ(fast->wins, plain.wins) << name;
    EXPECT_EQ(fast->sumLinePay, plain.sumLinePay) << name;
    EXPECT_EQ(fast->sumScatterPay, plain.sumScatterPay) << name;
    EXPECT_TRUE(*fast == plain) << name;
  }
}

}  // namespace

// The fixed seed makes a failing index repeatable, but the machines share one generator: machine 7
// can be rebuilt only by drawing machines 0 to 6 first.
TEST(FastPath, AgreesWithThePlainEvaluationOnRandomMachines) {
  std::mt19937 random(20240611);
  for (int i = 0; i < 300; ++i)
    ExpectFastEqualsPlain(RandomPayoutMachine(random), "random machine " + std::to_string(i));
}

TEST(FastPath, AgreesWithThePlainEvaluationOnTheShippedMachines) {
  Resources::SetRoots({SLOTS_ASSETS_DIR});
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(SLOTS_ASSETS_DIR) / "machines")) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = "machines/" + entry.path().filename().string();
    auto loaded = LoadMachineFile(name);
    ASSERT_TRUE(loaded) << loaded.Error().ToString();
    // Four stops keep every line, row and wild variant in play at a size the plain evaluation
    // covers quickly; the machine of every possible line gets two.
    const MachineConfig& config = *loaded;
    // Combinations grow as stops to the power of reels: five reels give 4^5 = 1024 with four
    // stops, 2^5 = 32 with two.
    ExpectFastEqualsPlain(ShortenedStrips(config, config.createAllPossibleLines ? 2 : 4), name);
  }
}

TEST(FastPath, PaysAndMultipliersNear2To31SaturateAsTheGameCreditsThem) {
  // Each stop shows A B A or B A B: two lines win on the first window, one on the second.
  constexpr std::int32_t kMax = INT32_MAX;
  // Three zeros line up only when all reels stop alike, so 2 of the 8 combinations win.
  MachineConfig config = MakeMachine(2, {{0, 1}, {0, 1}, {0, 1}}, {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}});
  config.payTable = {Row({0, 0, 0}, kMax, kMax, kMax)};
  ExpectFastEqualsPlain(config, "near the limit");
  auto machine = MakePayout(config);
  const ComboTally tally = machine->CalcWinAllCombinations();
  EXPECT_EQ(tally.wins, 2);
  // Each winning window's coins times its multiplier is capped at kMax before it is summed, so two
  // wins give 2 * kMax.
  EXPECT_EQ(tally.sumLinePay, 2 * std::int64_t{kMax});
  EXPECT_EQ(tally.maxWin, kMax);
  // Free spins add up per line without that cap: two lines on one window and one on the other.
  EXPECT_EQ(tally.sumFreeSpins, 3 * std::int64_t{kMax});
}

// The last argument is a size limit, and 16 is this machine's boundary: at 15 the result is empty
// and the caller has to use the plain evaluation.
TEST(FastPath, MachineTooLargeForATableIsLeftToThePlainEvaluation) {
  auto machine = MakePayout(MakeMachine(3, {{0, 1}, {1, 2}}, {{0, 0}}));
  EXPECT_FALSE(FastExhaustive(*machine, 1, 15).has_value());
  EXPECT_TRUE(FastExhaustive(*machine, 1, 16).has_value());
}

TEST(PayoutFigures, FreeSpinsConvergeToTheGeometricSum) {
  // Free spins award further free spins, so the payout is 90 / (1 - 0.1) = 100.
  const auto value = ValueFreeSpins(90.0, 0.1);
  ASSERT_TRUE(value);
  EXPECT_NEAR(value->payoutPercent, 100.0, 1e-9);
  EXPECT_NEAR(value->freeSpinsPerPaidSpin, 0.1 / 0.9, 1e-12);
  const auto none = ValueFreeSpins(90.0, 0.0);
  ASSERT_TRUE(none);
  EXPECT_DOUBLE_EQ(none->payoutPercent, 90.0);
  // Each figure that has no value says why, and a negative one is not called unbounded.
  const struct {
    double freeSpins;
    const char* error;
  } refused[] = {
      {1.0, "unbounded: a spin awards 1 free spins on average, 1 or more, so they never run out"},
      {-0.5, "-0.5 free spins per spin is no count a machine awards: the figure is faulty"},
      {std::nan(""), "nan free spins per spin is no count a machine awards: the figure is faulty"},
  };
  // NaN compares false with every number, so range checks such as x < 0 or x >= 1 would not catch
  // it by themselves.
  for (const auto& c : refused) {
    const auto refusal = ValueFreeSpins(90.0, c.freeSpins);
    ASSERT_FALSE(refusal) << c.freeSpins;
    EXPECT_EQ(refusal.Error().ToString(), c.error);
  }
}

TEST(PayoutFigures, TallyFiguresAndVolatility) {
  ComboTally tally(2);
  tally.Add(4, 1, 0, 0, 1, 0);  // Y = 4: 2 total bets
  tally.Add(0, 1, 1, 0, 1, 2);  // a win by free spins alone
  tally.AddEmpty(2);
  EXPECT_EQ(tally.calcs, 4);
  EXPECT_EQ(tally.wins, 2);
  EXPECT_DOUBLE_EQ(tally.PayoutPercent(), 50.0);
  EXPECT_DOUBLE_EQ(tally.HitFrequency(), 0.5);
  EXPECT_DOUBLE_EQ(tally.MaxWinTotalBets(), 2.0);
  EXPECT_DOUBLE_EQ(tally.FreeSpinsPerSpin(), 0.75);
  // In total bets the four spins return 2, 0, 0, 0: the mean square is 1 and the squared mean
  // 0.25. The win by free spins alone counts as a hit but returns no coins, so it lands in bucket
  // 0.
  EXPECT_NEAR(tally.StandardDeviation(), std::sqrt(1.0 - 0.25), 1e-12);
  EXPECT_EQ(tally.buckets[0], 3);
  EXPECT_EQ(tally.buckets[3], 1);  // [2, 5)
  EXPECT_EQ(VolatilityClass(4.9), "low");
  EXPECT_EQ(VolatilityClass(12), "high");
  EXPECT_EQ(VolatilityClass(25), "very high");
}
