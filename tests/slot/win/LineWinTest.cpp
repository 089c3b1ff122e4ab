/*
 * Checks how a line on a window of tiles finds the pay row it wins and what it records about that
 * win. GetPayLineWin compares a single row with the tiles under the line's ray casters and returns
 * a record or nothing; FindWin goes through a whole table and keeps its choice in the line, where
 * IsWinningLine, WonCoins and WonSpins report it. Wild symbols get no special treatment in the
 * matching itself, so the wild tests first expand the machine's table with BuildPayTableFull.
 */
#include <gtest/gtest.h>

#include "WindowRig.h"
#include "slot/reels/CountingAllocator.h"
#include "slot/win/PayTableFull.h"

namespace Zelto {
namespace {

// Yields raw pointers so that tests compare the identity of tiles: several tiles of a window show
// the same symbol, and only the pointer tells which reel one belongs to.
std::vector<SlotSymbol*> Tiles(const WinData& win) {
  std::vector<SlotSymbol*> tiles;
  for (const auto& tile : win.Symbols()) tiles.push_back(tile.get());
  return tiles;
}

// Entries of _ accept whatever is shown and add no tile to the record, so {A, _, A, _, B} lists
// the tiles of reels 0, 2 and 4 only.
TEST(GetPayLineWin, NamedPositionsMustMatchAndAreListedInReelOrder) {
  WindowRig rig({{A, A, A, A, B}});
  TestLine& line = rig.AddStraightLine(0);
  const PayLine row({A, A, A, _, _}, 5, 1);

  const auto win = line.GetPayLineWin(&row);
  ASSERT_TRUE(win);
  EXPECT_EQ(Tiles(*win), (std::vector<SlotSymbol*>{rig.Tile(0, 0), rig.Tile(1, 0), rig.Tile(2, 0)}));
  EXPECT_EQ(win->Pay(), 5);
  EXPECT_EQ(win->FreeSpins(), 1);

  const PayLine skipping({A, _, A, _, B}, 3, 0);
  const auto spread = line.GetPayLineWin(&skipping);
  ASSERT_TRUE(spread);
  EXPECT_EQ(Tiles(*spread), (std::vector<SlotSymbol*>{rig.Tile(0, 0), rig.Tile(2, 0), rig.Tile(4, 0)}));
}

// The three-reel row names exactly the first three tiles, A A B, yet fails because its length
// differs from the line's five positions. A row of nothing but _ does win, with an empty tile
// list, so an empty list does not mean that there is no win.
TEST(GetPayLineWin, NoneForMismatchMissingRowOrOtherLength) {
  WindowRig rig({{A, A, B, A, A}});
  TestLine& line = rig.AddStraightLine(0);
  const PayLine mismatch({A, A, A, _, _}, 5, 0);
  const PayLine threeReels({A, A, B}, 5, 0);
  const PayLine anything({_, _, _, _, _}, 1, 0);
  EXPECT_FALSE(line.GetPayLineWin(&mismatch));
  EXPECT_FALSE(line.GetPayLineWin(&threeReels));
  EXPECT_FALSE(line.GetPayLineWin(nullptr));
  const auto any = line.GetPayLineWin(&anything);
  ASSERT_TRUE(any);
  EXPECT_TRUE(any->Symbols().empty());
}

// The positions {0, 1, 0} pick row 0, row 1 and row 0 on the three reels, which all show A. After
// the middle tile changes the same row fails, so tiles must be read anew on each call.
TEST(GetPayLineWin, FollowsTheLinesPositionsAndTheTilesOnThem) {
  WindowRig rig({{A, B, A}, {B, A, B}, {C, C, C}});
  TestLine& vee = rig.AddLine({0, 1, 0});
  const PayLine row({A, A, A}, 4, 0);
  EXPECT_TRUE(vee.GetPayLineWin(&row));
  rig.Show(1, 1, C);  // the tile under the middle position changes
  EXPECT_FALSE(vee.GetPayLineWin(&row));
}

TEST(GetPayLineWin, AReelWithoutAPositionOnlyAcceptsAnySymbol) {
  WindowRig rig({{A, A, A}});
  TestLine& line = rig.AddStraightLine(0);
  // The list of casters keeps its length of three, so the rows below are decided by the empty
  // position and not by a length mismatch.
  line.rayCasters[2] = Ref<RayCaster>();
  const PayLine two({A, A, _}, 2, 0);
  const PayLine three({A, A, A}, 9, 0);
  EXPECT_TRUE(line.GetPayLineWin(&two));
  EXPECT_FALSE(line.GetPayLineWin(&three));
}

struct ChoiceCase {
  const char* name;
  std::vector<std::shared_ptr<PayLine>> table;
  std::int32_t pay, freeSpins;
};

class FindWinChoice : public testing::TestWithParam<ChoiceCase> {};

// Each matching row is compared only with the current choice, so the order of the table matters.
// From 100 coins and 0 spins, a row of 10 and 5 takes over through its spins; a row of 50 and 0
// then replaces that through its pay, although 100 came earlier.
TEST_P(FindWinChoice, LaterRowsReplaceOnlyWithMorePayOrMoreFreeSpins) {
  WindowRig rig({{A, A, A, A, B}});
  TestLine& line = rig.AddStraightLine(0);
  line.FindWin(GetParam().table);
  ASSERT_TRUE(line.IsWinningLine());
  EXPECT_EQ(line.WonCoins(), GetParam().pay);
  EXPECT_EQ(line.WonSpins(), GetParam().freeSpins);
  EXPECT_EQ(line.win->Pay(), GetParam().pay);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, FindWinChoice,
    testing::Values(
        ChoiceCase{"HigherPayReplaces", {Row({A, A, A, _, _}, 5), Row({A, A, A, A, _}, 20)}, 20, 0},
        ChoiceCase{"LowerLaterRowDoesNotReplace", {Row({A, A, A, A, _}, 20), Row({A, A, A, _, _}, 5)}, 20, 0},
        ChoiceCase{
            "MoreFreeSpinsReplaceARicherRow", {Row({A, A, A, _, _}, 100, 0), Row({A, A, _, _, _}, 10, 5)}, 10, 5},
        ChoiceCase{"AndAHigherPayReplacesAgain",
                   {Row({A, A, A, _, _}, 100, 0), Row({A, A, _, _, _}, 10, 5), Row({A, _, _, _, _}, 50, 0)},
                   50,
                   0},
        ChoiceCase{"NonMatchingRowsAreSkipped", {Row({B, B, B, _, _}, 500), Row({A, _, _, _, _}, 1)}, 1, 0}),
    [](const testing::TestParamInfo<ChoiceCase>& param) { return std::string(param.param.name); });

// Both rows match and pay 5. Three tiles in the record identify the first row, as {A, _, _} would
// list one.
TEST(FindWin, EqualRowsKeepTheEarlierRecord) {
  WindowRig rig({{A, A, A}});
  TestLine& line = rig.AddStraightLine(0);
  line.FindWin({Row({A, A, A}, 5), Row({A, _, _}, 5)});
  ASSERT_TRUE(line.win);
  EXPECT_EQ(line.win->Symbols().size(), 3u);
}

// The line is reused between spins, so a search without a match, or with an empty table, must not
// leave the old win behind.
TEST(FindWin, NoMatchClearsThePreviousWin) {
  WindowRig rig({{A, A, A}});
  TestLine& line = rig.AddStraightLine(0);
  line.FindWin({Row({A, A, A}, 5)});
  ASSERT_TRUE(line.IsWinningLine());
  line.FindWin({Row({B, B, B}, 5)});
  EXPECT_FALSE(line.IsWinningLine());
  EXPECT_EQ(line.WonCoins(), 0);
  EXPECT_EQ(line.WonSpins(), 0);
  line.FindWin({});
  EXPECT_FALSE(line.IsWinningLine());
}

// Row [A, A, A] on three reels with the wild W substituting A: the window pays only through a
// variant of the full pay table.
struct WildWindowCase {
  std::vector<std::int32_t> window;
  bool wildInFirstPosition;
  bool pays;
};

// Without wildInFirstPosition the first entry stays A, so W A A pays nothing. With it, W W A pays,
// but W W W does not, because no variant consists of wilds alone.
TEST(FindWin, WildsPayOnlyThroughTheVariants) {
  const std::vector<WildWindowCase> cases{
      {{W, A, A}, false, false}, {{A, W, A}, false, true}, {{A, W, W}, false, true}, {{A, A, A}, false, true},
      {{W, A, A}, true, true},   {{W, W, A}, true, true},  {{W, W, W}, true, false}, {{A, B, W}, true, false},
  };
  for (const WildWindowCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.window) + (c.wildInFirstPosition ? " wild first" : ""));
    WindowRig rig({c.window});
    rig.machine.useWild = true;
    rig.machine.wild_id = W;
    rig.machine.useWildInFirstPosition = c.wildInFirstPosition;
    rig.machine.payTable = {Row({A, A, A}, 8)};
    TestLine& line = rig.AddStraightLine(0);
    // The table is built from the machine's settings, so the wild flags and payTable must be set
    // before this call.
    line.FindWin(BuildPayTableFull(rig.machine));
    EXPECT_EQ(line.IsWinningLine(), c.pays);
    if (c.pays) {
      EXPECT_EQ(line.WonCoins(), 8);
    }
  }
}

