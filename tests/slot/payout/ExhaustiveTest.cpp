#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "PayoutRig.h"
#include "platform/log/Debug.h"
#include "slot/payout/ComboCounterT.h"
#include "slot/payout/PayoutMachine.h"

using namespace Zelto;

namespace {

// Collects the log lines of one test.
struct LogLines {
  std::vector<std::string> lines;
  int id = Debug::AddLogCallback([this](const std::string& m, const std::string&, LogType) { lines.push_back(m); });
  ~LogLines() { Debug::RemoveLogCallback(id); }
  bool Has(const std::string& text) const {
    for (const auto& line : lines) {
      if (line == text) return true;
    }
    return false;
  }
};

// One line on the middle row; strips of four distinct symbols, so [A, A, A] wins on exactly one
// of the 64 combinations.
MachineConfig OneWinIn64() {
  const std::vector<std::int32_t> strip{A, B, C, D};
  auto config = MakeMachine(4, {strip, strip, strip}, {{1, 1, 1}});
  config.payTable = {Row({A, A, A}, 10)};
  return config;
}
}  // namespace

TEST(Exhaustive, OneWinningCombinationOf64) {
  auto machine = MakePayout(OneWinIn64());
  LogLines log;
  machine->CreatTripleCombos();
  ASSERT_EQ(machine->tripleCombos.size(), 64u);
  const ComboTally tally = machine->CalcWin();
  EXPECT_EQ(tally.calcs, 64);
  EXPECT_EQ(tally.wins, 1);
  EXPECT_DOUBLE_EQ(tally.PayoutPercent(), 15.625);
  EXPECT_TRUE(log.Has("64"));
  EXPECT_TRUE(log.Has("tripleCombos.Count 64"));
  EXPECT_TRUE(log.Has("lines count: 1"));
  EXPECT_TRUE(log.Has("calcs: 64 ; wins: 1 ;payout %: 15.625"));
  EXPECT_EQ(machine->CalcWinAllCombinations(), tally);
}

TEST(Exhaustive, WithoutCombinationsReportsNothing) {
  auto machine = MakePayout(OneWinIn64());
  LogLines log;
  const ComboTally tally = machine->CalcWin();
  EXPECT_EQ(tally.calcs, 0);
  EXPECT_TRUE(log.Has("calcs: 0 ; wins: 0 ;payout %: 0"));
}

TEST(Exhaustive, CombinationsRunFirstReelSlowest) {
  auto config = MakeMachine(4, {{A, B}, {A, B, C}}, {{0, 0}});
  auto machine = MakePayout(config);
  machine->CreatTripleCombos();
  ASSERT_EQ(machine->tripleCombos.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(machine->tripleCombos[i][0].ordering[0], static_cast<std::int32_t>(i / 3));
    EXPECT_EQ(machine->tripleCombos[i][1].ordering[0], static_cast<std::int32_t>(i % 3));
    EXPECT_EQ(machine->CombinationAt(static_cast<std::int64_t>(i))[1].ordering, machine->tripleCombos[i][1].ordering);
  }
  ComboCounterT counter(machine->reelTriples);
  int advances = 0;
  while (counter.NextCombo()) ++advances;
  EXPECT_EQ(advances, 5);
  EXPECT_EQ(counter.combo, (std::vector<std::int32_t>{1, 2}));
}

TEST(Exhaustive, WindowShowsTheStopOnTheLowestRow) {
  auto config = MakeMachine(4, {{A, B, C, D}, {A, B, C, D}}, {{2, 2}}, {3, 1});
  auto machine = MakePayout(config);
  machine->SetTriples({machine->reelTriples[0][1], machine->reelTriples[1][3]});
  EXPECT_EQ(machine->window.ID(0, 0), D);
  EXPECT_EQ(machine->window.ID(0, 1), C);
  EXPECT_EQ(machine->window.ID(0, 2), B);
  EXPECT_EQ(machine->window.ID(1, 0), D);  // a one-row reel shows the stop itself
}

