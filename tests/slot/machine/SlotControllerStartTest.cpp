/*
 * These tests start a slot machine inside a real engine and look at what its first frame has
 * built: the reels' tiles, the stop generator and the full pay table. A rig creates the machine
 * and two reels, fills in their settings and runs that one frame. The machine registers itself as
 * the single shared instance, so one rig must be gone before the next is made.
 */
#include "slot/SlotController.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "slot/reels/SlotGroupBehavior.h"
#include "support/SymbolTile.h"

namespace Zelto {
namespace {

constexpr const char* kTile = "Tests/MachineTile";

struct MachineRig {
  // Declared first, the engine exists before the constructor body creates any objects and is
  // destroyed after the other members. The pointers below don't own what they point to.
  Engine engine;
  SlotController* machine = nullptr;
  std::vector<SlotGroupBehavior*> reels;

  MachineRig(RNGType generator, bool useWild) {
    RegisterSymbolTile(kTile);
    machine = &GameObject::Create("Machine").AddComponent<SlotController>();
    machine->slotIcons.resize(3);
    machine->tilePrefab = kTile;
    machine->RandomGenerator = generator;
    machine->useWild = useWild;
    machine->wild_id = 2;
    machine->payTable = {std::make_shared<PayLine>(std::vector<std::int32_t>{0, 0}, 5, 0),
                         std::make_shared<PayLine>(std::vector<std::int32_t>{1, 1}, 8, 0)};
    // The strips differ in length, 20 and 5 stops, so a stop drawn over the wrong strip can fall
    // out of range.
    const std::vector<std::vector<std::int32_t>> strips{std::vector<std::int32_t>(20, 0), {0, 1, 2, 1, 0}};
    for (std::size_t i = 0; i < strips.size(); ++i) {
      auto& reel = GameObject::Create("Reel" + std::to_string(i)).AddComponent<SlotGroupBehavior>();
      reel.symbOrder = strips[i];
      reels.push_back(&reel);
      machine->slotGroupsBeh.emplace_back(&reel);
    }
    // The settings must be complete before this frame, as the tests read what was built from them
    // right after it.
    engine.Frame();
  }
};

TEST(SlotControllerStart, BuildsTheReelsAndAStopGeneratorOverTheirOwnStrips) {
  for (const auto generator : {RNGType::Builtin, RNGType::MersenneTwister}) {
    SCOPED_TRACE(EnumName(generator));
    MachineRig rig(generator, false);
    auto& machine = *rig.machine;
    EXPECT_EQ(SlotController::Instance(), &machine);
    ASSERT_NE(machine.rng, nullptr);
    EXPECT_EQ(machine.rng->rngType, generator);
    ASSERT_EQ(machine.rng->reelsData.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
      // Comparing addresses shows that the generator refers to the reel's own strip and not to a
      // copy.
      EXPECT_EQ(machine.rng->reelsData[i].symbOrder, &rig.reels[i]->symbOrder);
      EXPECT_EQ(rig.reels[i]->tileCount, machine.slotTilesCount);
    }
    ASSERT_NE(machine.wfs0_2, nullptr);
    ASSERT_NE(machine.wfs0_1, nullptr);
    // One draw could be in range by luck. A stop for the second reel drawn evenly over the first
    // strip would miss the range 0 to 4 three times in four, so 300 frames would show it.
    for (int frame = 0; frame < 300; ++frame) {
      rig.engine.Frame();
      const auto& stops = machine.rng->GetRandSymbols();
      ASSERT_TRUE(stops[0] >= 0 && stops[0] < 20);
      ASSERT_TRUE(stops[1] >= 0 && stops[1] < 5);
    }
  }
  EXPECT_EQ(SlotController::Instance(), nullptr);
}

TEST(SlotControllerStart, WithoutWildsTheFullPayTableIsThePayTableItself) {
  {
    // The block ends this rig before the next one, whose machine would otherwise be a second one
    // and remove itself.
    MachineRig rig(RNGType::Builtin, false);
    EXPECT_EQ(rig.machine->payTableFull, rig.machine->payTable);
  }
  MachineRig wild(RNGType::Builtin, true);
  // Each row is followed by its variants: [0, W] after [0, 0], [1, W] after [1, 1].
  ASSERT_EQ(wild.machine->payTableFull.size(), 4u);
  EXPECT_EQ(wild.machine->payTableFull[0], wild.machine->payTable[0]);
  // The wild symbol is 2 and takes the second place only, so each of the two rows gains one
  // variant, which makes four.
  EXPECT_EQ(wild.machine->payTableFull[1]->line, (std::vector<std::int32_t>{0, 2}));
  EXPECT_EQ(wild.machine->payTableFull[2], wild.machine->payTable[1]);
}

TEST(SlotControllerStart, ASecondMachineRemovesItself) {
  MachineRig rig(RNGType::Builtin, false);
  GameObject& second = GameObject::Create("Second");
  second.AddComponent<SlotController>();
  // The plain reference must not be used once the frame has removed the object; this one can still
  // be tested and turns false.
  const Ref<GameObject> secondRef(&second);
  rig.engine.Frame();
  EXPECT_EQ(SlotController::Instance(), rig.machine);
  EXPECT_FALSE(secondRef);
}

}  // namespace
}  // namespace Zelto