// No variant of the A row matches three wilds, so the 50 can only come from the row that names the
// wild itself.
TEST(FindWin, ARowNamingTheWildPaysWildsOnTheReels) {
  WindowRig rig({{W, W, W}});
  rig.machine.useWild = true;
  rig.machine.wild_id = W;
  rig.machine.useWildInFirstPosition = true;
  rig.machine.payTable = {Row({A, A, A}, 8), Row({W, W, W}, 50)};
  TestLine& line = rig.AddStraightLine(0);
  line.FindWin(BuildPayTableFull(rig.machine));
  EXPECT_EQ(line.WonCoins(), 50);
}

// The payout tools evaluate lines millions of times: choosing a row reads each position once and
// allocates nothing of its own; only the paying row's record is built.
TEST(FindWin, ReadsEachPositionOnceAndAllocatesNothingOfItsOwn) {
  WindowRig rig({{A, B, C, A, B}});
  TestLine& line = rig.AddStraightLine(0);
  std::vector<std::shared_ptr<PayLine>> table;
  // Each of the 40 rows already fails at the first reel, which shows A and not C, so the search
  // builds no record whose allocations would be counted.
  for (std::int32_t k = 0; k < 40; ++k) table.push_back(Row({C, C, k % 2 == 0 ? A : B, _, _}, k + 1));
  line.FindWin(table);  // sizes the reused tile buffer
  ASSERT_FALSE(line.IsWinningLine());

  const PayLine miss({A, C, _, _, _}, 1, 0);
  long pointQueries = 0;
  {
    CountAllocations count;
    // Measures what one query of every position allocates by itself; this is the allowance for the
    // search below.
    for (const auto& caster : line.rayCasters) ASSERT_NE(caster->GetSymbol(), nullptr);
    pointQueries = CountedAllocations();
  }
  // A new count, which runs on to the end of the test: the last expectation therefore adds two
  // single queries to the total of the search.
  CountAllocations count;
  line.FindWin(table);
  EXPECT_EQ(CountedAllocations(), pointQueries);
  // One row alone reads its named positions up to the first mismatch: here the first two.
  const long perQuery = pointQueries / static_cast<long>(line.rayCasters.size());
  EXPECT_FALSE(line.GetPayLineWin(&miss));
  EXPECT_EQ(CountedAllocations(), pointQueries + 2 * perQuery);
}

}  // namespace
}  // namespace Zelto
