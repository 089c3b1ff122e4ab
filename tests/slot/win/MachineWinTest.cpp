#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "slot/SlotController.h"
#include "slot/reels/SlotGroupBehavior.h"
#include "slot/support/DrumParts.h"
#include "slot/win/WinController.h"
#include "support/SymbolTile.h"

namespace Zelto {
namespace {

constexpr const char* kTile = "Tests/WinMachineTile";
constexpr std::int32_t A = 0, B = 1, C = 2;
constexpr int kRows = 3;

// A started machine of three drums of tiles with three rows each, and one line per row: the
// evaluation reads what the drums really show under the ray casters.
struct DrumMachine {
  Engine engine;
  SlotController* machine = nullptr;
  std::vector<SlotGroupBehavior*> reels;

  explicit DrumMachine(const std::vector<std::vector<std::int32_t>>& strips) {
    RegisterSymbolTile(kTile);
    machine = &GameObject::Create("Machine").AddComponent<SlotController>();
    machine->slotIcons.resize(3);
    machine->tilePrefab = kTile;
    machine->payTable = {std::make_shared<PayLine>(std::vector<std::int32_t>{A, A, A}, 5, 0),
                         std::make_shared<PayLine>(std::vector<std::int32_t>{B, B, B}, 9, 0)};
    TestDrums::AddRowLines(TestDrums::AddDrums(*machine, strips, kRows, reels));
    engine.Frame();
  }

  void SpinTo(const std::vector<std::int32_t>& stops) {
    int rested = 0;
    for (std::size_t i = 0; i < reels.size(); ++i) {
      reels[i]->NextRotateCylinderEase(EaseAnim::EaseLinear, EaseAnim::EaseLinear, EaseAnim::EaseLinear, 1.0f, 0.0f,
                                       0.2f, 0.2f, 5.0f, 5.0f, stops[i], [&rested] { ++rested; });
    }
    for (int frame = 0; frame < 600 && rested < static_cast<int>(reels.size()); ++frame) engine.Step(1.0 / 60.0);
    ASSERT_EQ(rested, static_cast<int>(reels.size()));
  }
};

std::vector<std::int32_t> WinningPays(const WinController& wc) {
  std::vector<std::int32_t> pays;
  for (const auto& line : wc.lineBehL) pays.push_back(line->WonCoins());
  return pays;
}

TEST(MachineWin, ReadsTheTilesTheStoppedDrumsShow) {
  // Each strip shows its index 0 on the base (lowest) row and the next symbols upwards.
  DrumMachine rig({{A, B, C, B}, {A, B, A, C}, {A, B, C, C}});
  WinController wc(*rig.machine, FindSceneLines(rig.machine->gameObject().scene()));
  ASSERT_EQ(wc.lineBehL.size(), 3u);
  EXPECT_EQ(wc.payTable, rig.machine->payTableFull);
  ASSERT_EQ(wc.slotGroupsBeh.size(), 3u);

  wc.SearchWinSymbols();
  EXPECT_EQ(WinningPays(wc), (std::vector<std::int32_t>{0, 9, 5}));  // top C A C, middle B B B, base A A A

  // Stops 1, 2, 1: the base shows B A B, the middle C C C, the top B A C.
  rig.SpinTo({1, 2, 1});
  wc.ResetLineWinning();
  wc.SearchWinSymbols();
  EXPECT_EQ(WinningPays(wc), (std::vector<std::int32_t>{0, 0, 0}));
  rig.machine->payTable.push_back(std::make_shared<PayLine>(std::vector<std::int32_t>{C, C, C}, 3, 0));
  wc.payTable = rig.machine->payTable;
  wc.SearchWinSymbols();
  EXPECT_EQ(WinningPays(wc), (std::vector<std::int32_t>{0, 3, 0}));
}

}  // namespace
}  // namespace Zelto
