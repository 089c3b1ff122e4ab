/*
 * Checks the running payout statistics of a session at three levels. A table of short spin lists
 * pins the rounds, totals, percentage and interval by hand-worked numbers. A machine small enough
 * to enumerate then gives an exact payout figure, which must agree with a full tally whose free
 * spins are valued separately. Finally, random sessions on that same machine must produce
 * intervals that shrink and still contain the exact figure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "PayoutRig.h"
#include "slot/payout/ExactPayout.h"
#include "slot/payout/FastPayout.h"
#include "slot/payout/PayoutFigures.h"
#include "slot/payout/SessionPayout.h"

namespace Zelto {
namespace {

TEST(SessionPayout, FreeSpinsBelongToTheRoundOfThePaidSpinThatBroughtThem) {
  struct Spin {
    // A bet of 0 marks a free spin; its win counts towards the round already open.
    std::int64_t bet, won;
  };
  struct Case {
    const char* what;
    std::vector<Spin> spins;
    std::int64_t rounds;
    // Empty when nothing was bet, since the percentage divides by the bet: 8 won on 10 gives 80,
    // but 8 won on 0 has no value.
    std::optional<double> percent;
    // The table expects an interval from two rounds on, as a single round gives no spread to
    // estimate.
    std::optional<SessionPayout::Interval> interval;
  };
  // Rounds (bet 10, won 5) and (10, 20): ratio 1.25, residuals -7.5 and 7.5, variance 112.5,
  // half width 1.96 x sqrt(112.5 / 2) / 10 = 1.47.
  const Case cases[] = {
      {"nothing yet", {}, 0, std::nullopt, std::nullopt},
      {"one round", {{10, 5}, {0, 3}}, 1, 80.0, std::nullopt},
      {"two rounds, one with a free spin",
       {{10, 0}, {0, 5}, {10, 20}},
       2,
       125.0,
       SessionPayout::Interval{125 - 147, 125 + 147}},
      {"the same rounds without free spins",
       {{10, 5}, {10, 20}},
       2,
       125.0,
       SessionPayout::Interval{125 - 147, 125 + 147}},
      {"free spins before any bet open a round of their own", {{0, 4}, {0, 4}}, 1, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SessionPayout session;
    // Summed apart from the session, so its totals are checked against plain addition, free spins
    // included.
    std::int64_t bet = 0, won = 0;
    for (const Spin& spin : c.spins) {
      session.AddSpin(spin.bet, spin.won);
      bet += spin.bet;
      won += spin.won;
    }
    EXPECT_EQ(session.Spins(), static_cast<std::int64_t>(c.spins.size()));
    EXPECT_EQ(session.Rounds(), c.rounds);
    EXPECT_EQ(session.CoinsBet(), bet);
    EXPECT_EQ(session.CoinsWon(), won);
    // Asserted rather than expected, because the dereference below relies on both sides being
    // present together.
    ASSERT_EQ(session.PayoutPercent().has_value(), c.percent.has_value());
    if (c.percent) {
      EXPECT_DOUBLE_EQ(*session.PayoutPercent(), *c.percent);
    }
    const auto interval = session.Interval95();
    ASSERT_EQ(interval.has_value(), c.interval.has_value());
    if (c.interval) {
      EXPECT_NEAR(interval->low, c.interval->low, 1e-9);
      EXPECT_NEAR(interval->high, c.interval->high, 1e-9);
    }
  }
}

// Three reels of [A, B, C, C] on two lines: A A A pays 20 on a line, B B B pays 4 and brings
// 2 free spins, three scatters C anywhere pay 1 per line bet. Small enough to enumerate.
MachineConfig SessionMachine() {
  MachineConfig machine = MakeMachine(3, {{A, B, C, C}, {A, B, C, C}, {A, B, C, C}}, {{1, 1, 1}, {2, 2, 2}});
  machine.payTable = {Row({A, A, A}, 20), Row({B, B, B}, 4, 2)};
  machine.useScatter = true;
  machine.scatter_id = C;
  ScatterPay scatter;
  scatter.scattersCount = 3;
  scatter.pay = 1;
  machine.scatterPayTable = {scatter};
  return machine;
}

TEST(SessionPayout, TheExactFigureIsTheCalculatorsWithFreeSpinsPlayed) {
  const MachineConfig config = SessionMachine();
  auto exact = ExactCreditedPayout(config);
  ASSERT_TRUE(exact) << exact.Error().ToString();
  const auto machine = MakePayout(config);
  const auto tally = FastExhaustive(*machine, 1);
  ASSERT_TRUE(tally);
  // The tally covers single spins, so the free spins they bring must be valued on top before the
  // two figures are comparable.
  auto value = ValueFreeSpins(tally->CreditedPayoutPercent(), tally->FreeSpinsPerSpin());
  ASSERT_TRUE(value);
  EXPECT_NEAR(*exact, value->payoutPercent, 1e-9);
}

// Spins as the game credits them (line pays and scatter pays times the line bet), free spins
// played, on combinations drawn uniformly.
SessionPayout PlaySession(PayoutMachine& machine, int paidSpins, std::uint64_t seed) {
  constexpr std::int64_t kLineBet = 3;
  std::mt19937_64 random(seed);
  // Both ends of this distribution are inclusive, hence the minus 1.
  std::uniform_int_distribution<std::int64_t> pick(0, machine.CombinationsCount() - 1);
  SessionPayout session;
  std::int64_t freeSpins = 0;
  // Runs on past the last paid spin until no free spins are left, so the final round is complete.
  // Free spins leave the paid count alone and can bring more free spins.
  for (int paid = 0; paid < paidSpins || freeSpins > 0;) {
    const bool free = freeSpins > 0;
    if (free) {
      --freeSpins;
    } else {
      ++paid;
    }
    const CalcWinResult win = machine.CalcWin(machine.CombinationAt(pick(random)), machine.lines);
    // A paid spin on two lines bets 3 x 2 = 6 coins and a free one 0, while wins are credited at
    // the line bet of 3 either way.
    session.AddSpin(free ? 0 : kLineBet * machine.LinesCount(), (win.pay * win.payMult + win.payScat) * kLineBet);
    freeSpins += win.freeSpins + win.freeSpinsScat;
  }
  return session;
}

TEST(SessionPayout, TheIntervalNarrowsAroundTheExactFigureAsRoundsAccumulate) {
  const MachineConfig config = SessionMachine();
  const double exact = *ExactCreditedPayout(config);
  const auto machine = MakePayout(config);
  // Wide enough that the first session always passes the narrowing check.
  double lastWidth = 1e9;
  for (const int rounds : {100, 1000, 20000}) {
    SCOPED_TRACE(rounds);
    // The fixed seed makes the run repeatable, and each longer session begins with the same draws
    // as the shorter one.
    const SessionPayout session = PlaySession(*machine, rounds, 3);
    const auto interval = session.Interval95();
    ASSERT_TRUE(interval);
    const double width = interval->high - interval->low;
    EXPECT_LT(width, lastWidth);
    lastWidth = width;
    EXPECT_LE(interval->low, exact);
    EXPECT_GE(interval->high, exact);
  }
  // After 20000 paid spins the whole interval, low to high, must span under 10 percentage points.
  EXPECT_LT(lastWidth, 10.0);
}

}  // namespace
}  // namespace Zelto
