// The game's win controller and the payout calculator's twin, on the same random windows of
// every shipped machine, must credit the same coins and free spins: the figures the tool
// reports are only worth something if they are the game's.
#include <cstdint>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/resources/Resources.h"
#include "slot/config/MachineFile.h"
#include "slot/payout/PayoutMachine.h"
#include "slot/win/WindowRig.h"

namespace Zelto {
namespace {

struct MachineDraw {
  const char* machine;
  // The windows drawn. The game reads each line's tiles through its ray casters for every row of
  // the full pay table, which makes the machines with many lines and wild rows slow to evaluate
  // in a sanitized build; the counts keep each machine to a few seconds there.
  int windows;
};

void PrintTo(const MachineDraw& draw, std::ostream* out) { *out << draw.machine; }

std::string WindowText(const VirtualWindow& window) {
  std::string text;
  for (std::int32_t reel = 0; reel < window.ReelsCount(); ++reel) {
    text += reel == 0 ? "[" : " [";
    for (std::int32_t row = 0; row < window.Rows(reel); ++row) {
      text += (row == 0 ? "" : " ") + std::to_string(window.ID(reel, row));
    }
    text += "]";
  }
  return text;
}

class GameAgreement : public ::testing::TestWithParam<MachineDraw> {};

TEST_P(GameAgreement, BothCreditTheSameCoinsAndFreeSpinsOnRandomWindows) {
  Resources::SetRoots({SLOTS_ASSETS_DIR});
  const MachineDraw& draw = GetParam();
  const auto config = LoadMachineFile(std::string("machines/") + draw.machine + ".json");
  ASSERT_TRUE(config) << config.Error().ToString();
  auto created = PayoutMachine::Create(*config);
  ASSERT_TRUE(created) << created.Error().ToString();
  PayoutMachine& calculator = **created;

  // The game's window under ray casters, with the calculator's lines (which for a machine of
  // every possible line are the ones the game's lines controller generates), all selected: the
  // calculator evaluates every line.
  std::vector<std::int32_t> rows;
  for (std::int32_t reel = 0; reel < calculator.ReelsCount(); ++reel) rows.push_back(calculator.Rows(reel));
  WindowRig rig(rows, calculator.IconsCount());
  for (const std::vector<std::int32_t>& line : calculator.lineRows) rig.AddLineRows(line);
  WinController game(calculator.config, calculator.payTableFull, rig.reels, rig.lines);

  std::mt19937_64 random(std::hash<std::string>{}(draw.machine));
  std::uniform_int_distribution<std::int64_t> pick(0, calculator.CombinationsCount() - 1);
  int paidWindows = 0;
  for (int i = 0; i < draw.windows; ++i) {
    const CalcWinResult calc = calculator.CalcWin(calculator.CombinationAt(pick(random)), calculator.lines);
    for (std::int32_t reel = 0; reel < calculator.ReelsCount(); ++reel) {
      for (std::int32_t row = 0; row < calculator.Rows(reel); ++row) {
        rig.Show(static_cast<std::size_t>(reel), static_cast<std::size_t>(row), calculator.window.ID(reel, row));
      }
    }
    game.ResetLineWinning();
    game.SearchWinSymbols();

    const std::int64_t multiplier = game.GetPayMultiplier();
    const std::int64_t scatterCoins = game.scatterWin ? game.scatterWin->pay : 0;
    // Where the rules part: the game multiplies a scatter's coins by the spin's multiplier with
    // the lines' coins, the calculator pays the scatter as it stands.
    if (scatterCoins == 0 || multiplier == 1) {
      const std::int64_t gameCoins = game.GetWinCoins() * multiplier;
      const std::int64_t calcCoins = calc.pay * calc.payMult * calc.payMultScat + calc.payScat;
      EXPECT_EQ(gameCoins, calcCoins) << "window " << WindowText(calculator.window);
      if (gameCoins > 0) ++paidWindows;
    }
    // And the game multiplies free spins by the rows' free-spin multipliers, which the
    // calculator leaves out.
    if (game.GetFreeSpinsMultiplier() == 1) {
      EXPECT_EQ(game.GetWinSpins(), calc.freeSpins + calc.freeSpinsScat) << "window " << WindowText(calculator.window);
    }
  }
  EXPECT_GT(paidWindows, 0);  // the windows drawn did test paying outcomes
}

INSTANTIATE_TEST_SUITE_P(SevenMachines, GameAgreement,
                         ::testing::Values(MachineDraw{"Slot_3X3", 600}, MachineDraw{"Slot_3X3_Bonusgame", 400},
                                           MachineDraw{"Slot_3X5", 100}, MachineDraw{"Slot_3X5All", 12},
                                           MachineDraw{"Slot_3X5Jackpot", 70}, MachineDraw{"Slot_4X5", 50},
                                           MachineDraw{"Slot_12321", 150}),
                         [](const ::testing::TestParamInfo<MachineDraw>& param) {
                           return std::string(param.param.machine);
                         });

}  // namespace
}  // namespace Zelto