TEST(Exhaustive, LineRowChoiceAndTotals) {
  const std::vector<std::int32_t> strip{A, B};
  auto config = MakeMachine(3, {strip, strip, strip}, {{0, 0, 0}, {1, 1, 1}});
  config.payTable = {Row({A, A, kAny}, 5, 0, 2), Row({A, A, A}, 20, 0, 0), Row({A, kAny, kAny}, 1, 3, 3)};
  config.useScatter = true;
  config.scatter_id = B;
  config.scatterPayTable = {{3, 7, 1, 2, 1, {}}, {3, 9, 2, 0, 1, {}}};
  auto machine = MakePayout(config);
  // Stops 0, 0, 0: top row A A A, middle row B B B; three scatters in view.
  const std::vector<Triple> combo{machine->reelTriples[0][0], machine->reelTriples[1][0], machine->reelTriples[2][0]};
  const CalcWinResult r = machine->CalcWin(combo, machine->lines);
  // Top line: [A,A,-] pays 5, [A,A,A] pays 20 (replaces), [A,-,-] has more free spins (replaces).
  ASSERT_TRUE(machine->lines[0].winCalc.has_value());
  EXPECT_EQ(machine->lines[0].winCalc->symbols, 1);
  EXPECT_EQ(r.pay, 1);
  EXPECT_EQ(r.freeSpins, 3);
  EXPECT_EQ(r.payMult, 3);
  EXPECT_FALSE(machine->lines[1].IsWinningLineCalc());
  // The last scatter row of the exact count pays; its multiplier 0 counts as 1.
  EXPECT_EQ(r.payScat, 9);
  EXPECT_EQ(r.freeSpinsScat, 2);
  EXPECT_EQ(r.payMultScat, 1);
  EXPECT_EQ(machine->winController->GetWinLinesCountCalc(), 1);
}

TEST(Exhaustive, RowNeedsAnEntryPerReelAndIgnoresExtras) {
  const std::vector<std::int32_t> strip{A};
  auto machine = MakePayout(MakeMachine(2, {strip, strip}, {{0, 0}}));
  machine->SetTriples({machine->reelTriples[0][0], machine->reelTriples[1][0]});
  const LineCalc& line = machine->lines[0];
  EXPECT_TRUE(line.GetPayLineWinCalc(PayLine({A, A, B}, 1, 0)).has_value());
  EXPECT_FALSE(line.GetPayLineWinCalc(PayLine({A}, 1, 0)).has_value());
  EXPECT_FALSE(line.GetPayLineWinCalc(PayLine({A, B}, 1, 0)).has_value());
  EXPECT_EQ(ToString(WinDataCalc(2, 3, 4, 5)), "Pay: 4 ; FreeSpin: 3 ; PayMult: 5");
}

TEST(Exhaustive, RefusesMachinesItCannotMeasure) {
  struct Case {
    MachineConfig config;
    std::string error;
  };
  // A wild row across 24 reels would make 2^23 - 1 variants: refused before one is made.
  MachineConfig wildAcross =
      MakeMachine(2, std::vector<std::vector<std::int32_t>>(24, {A, B}), {std::vector<std::int32_t>(24, 0)});
  wildAcross.useWild = true;
  wildAcross.wild_id = B;
  wildAcross.payTable = {Row({A, A}, 1), Row(std::vector<std::int32_t>(24, A), 5)};
  std::vector<Case> cases{
      {MakeMachine(2, {{A, B}}, {}), "the machine has no pay lines"},
      {MakeMachine(2, {{A, B}, {}}, {{0, 0}}), "reels[1]: the strip is empty"},
      {wildAcross, "payTable[1]: with its wild variants the pay table grows beyond the 5000 rows allowed"},
  };
  for (const Case& c : cases) {
    auto created = PayoutMachine::Create(c.config);
    ASSERT_FALSE(created);
    EXPECT_EQ(created.Error().ToString(), c.error);
  }
}

