/*
 * Checks how pay rows are expanded for wild symbols, from the counter that enumerates combinations
 * up to the full pay table. GetWildLines finds the positions where a wild may stand and yields one
 * variant of the row per combination; BuildPayTableFull places these variants behind each row of
 * the machine's table. The remaining tests cover comparing rows by their entries and recognising
 * rows of three, four or five symbols from the left.
 */
#include <gtest/gtest.h>

#include "WindowRig.h"
#include "slot/config/MachineConfig.h"
#include "slot/win/ComboCounter.h"
#include "slot/win/PayTableFull.h"

namespace Zelto {
namespace {

using Lines = std::vector<std::vector<std::int32_t>>;

// Symbol S is the one that a wild may not replace; the other icons keep their default setting.
SlotControllerConfig WildMachine(bool wildInFirstPosition) {
  SlotControllerConfig machine;
  machine.slotIcons.resize(kSymbolKinds);
  machine.slotIcons[S].useWildSubstitute = false;
  machine.useWild = true;
  machine.wild_id = W;
  machine.useWildInFirstPosition = wildInFirstPosition;
  return machine;
}

// Copies the entries out so that rows compare by content; comparing the shared pointers would
// compare object identity.
Lines LinesOf(const std::vector<std::shared_ptr<PayLine>>& rows) {
  Lines lines;
  for (const auto& row : rows) lines.push_back(row->line);
  return lines;
}

// Each digit runs from 0 to 1 whatever numbers are passed in, here 1, 2 and 4. The starting
// combination of zeros is never handed out, so three digits give 2 x 2 x 2 - 1 = 7 results. Once
// exhausted, the counter stays on its last combination.
TEST(ComboCounter, CountsInBinaryWithTheFirstPositionMostSignificant) {
  ComboCounter counter({1, 2, 4});
  EXPECT_EQ(counter.counterSizes, (std::vector<std::int32_t>{1, 1, 1}));
  Lines seen;
  while (counter.NextCombo()) seen.push_back(counter.combo);
  EXPECT_EQ(seen, (Lines{{0, 0, 1}, {0, 1, 0}, {0, 1, 1}, {1, 0, 0}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}}));
  EXPECT_FALSE(counter.Next());
  EXPECT_EQ(counter.combo, (std::vector<std::int32_t>{1, 1, 1}));

