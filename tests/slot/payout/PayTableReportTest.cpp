/*
 * Pins the text tables and float figures reported for a pay table, using one small machine whose
 * probabilities can be worked out by hand. The tests go from symbol shares per reel to the
 * probability and payout of single rows, then to the full report with its free-spin sum and wild
 * variants. The last ones cover how symbols are named and how cells are written into a table.
 */
#include <gtest/gtest.h>

#include "PayoutRig.h"
#include "slot/payout/PayTableReport.h"

using namespace Zelto;

namespace {

// A fills two of four stops, B and C one each. These shares of 0.5 and 0.25 are exact in binary,
// so the expected texts need no rounding.
MachineConfig ThreeReelsAABC() {
  const std::vector<std::int32_t> strip{A, A, B, C};
  return MakeMachine(3, {strip, strip, strip}, {{1, 1, 1}});
}
}  // namespace

TEST(PayTableReport, ProbabilityTableShowsEachReelsShares) {
  const auto machine = MakePayout(ThreeReelsAABC());
  const TextTable table = CreatePropabilityTable(*machine);
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(table[0], (std::vector<std::string>{"reel / icon", "s0", "s1", "s2"}));
  for (std::size_t reel = 1; reel <= 3; ++reel) {
    EXPECT_EQ(table[reel], (std::vector<std::string>{"reel #" + std::to_string(reel), "0.5", "0.25", "0.25"}));
  }
}

TEST(PayTableReport, RowProbabilityAndShare) {
  auto config = ThreeReelsAABC();
  const auto machine = MakePayout(config);
  struct Case {
    std::vector<std::int32_t> line;
    float probability;
  };
  // Reel shares multiply and kAny counts as 1: B, C, any gives 0.25 * 0.25 = 0.0625.
  for (const Case& c : std::vector<Case>{{{A, A, A}, 0.125f},
                                         {{A, kAny, kAny}, 0.5f},
                                         {{B, C, kAny}, 0.0625f},
                                         {{A, A}, 0.0f},  // not sized to the reels
                                         {{A, A, A, A}, 0.0f}}) {
    EXPECT_FLOAT_EQ(GetProbability(PayLine(c.line, 2, 0), *machine), c.probability);
  }
  // Probability times pay as a percentage: 0.125 * 2 * 100.
  EXPECT_FLOAT_EQ(GetPayOutProb(PayLine({A, A, A}, 2, 0), *machine), 25.0f);
}

TEST(PayTableReport, SumsWithAndWithoutFreeSpins) {
  auto config = ThreeReelsAABC();
  config.payTable = {Row({A, A, A}, 2, 2)};
  auto machine = MakePayout(config);
  const PayTableReport report = CreatePayTable(*machine);
  ASSERT_EQ(report.table.size(), 2u);
  EXPECT_EQ(report.table[0],
            (std::vector<std::string>{"PayLine / reel", "reel #1", "reel #2", "reel #3", "Payout", "Payout, %"}));
  EXPECT_EQ(report.table[1], (std::vector<std::string>{"Payline #1", "s0", "s0", "s0", "2", "25.000000"}));
  EXPECT_FLOAT_EQ(report.sumPayOut, 25.0f);
  // The row awards 0.125 * 2 = 0.25 free spins per spin, and 25 * 1.25 = 31.25. Free spins won
  // during free spins are not counted; the geometric sum would be 25 / 0.75, about 33.3.
  EXPECT_FLOAT_EQ(report.sumPayoutFreeSpins, 31.25f);
}

TEST(PayTableReport, ReportListsWildVariantsAfterTheirRow) {
  auto config = ThreeReelsAABC();
  config.useWild = true;
  config.wild_id = C;
  config.payTable = {Row({A, A, A}, 2), Row({B, B, B}, 4)};
  auto machine = MakePayout(config);
  const PayTableReport report = CreatePayTable(*machine);
  // [A, A, A] then [A, A, W], [A, W, A], [A, W, W]; the same for B.
  ASSERT_EQ(report.table.size(), 9u);
  // Column 0 holds the row's label, so column 3 is the third reel, where the first variant of A
  // has the wild. Each row takes four table rows, which puts B's own row at index 5.
  EXPECT_EQ(report.table[2][3], "s2");
  EXPECT_EQ(report.table[5][1], "s1");
}

// An emptied name and an id beyond the three icons both read "failed" in a pay row, while the icon
// list falls back to the icon's index, here "1".
TEST(PayTableReport, NamesAndIconNames) {
  auto config = ThreeReelsAABC();
  config.slotIcons[1].iconName.clear();
  const auto machine = MakePayout(config);
  const PayLine row({A, kAny, B}, 1, 0);
  EXPECT_EQ(Names(row, config.slotIcons), (std::vector<std::string>{"s0", "any", "failed"}));
  EXPECT_EQ(ToString(PayLine({A, kAny, 7}, 1, 0), config.slotIcons), "s0;any;failed");
  EXPECT_EQ(GetIconNames(*machine, true), (std::vector<std::string>{"any", "s0", "1", "s2"}));
  EXPECT_EQ(GetIconNames(*machine, false).size(), 3u);
}

// The arguments after the values are the start column and then the row. Writing from column 1
// drops "c", which would fall in column 3 of a three-column table; rows 2 and -1 do not exist, so
// nothing is written.
TEST(PayTableReport, SetRowIgnoresCellsOutsideTheTable) {
  TextTable table(2, std::vector<std::string>(3));
  SetRow(table, std::vector<std::string>{"a", "b", "c"}, 1, 0);
  SetRow(table, std::vector<float>{0.5f}, 0, 1);
  SetRow(table, std::vector<std::string>{"x"}, 0, 2);
  SetRow(table, std::vector<std::string>{"y"}, 0, -1);
  EXPECT_EQ(table[0], (std::vector<std::string>{"", "a", "b"}));
  EXPECT_EQ(table[1], (std::vector<std::string>{"0.5", "", ""}));
}
