/*
 * Exercises WinController on small still windows: line wins, scatter wins, jackpots, their totals
 * and the reset. Each test fills a WindowRig, sets the machine's fields and adds its lines before
 * it asks the rig for a controller, because the controller is given the machine, reels and lines
 * as they stand then. SearchWinSymbols evaluates lines and scatters, and the coin, spin and
 * multiplier getters are read after it. Windows are written row by row from the top, while Show
 * and Tile take the reel first and then the row.
 */
#include <gtest/gtest.h>

#include "WindowRig.h"
#include "slot/win/WinDataText.h"

namespace Zelto {
namespace {

// Leaves payMult and freeSpinsMult at the defaults of ScatterPay; tests about multipliers set them
// on the returned row.
ScatterPay Scatters(std::int32_t count, std::int32_t pay, std::int32_t freeSpins = 0) {
  ScatterPay row;
  row.scattersCount = count;
  row.pay = pay;
  row.freeSpins = freeSpins;
  return row;
}

// scattersInView may not exceed the six spots listed in the test, and pay is compared only when
// pays is true.
struct ScatterCase {
  const char* name;
  std::int32_t scattersInView;
  bool pays;
  std::int32_t pay;
};

class ScatterCount : public testing::TestWithParam<ScatterCase> {};

// Rows for 3, 4 and 5 scatters; the scatters lie off every line and several share a reel.
TEST_P(ScatterCount, PaysTheExactCountOnly) {
  const ScatterCase& c = GetParam();
  WindowRig rig({{A, B, C, A, B}, {B, C, A, B, C}, {C, A, B, C, A}});
  rig.machine.useScatter = true;
  rig.machine.scatter_id = S;
  rig.machine.scatterPayTable = {Scatters(3, 5, 1), Scatters(4, 10, 2), Scatters(5, 50, 3)};
  // Pairs of reel and row. Three scatters use the first three spots and so touch just reels 0 and
  // 2, yet they must pay as three: tiles are counted, not reels. The first two spots must stay (0,
  // 0) and (0, 2), since the final checks look for these tiles at the head of the result.
  const std::vector<std::pair<std::size_t, std::size_t>> spots{{0, 0}, {0, 2}, {2, 1}, {3, 0}, {4, 2}, {4, 1}};
  for (std::int32_t k = 0; k < c.scattersInView; ++k) rig.Show(spots[k].first, spots[k].second, S);
  // The line is unselected and the pay table is empty, so a win can come only from the scatters.
  rig.AddStraightLine(1, false);

  WinController wc = rig.Controller({});
  wc.SearchWinSymbols();
  // lineWin and jackPot start at values the call must overwrite, which shows that HasAnyWinn
  // writes its outputs even when there is no such win.
  bool lineWin = true, scatterWin = false;
  JackPotType jackPot = JackPotType::Mega;
  EXPECT_EQ(wc.HasAnyWinn(lineWin, scatterWin, jackPot), c.pays);
  EXPECT_FALSE(lineWin);
  EXPECT_EQ(scatterWin, c.pays);
  EXPECT_EQ(jackPot, JackPotType::None);
  EXPECT_EQ(wc.HasScatterWin(), c.pays);
  ASSERT_TRUE(wc.scatterWinSymbols);
  // A count without its own row pays nothing: six scatters do not fall back to the row for five.
  // The collection then exists but is empty.
  if (!c.pays) {
    EXPECT_TRUE(wc.scatterWinSymbols->empty());
    return;
  }
  EXPECT_EQ(wc.GetWinCoins(), c.pay);
  ASSERT_EQ(wc.scatterWinSymbols->size(), static_cast<std::size_t>(c.scattersInView));
  EXPECT_EQ(wc.scatterWin->Symbols().size(), static_cast<std::size_t>(c.scattersInView));
  // Reels left to right, each reel's rows in order.
  EXPECT_EQ((*wc.scatterWinSymbols)[0].get(), rig.Tile(0, 0));
  EXPECT_EQ((*wc.scatterWinSymbols)[1].get(), rig.Tile(0, 2));
}

INSTANTIATE_TEST_SUITE_P(Counts, ScatterCount,
                         testing::Values(ScatterCase{"Two", 2, false, 0}, ScatterCase{"Three", 3, true, 5},
                                         ScatterCase{"Four", 4, true, 10}, ScatterCase{"Five", 5, true, 50},
                                         ScatterCase{"Six", 6, false, 0}),
                         [](const testing::TestParamInfo<ScatterCase>& param) {
                           // GoogleTest builds the test's name from this text, so it must be
                           // unique within the suite and hold no spaces or punctuation.
                           return std::string(param.param.name);
                         });

// Three scatters match both rows for 3, and the later one gives the pay of 7 instead of 5. Rows
// with a count of zero or less do not match, even when they are the only ones in the table.
TEST(Scatters, TheLastRowOfTheCountWinsAndDisabledRowsNeverPay) {
  WindowRig rig({{S, S, S}});
  rig.machine.useScatter = true;
  rig.machine.scatter_id = S;
  rig.machine.scatterPayTable = {Scatters(3, 5), Scatters(3, 7), Scatters(0, 100)};
  WinController wc = rig.Controller({});
  wc.SearchWinSymbols();
  ASSERT_TRUE(wc.scatterWin);
  EXPECT_EQ(wc.scatterWin->Pay(), 7);

  rig.machine.scatterPayTable = {Scatters(0, 100), Scatters(-3, 100)};
  // A second controller is built after the table has changed, so the check does not depend on
  // whether the first one would notice the edit.
  WinController disabled = rig.Controller({});
  disabled.SearchWinSymbols();
  EXPECT_FALSE(disabled.scatterWin);
}

// useScatter is not set here. Three scatters and a matching row then still give no scatterWin, and
// the search leaves a collection that is present but empty.
TEST(Scatters, CollectedButNeverPaidWithScattersOff) {
  WindowRig rig({{S, S, S}});
  rig.machine.scatter_id = S;
  rig.machine.scatterPayTable = {Scatters(3, 5)};
  WinController wc = rig.Controller({});
  wc.SearchWinSymbols();
  EXPECT_FALSE(wc.scatterWin);
  ASSERT_TRUE(wc.scatterWinSymbols);
  EXPECT_TRUE(wc.scatterWinSymbols->empty());
}

// Both rows of the window would match the same pay row, so selection is the only difference. Five
// coins, not ten, show that the second line adds nothing.
TEST(WinController, UnselectedLinesNeverWin) {
  WindowRig rig({{A, A, A}, {A, A, A}});
  TestLine& selected = rig.AddStraightLine(0);
  TestLine& unselected = rig.AddStraightLine(1, false);
  WinController wc = rig.Controller({Row({A, A, A}, 5)});
  wc.SearchWinSymbols();
  EXPECT_TRUE(selected.IsWinningLine());
  EXPECT_FALSE(unselected.IsWinningLine());
  EXPECT_EQ(wc.GetWinLinesCount(), 1);
  EXPECT_EQ(wc.GetWinCoins(), 5);
}

// Three lines and the scatters win together. Coins add up to 35 and free spins to 6. The pay
// multiplier is 2 x 3 = 6, as the -4 of row C and the 1 of the scatter leave it unchanged. The
// coin total stays 35, so GetWinCoins does not apply that multiplier itself.
TEST(WinController, TotalsSumPaysAndMultiplyTheMultipliers) {
  WindowRig rig({{A, A, A}, {B, B, B}, {C, C, C}, {S, S, S}});
  rig.machine.useScatter = true;
  rig.machine.scatter_id = S;
  ScatterPay scatter = Scatters(3, 4, 1);
  scatter.payMult = 1;
  scatter.freeSpinsMult = 1;
  rig.machine.scatterPayTable = {scatter};
  auto rowA = Row({A, A, A}, 10, 2);
  rowA->payMult = 2;
  rowA->freeSpinsMult = 0;
  auto rowB = Row({B, B, B}, 20, 3);
  rowB->payMult = 3;
  rowB->freeSpinsMult = 1;
  auto rowC = Row({C, C, C}, 1, 0);
  rowC->payMult = -4;  // below 2: does not multiply
  rowC->freeSpinsMult = 3;
  for (std::size_t row = 0; row < 3; ++row) rig.AddStraightLine(row);

  WinController wc = rig.Controller({rowA, rowB, rowC});
  wc.SearchWinSymbols();
  EXPECT_EQ(wc.GetWinLinesCount(), 3);
  EXPECT_EQ(wc.GetWinCoins(), 10 + 20 + 1 + 4);
  EXPECT_EQ(wc.GetWinSpins(), 2 + 3 + 0 + 1);
  EXPECT_EQ(wc.GetPayMultiplier(), 6);
  EXPECT_EQ(wc.GetFreeSpinsMultiplier(), 3);  // 0 counts as 1
}

// A plain product of 0 and 1 would be 0 and would wipe out the free spins; a factor below 2 is
// left out, so the result is 1.
TEST(WinController, FreeSpinMultipliersOfZeroAndOneGiveOne) {
  WindowRig rig({{A, A, A}, {B, B, B}});
  auto rowA = Row({A, A, A}, 1, 1);
  rowA->freeSpinsMult = 0;
  auto rowB = Row({B, B, B}, 1, 1);
  rowB->freeSpinsMult = 1;
  rig.AddStraightLine(0);
  rig.AddStraightLine(1);
  WinController wc = rig.Controller({rowA, rowB});
  wc.SearchWinSymbols();
  EXPECT_EQ(wc.GetFreeSpinsMultiplier(), 1);
  EXPECT_EQ(wc.GetPayMultiplier(), 1);
}

TEST(WinController, ScatterMultipliersBelowTwoCountAsOne) {
  WindowRig rig({{S, S, S}});
  rig.machine.useScatter = true;
  rig.machine.scatter_id = S;
  ScatterPay scatter = Scatters(3, 4, 1);
  scatter.payMult = 0;
  scatter.freeSpinsMult = 0;
  rig.machine.scatterPayTable = {scatter};
  WinController wc = rig.Controller({});
  wc.SearchWinSymbols();
  EXPECT_EQ(wc.GetPayMultiplier(), 1);
  EXPECT_EQ(wc.GetFreeSpinsMultiplier(), 1);
  // The same scatter row with factors of 2 or more: with no line wins to multiply with, they come
  // through unchanged as 5 and 2.
  rig.machine.scatterPayTable[0].payMult = 5;
  rig.machine.scatterPayTable[0].freeSpinsMult = 2;
  WinController doubled = rig.Controller({});
  doubled.SearchWinSymbols();
  EXPECT_EQ(doubled.GetPayMultiplier(), 5);
  EXPECT_EQ(doubled.GetFreeSpinsMultiplier(), 2);
}

// A 3 x 5 window of fifteen positions, given row by row.
struct JackPotCase {
  const char* name;
  std::vector<std::vector<std::int32_t>> window;
  std::int32_t jpSymbol;
  JackPotType expected;
  std::int32_t winningSymbol;  // -1: no jackpot tiles
};

// jpSymbol is -1 when any symbol may win the jackpot; otherwise only the tiles of that symbol are
// counted.
class JackPot : public testing::TestWithParam<JackPotCase> {};

TEST_P(JackPot, MostFrequentSymbolAnywhereInTheWindow) {
  const JackPotCase& c = GetParam();
  WindowRig rig(c.window);
  // All three levels are on and keep the machine's default counts, so the cases below also pin
  // down those defaults.
  rig.machine.useMiniJacPot = rig.machine.useMaxiJacPot = rig.machine.useMegaJacPot = true;
  rig.machine.jp_symbol_id = c.jpSymbol;
  WinController wc = rig.Controller({});
  wc.SearchWinSymbols();
  bool lineWin = false, scatterWin = false;
  JackPotType type = JackPotType::None;
  EXPECT_EQ(wc.HasAnyWinn(lineWin, scatterWin, type), c.expected != JackPotType::None);
  EXPECT_EQ(type, c.expected);
  // Without a jackpot the collection stays unset, unlike the scatter collection, which is present
  // but empty after a search.
  if (c.winningSymbol < 0) {
    EXPECT_FALSE(wc.jackPotWinSymbols);
    return;
  }
  ASSERT_TRUE(wc.jackPotWinSymbols);
  std::size_t expectedTiles = 0;
  for (const auto& row : c.window)
    expectedTiles += static_cast<std::size_t>(std::count(row.begin(), row.end(), c.winningSymbol));
  EXPECT_EQ(wc.jackPotWinSymbols->size(), expectedTiles);
  for (const auto& tile : *wc.jackPotWinSymbols) EXPECT_EQ(tile->iconID, c.winningSymbol);
}

// Six equal tiles hit nothing, seven or eight hit Mini, nine Maxi and ten Mega. In the tie B and C
// have seven tiles each. With B chosen, its seven tiles win Mini although A has eight; with C
// chosen and absent, ten A tiles win nothing.
INSTANTIATE_TEST_SUITE_P(
    Windows, JackPot,
    testing::Values(
        JackPotCase{"EightIsMini", {{A, A, A, A, A}, {A, A, A, B, C}, {B, C, B, C, X}}, -1, JackPotType::Mini, A},
        JackPotCase{"NineIsMaxi", {{A, A, A, A, A}, {A, A, A, A, C}, {B, C, B, C, X}}, -1, JackPotType::Maxi, A},
        JackPotCase{"TenIsMega", {{A, A, A, A, A}, {A, A, A, A, A}, {B, C, B, C, X}}, -1, JackPotType::Mega, A},
        JackPotCase{"SixIsNothing", {{A, A, A, A, A}, {A, B, B, B, C}, {C, C, X, X, X}}, -1, JackPotType::None, -1},
        // B is met first in the scan (reel 0, top row); C has as many and does not replace it.
        JackPotCase{
            "TieGoesToTheFirstSeen", {{B, C, C, C, B}, {B, C, B, C, B}, {C, B, B, C, X}}, -1, JackPotType::Mini, B},
        JackPotCase{"ChosenSymbolOnly", {{A, A, A, A, A}, {A, A, A, B, B}, {B, B, B, B, B}}, B, JackPotType::Mini, B},
        JackPotCase{
            "ChosenSymbolAbsent", {{A, A, A, A, A}, {A, A, A, A, A}, {B, B, B, B, B}}, C, JackPotType::None, -1}),
    [](const testing::TestParamInfo<JackPotCase>& param) { return std::string(param.param.name); });

// GetJackPotWin is called without a search before it, so it scans the window by itself. Ten A
// tiles would reach Mega, but the highest level that is in use with a positive count is Mini.
TEST(JackPot, OnlyLevelsInUseAndWithAPositiveCountAreHit) {
  WindowRig rig({{A, A, A, A, A}, {A, A, A, A, A}, {B, C, B, C, X}});
  rig.machine.useMiniJacPot = true;
  WinController miniOnly = rig.Controller({});
  EXPECT_EQ(miniOnly.GetJackPotWin(), JackPotType::Mini);

  rig.machine.useMegaJacPot = true;
  rig.machine.megaJackPotCount = 0;  // disabled level (below the validated minimum)
  WinController megaDisabled = rig.Controller({});
  EXPECT_EQ(megaDisabled.GetJackPotWin(), JackPotType::Mini);

  WinController off = rig.Controller({});
  off.useMiniJackPot = off.useMegaJackPot = false;
  // Plants a one-tile result to show that the call leaves an earlier collection alone when every
  // level is off.
  off.jackPotWinSymbols.emplace(1, Ref<SlotSymbol>(rig.Tile(0, 0)));
  EXPECT_EQ(off.GetJackPotWin(), JackPotType::None);
  ASSERT_TRUE(off.jackPotWinSymbols);  // untouched when no jackpot is in use
  EXPECT_EQ(off.jackPotWinSymbols->size(), 1u);
}

// Lines are added for rows 1, 2 and 0, so B fires before A although A comes first in the pay
// table. The line on row 2 wins too, but its pay row has no handler and adds nothing to the list.
TEST(WinController, LineEventsFireForWinningLinesInLineOrder) {
  WindowRig rig({{A, A, A}, {B, B, B}, {C, C, C}});
  std::vector<std::string> fired;
  auto rowA = Row({A, A, A}, 1);
  rowA->LineEvent.Add([&fired] { fired.push_back("A"); });
  auto rowB = Row({B, B, B}, 1);
  rowB->LineEvent.Add([&fired] { fired.push_back("B"); });
  rig.AddStraightLine(1);
  rig.AddStraightLine(2);  // wins a row without a hook
  rig.AddStraightLine(0);
  WinController wc = rig.Controller({rowA, rowB, Row({C, C, C}, 1)});
  wc.SearchWinSymbols();
  wc.StartLineEvents();
  EXPECT_EQ(fired, (std::vector<std::string>{"B", "A"}));
}

// The window gives a line win, a scatter win and a Mini jackpot at once, so that the reset has
// something to clear in each of them. The line's winning state lives in the line object, outside
// the controller, and must be cleared as well.
TEST(WinController, ResetClearsEveryResult) {
  WindowRig rig({{S, S, S}, {A, A, A}});
  rig.machine.useScatter = true;
  rig.machine.scatter_id = S;
  rig.machine.scatterPayTable = {Scatters(3, 2)};
  rig.machine.useMiniJacPot = true;
  rig.machine.miniJackPotCount = 3;  // below the validated minimum, to hit it in a small window
  TestLine& line = rig.AddStraightLine(1);
  WinController wc = rig.Controller({Row({A, A, A}, 5)});
  wc.SearchWinSymbols();
  bool lineWin = false, scatterWin = false;
  JackPotType type = JackPotType::None;
  ASSERT_TRUE(wc.HasAnyWinn(lineWin, scatterWin, type));
  EXPECT_TRUE(lineWin && scatterWin);
  EXPECT_EQ(type, JackPotType::Mini);

  wc.ResetLineWinning();
  EXPECT_FALSE(line.IsWinningLine());
  EXPECT_FALSE(wc.scatterWin);
  EXPECT_FALSE(wc.scatterWinSymbols);
  EXPECT_FALSE(wc.jackPotWinSymbols);
  EXPECT_EQ(wc.GetWinCoins(), 0);
  EXPECT_EQ(wc.GetWinLinesCount(), 0);
}

// The total falls from 5 to 0 without a new search, so it is worked out from the living lines at
// each call. The last two calls have no expectation: they must simply get past the destroyed line.
// The reference to the line must not be used after the destruction.
TEST(WinController, ADestroyedLineIsSkipped) {
  WindowRig rig({{A, A, A}});
  TestLine& line = rig.AddStraightLine(0);
  WinController wc = rig.Controller({Row({A, A, A}, 5)});
  wc.SearchWinSymbols();
  ASSERT_EQ(wc.GetWinCoins(), 5);
  DestroyImmediate(line.gameObject());
  EXPECT_EQ(wc.GetWinCoins(), 0);
  wc.SearchWinSymbols();
  wc.ResetLineWinning();
}

// The constructor takes free spins before pay, while the text lists pay first: 3 and 20 appear as
// 20 and 3.
TEST(WinDataText, ListsPaysAndMultipliers) {
  const WinData win({}, 3, 20, 1, 2, SlotEvent());
  EXPECT_EQ(ToString(win), "Pay: 20 ; FreeSpin: 3 ; PayMult: 1 ; FreeSpinsMult: 2");
}

}  // namespace
}  // namespace Zelto