TEST(Exhaustive, RandomTestCountsBetsFreeSpinsAndWins) {
  // Every spin shows A A A on the line: it pays 1 and awards one free spin, so after the first
  // paid spin every other spin is free.
  const std::vector<std::int32_t> strip{A};
  auto config = MakeMachine(2, {strip, strip, strip}, {{1, 1, 1}});
  config.payTable = {Row({A, A, A}, 1, 1)};
  config.linebet = 0.5;
  auto machine = MakePayout(config);
  LogLines log;
  const RandomTestResult r = machine->TestWin(10, 7);
  EXPECT_EQ(r.calcs, 10);
  EXPECT_EQ(r.wins, 10);
  EXPECT_DOUBLE_EQ(r.sumBets, 0.5);
  EXPECT_DOUBLE_EQ(r.payout, 5.0);
  EXPECT_FLOAT_EQ(r.payoutPercent, 1000.0f);
  EXPECT_TRUE(log.Has("totalBet: 0.5"));
  EXPECT_TRUE(log.Has("calcs: 10 ;payout: 5 ; sumBets: 0.5; wins: 10 ;pOUt,%1000"));
}

TEST(Exhaustive, ElapsedTimeFormat) {
  EXPECT_EQ(ElapsedText(65'420), "00:01:05.42");
  EXPECT_EQ(ElapsedText(3'600'000 + 9), "01:00:00.00");
  LogLines log;
  Measure("calc time", [] {});
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].rfind("calc time- elapsed time: 00:00:0", 0), 0u);
}

// Scatter pays count per total bet in the calculator's figure, and per line bet (like line pays)
// in what the game credits: with 20 lines, a scatter pay of 10 in one spin of ten returns
// 100 % in the first and 5 % in the second.
TEST(ExhaustivePayout, CreditedFigureCountsScatterPaysPerLineBet) {
  Zelto::ComboTally tally(20);
  tally.Add(/*pay*/ 40, /*payMult*/ 1, /*freeSpins*/ 0, /*payScat*/ 10, /*payMultScat*/ 1, /*freeSpinsScat*/ 0);
  tally.AddEmpty(9);
  EXPECT_DOUBLE_EQ(tally.LinePayoutPercent(), 40.0 / (10 * 20) * 100);
  EXPECT_DOUBLE_EQ(tally.ScatterPayoutPercent(), 100.0);
  EXPECT_DOUBLE_EQ(tally.CreditedScatterPayoutPercent(), 5.0);
  EXPECT_DOUBLE_EQ(tally.CreditedPayoutPercent(), 20.0 + 5.0);
}

// Sums over every combination are 128-bit: two tallies of line pays near the 64-bit limit merge
// into a positive total (in 64 bits it wrapped into a negative payout).
TEST(ExhaustivePayout, SumsPastSixtyFourBitsDoNotWrap) {
  ComboTally half(1);
  half.calcs = std::int64_t{1} << 61;
  half.sumLinePay = std::numeric_limits<std::int64_t>::max();
  half.sumScatterPay = std::numeric_limits<std::int64_t>::max();
  half.sumFreeSpins = std::numeric_limits<std::int64_t>::max();
  ComboTally total(1);
  total.Merge(half);
  total.Merge(half);
  const double each = static_cast<double>(std::numeric_limits<std::int64_t>::max()) / static_cast<double>(half.calcs);
  EXPECT_DOUBLE_EQ(total.LinePayoutPercent(), each * 100);
  EXPECT_DOUBLE_EQ(total.ScatterPayoutPercent(), each * 100);
  EXPECT_DOUBLE_EQ(total.FreeSpinsPerSpin(), each);
}

// Every one of the 81 lines of a machine of every possible line wins with a multiplier of 2: the
// product 2^81 saturates to the coin range instead of wrapping to 0 and losing the win.
TEST(ExhaustivePayout, AProductOfManyMultipliersSaturatesInsteadOfLosingTheWin) {
  MachineConfig config = MakeMachine(1, {{A}, {A}, {A}, {A}}, {});
  config.createAllPossibleLines = true;
  config.payTable = {Row({A, A, A, A}, 1, 0, 2)};
  auto machine = MakePayout(config);
  ASSERT_EQ(machine->LinesCount(), 81);
  const CalcWinResult r = machine->CalcWin(machine->CombinationAt(0), machine->lines);
  EXPECT_EQ(r.pay, 81);
  EXPECT_EQ(r.payMult, std::numeric_limits<std::int32_t>::max());
  const ComboTally tally = machine->CalcWinAllCombinations();
  EXPECT_EQ(tally.wins, 1);
  EXPECT_TRUE(tally.sumLinePay == std::numeric_limits<std::int32_t>::max());
}
