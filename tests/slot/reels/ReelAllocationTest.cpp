#include <gtest/gtest.h>

#include "slot/SlotController.h"
#include "slot/reels/CountingAllocator.h"
#include "slot/reels/ReelRig.h"

namespace {

// A machine of one reel at rest keeps redrawing its stop every frame, and a reel in its main
// phase turns and relabels tiles every frame: neither may allocate.
TEST(ReelAllocation, NeitherTheStopRedrawNorASpinningReelAllocatesPerFrame) {
  Engine engine;
  RegisterSymbolTile("Tests/AllocTile");
  GameObject& machineObject = GameObject::Create("SlotMachine");
  auto& machine = machineObject.AddComponent<Zelto::SlotController>();
  machine.slotIcons.resize(4);
  machine.tilePrefab = "Tests/AllocTile";
  GameObject& reelObject = GameObject::Create("Reel1");
  auto& reel = reelObject.AddComponent<Zelto::SlotGroupBehavior>();
  for (int i = 0; i < 40; ++i) reel.symbOrder.push_back(i % 4);
  machine.slotGroupsBeh.emplace_back(&reel);
  engine.RunFrames(2);
  ASSERT_TRUE(reel.TilesGroup);

  {
    CountAllocations scope;
    engine.RunFrames(60);
    EXPECT_EQ(CountedAllocations(), 0) << "at rest";
  }
  reel.NextRotateCylinderEase(EaseAnim::EaseLinear, EaseAnim::EaseLinear, EaseAnim::EaseLinear, 4.0f, 0.0f, 0.3f, 0.3f,
                              7.0f, 7.0f, 25, {});
  engine.RunFrames(40);  // past the wind-up, into the main phase
  const std::int32_t relabelledBefore = reel.nextReelSymbolToChange;
  {
    CountAllocations scope;
    engine.RunFrames(120);
    EXPECT_EQ(CountedAllocations(), 0) << "spinning";
  }
  EXPECT_GT(reel.nextReelSymbolToChange, relabelledBefore);  // tiles were relabelled meanwhile
}

}  // namespace