  ComboCounter none({});
  EXPECT_FALSE(none.NextCombo());
}

struct WildCase {
  const char* name;
  std::vector<std::int32_t> row;
  bool wildInFirstPosition;
  std::vector<std::int32_t> positions;
  Lines variants;
};

class WildVariants : public testing::TestWithParam<WildCase> {};

// Variants take over pay, free spins and payMult, but their freeSpinsMult is 1 and not the row's
// 4. Raising a variant's LineEvent must reach the handler added to the original row, which fired
// counts.
TEST_P(WildVariants, FollowTheOdometerAndKeepARealSymbol) {
  const WildCase& c = GetParam();
  const SlotControllerConfig machine = WildMachine(c.wildInFirstPosition);
  PayLine row(c.row, 7, 2);
  row.payMult = 3;
  row.freeSpinsMult = 4;
  int fired = 0;
  row.LineEvent.Add([&fired] { ++fired; });

  const auto variants = row.GetWildLines(&machine);
  EXPECT_EQ(row.useWildInFirstPosition, c.wildInFirstPosition);  // taken from the machine
  EXPECT_EQ(row.GetPositionsForWild(W, &machine), c.positions);
  EXPECT_EQ(LinesOf(variants), c.variants);
  for (const auto& variant : variants) {
    EXPECT_EQ(variant->pay, 7);
    EXPECT_EQ(variant->freeSpins, 2);
    EXPECT_EQ(variant->payMult, 3);
    EXPECT_EQ(variant->freeSpinsMult, 1);
    EXPECT_FALSE(variant->useWildInFirstPosition);
    variant->LineEvent.Raise();
  }
  EXPECT_EQ(fired, static_cast<int>(c.variants.size()));
}

// Each digit of the counter stands for one listed position, and 1 puts a wild there: for positions
// {1, 2}, 01 gives A A W, 10 gives A W A and 11 gives A W W. With position 0 included there are 7
// combinations, of which the last, all wilds, is left out. The first position is the first named
// one, so {_, B, B} keeps the B at index 1.
INSTANTIATE_TEST_SUITE_P(
    Rows, WildVariants,
    testing::Values(
        WildCase{
            "ThreeFromTheLeft", {A, A, A, _, _}, false, {1, 2}, {{A, A, W, _, _}, {A, W, A, _, _}, {A, W, W, _, _}}},
        WildCase{
            "ThreeFromTheLeftWildFirst",
            {A, A, A, _, _},
            true,
            {0, 1, 2},
            {{A, A, W, _, _}, {A, W, A, _, _}, {A, W, W, _, _}, {W, A, A, _, _}, {W, A, W, _, _}, {W, W, A, _, _}}},
        WildCase{"FirstNotSubstitutable", {S, A, A}, false, {1, 2}, {{S, A, W}, {S, W, A}, {S, W, W}}},
        // The bound n - 1 applies although S itself is not among the positions.
        WildCase{"FirstNotSubstitutableWildFirst", {S, A, A}, true, {1, 2}, {{S, A, W}, {S, W, A}}},
        WildCase{"NotSubstitutableInside", {A, S, A}, false, {2}, {{A, S, W}}},
        WildCase{"FirstNamedAfterAny", {_, B, B}, false, {2}, {{_, B, W}}},
        WildCase{"WildsOnly", {W, W, W}, true, {}, {}}, WildCase{"AnyOnly", {_, _, _}, true, {}, {}},
        WildCase{"WildInsideIsKept", {A, W, A}, false, {2}, {{A, W, W}}}),
    [](const testing::TestParamInfo<WildCase>& param) { return std::string(param.param.name); });

// With the wild turned off, the row's useWildInFirstPosition stays false although the machine's is
// true: the setting is not copied when there is nothing to expand.
TEST(WildVariants, NoneWithoutAMachineOrWithWildOff) {
  PayLine row({A, A, A}, 5, 0);
  EXPECT_TRUE(row.GetWildLines(nullptr).empty());
  SlotControllerConfig machine = WildMachine(true);
  machine.useWild = false;
  EXPECT_TRUE(row.GetWildLines(&machine).empty());
  EXPECT_FALSE(row.useWildInFirstPosition);
}

// The first row brings three variants, so the second one lands at index 4. The original rows are
// shared and not copied, which the pointer comparisons check.
TEST(PayTableFull, EachRowFollowedByItsVariantsSharingTheRows) {
  SlotControllerConfig machine = WildMachine(false);
  machine.payTable = {Row({A, A, A}, 5), Row({B, B, _}, 2)};
  const auto full = BuildPayTableFull(machine);
  EXPECT_EQ(LinesOf(full), (Lines{{A, A, A}, {A, A, W}, {A, W, A}, {A, W, W}, {B, B, _}, {B, W, _}}));
  EXPECT_EQ(full[0], machine.payTable[0]);
  EXPECT_EQ(full[4], machine.payTable[1]);

  machine.useWild = false;
  const auto plain = BuildPayTableFull(machine);
  EXPECT_EQ(plain, machine.payTable);  // the same objects, in order
}

// Equality needs the same length and the same entries. A row without entries equals nothing, not
// even itself.
TEST(PayLineCompare, EqualLinesIgnorePays) {
  const PayLine row({A, B, _}, 5, 0);
  const PayLine same({A, B, _}, 99, 9);
  const PayLine shorter({A, B}, 5, 0);
  const PayLine empty({}, 5, 0);
  EXPECT_TRUE(row.IsEqual(&same));
  EXPECT_FALSE(row.IsEqual(&shorter));
  EXPECT_FALSE(row.IsEqual(nullptr));
  EXPECT_FALSE(empty.IsEqual(&empty));

  const std::vector<std::shared_ptr<PayLine>> list{Row({C, C, C}, 1), Row({A, B, _}, 1)};
  EXPECT_TRUE(PayLine::ContainEqualLine(list, &same));
  EXPECT_FALSE(PayLine::ContainEqualLine(list, &shorter));
  EXPECT_FALSE(PayLine::ContainEqualLine(list, nullptr));
  EXPECT_FALSE(PayLine::ContainEqualLine({}, &row));
}

// A row counts for N when its first N entries are named and the next is _ or the row ends there.
// The symbols may differ, as in A B C, and at most one of the three checks holds: five named
// entries are a match of 5 but not of 3 or 4.
TEST(PayLineCompare, PlainRowsOfNFromTheLeft) {
  struct Case {
    std::vector<std::int32_t> line;
    bool match3, match4, match5;
  };
  const std::vector<Case> cases{
      {{A, A, A}, true, false, false},        {{A, B, C, _, _}, true, false, false},
      {{A, B, C, _, A}, true, false, false},  // entries after N are not examined
      {{A, A, A, A, _}, false, true, false},  {{A, A, A, A, A}, false, false, true},
      {{A, _, A, _, _}, false, false, false}, {{A, A}, false, false, false},
  };
  for (const Case& c : cases) {
    const PayLine row(c.line, 1, 0);
    SCOPED_TRACE(testing::PrintToString(c.line));
    EXPECT_EQ(row.IsMatch3(), c.match3);
    EXPECT_EQ(row.IsMatch4(), c.match4);
    EXPECT_EQ(row.IsMatch5(), c.match5);
  }
}

}  // namespace
}  // namespace Zelto
