/*
 * Loads the real machine files and checks them against a table of expected layouts, so an edit to
 * an asset that changes its reels or lines is caught here. A second test looks at what two special
 * machines need: a pay row that starts the fortune wheel, and all three jackpots switched on.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/resources/Resources.h"
#include "slot/config/MachineFile.h"

namespace Zelto {
namespace {

struct MachineShape {
  const char* file;
  std::vector<std::int32_t> rows;  // per reel
  // Counts only the lines written in the file. A machine that creates all possible lines has 0
  // here and allLines set, as Slot_3X5All does.
  std::size_t authoredLines;
  bool allLines;
};

// The layouts the machines' names promise.
const MachineShape kMachines[] = {
    {"Slot_3X3", {3, 3, 3}, 5, false},
    {"Slot_3X3_Bonusgame", {3, 3, 3}, 5, false},
    {"Slot_3X5", {3, 3, 3, 3, 3}, 20, false},
    {"Slot_3X5All", {3, 3, 3, 3, 3}, 0, true},
    {"Slot_3X5Jackpot", {3, 3, 3, 3, 3}, 20, false},
    {"Slot_4X5", {4, 4, 4, 4, 4}, 30, false},
    {"Slot_12321", {1, 2, 3, 2, 1}, 12, false},
};

TEST(MachineAssets, EverySlotSceneHasAMachineFileThatLoadsWithTheLayoutOfItsName) {
  Resources::SetRoots({SLOTS_ASSETS_DIR});
  for (const auto& shape : kMachines) {
    SCOPED_TRACE(shape.file);
    auto result = LoadMachineFile(std::string("machines/") + shape.file + ".json");
    // FAIL leaves the whole test, so the machines after a file that does not load are not checked
    // in that run.
    if (!result) FAIL() << result.Error().ToString();
    const auto& config = *result;
    std::vector<std::int32_t> rows;
    for (const auto& reel : config.reels) rows.push_back(reel.rows);
    EXPECT_EQ(rows, shape.rows);
    EXPECT_EQ(config.lines.size(), shape.authoredLines);
    EXPECT_EQ(config.createAllPossibleLines, shape.allLines);
    std::set<std::vector<std::int32_t>> distinct;
    // insert reports false for a row pattern already in the set, so two lines with the same path
    // fail even if their numbers differ.
    for (const auto& line : config.lines) EXPECT_TRUE(distinct.insert(line.rows).second) << "line " << line.number;
    EXPECT_FALSE(config.payTable.empty());
    // Symbols are named from the art kit, so the scene can find their pictures.
    for (const auto& icon : config.slotIcons) EXPECT_FALSE(icon.iconName.empty());
  }
}

TEST(MachineAssets, TheBonusMachineBindsARowToTheFortuneWheelAndTheJackpotMachineUsesAllThree) {
  Resources::SetRoots({SLOTS_ASSETS_DIR});
  // Value() is taken without a check, so this relies on the file loading, which the test above
  // reports in detail.
  const auto bonus = LoadMachineFile("machines/Slot_3X3_Bonusgame.json").Value();
  bool wheel = false;
  for (const auto& row : bonus.payTable) {
    // Once true, wheel stays true; one row with the handler is enough, wherever it stands in the
    // pay table.
    for (const auto& handler : row->LineEvent.handlers) wheel = wheel || handler == "StartFortuneWheel";
  }
  EXPECT_TRUE(wheel);
  const auto jackpot = LoadMachineFile("machines/Slot_3X5Jackpot.json").Value();
  EXPECT_TRUE(jackpot.useMiniJacPot && jackpot.useMaxiJacPot && jackpot.useMegaJacPot);
}

}  // namespace
}  // namespace Zelto
