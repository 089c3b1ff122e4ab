#include <gtest/gtest.h>

#include "content/slots/SlotLayout.h"

namespace {

Zelto::MachineConfig Machine(std::initializer_list<int> rows) {
  Zelto::MachineConfig machine;
  for (int r : rows) {
    Zelto::ReelConfig reel;
    reel.rows = r;
    reel.symbOrder = {0, 1, 2};
    machine.reels.push_back(reel);
  }
  return machine;
}

TEST(SlotLayout, ReelsStandSideBySideWithTheirRowsCentredOnTheMiddleLine) {
  const Vector2 centre{1.0f, 2.0f};
  const SlotLayout layout = LayOutReels(Machine({1, 2, 3, 2, 1}), centre);
  ASSERT_EQ(layout.reels.size(), 5u);
  const float pitch = layout.tileWidth + kReelGapX;
  for (std::size_t i = 0; i < 5; ++i) {
    const ReelPlacement& reel = layout.reels[i];
    EXPECT_NEAR(reel.position.x, centre.x + (static_cast<float>(i) - 2.0f) * pitch, 1e-4f);
    // The middle of the top and base rows (in the world) is the machine's middle line.
    const float top = reel.position.y + reel.rowHeights.front();
    const float base = reel.position.y + reel.rowHeights.back();
    EXPECT_NEAR((top + base) / 2.0f, centre.y, 1e-4f) << "reel " << i;
    EXPECT_NEAR((reel.windowMin.y + reel.windowMax.y) / 2.0f, centre.y, 1e-4f);
    // Rows are one tile apart on the drum, and the window reaches half a tile past the outer ones.
    EXPECT_NEAR(reel.windowMax.y - top, (3.13f + 0.35f) / 2.0f, 1e-4f);
  }
  const float oneRow = layout.reels[0].windowMax.y - layout.reels[0].windowMin.y;
  const float threeRows = layout.reels[2].windowMax.y - layout.reels[2].windowMin.y;
  EXPECT_GT(threeRows, 2.9f * oneRow);
  EXPECT_EQ(layout.windowMin.y, layout.reels[2].windowMin.y);
  EXPECT_EQ(layout.windowMax.x, layout.reels[4].windowMax.x);
  EXPECT_NEAR(layout.windowMax.x - layout.windowMin.x, 5 * pitch, 1e-4f);
}

TEST(SlotLayout, NoReelsGiveAnEmptyLayout) { EXPECT_TRUE(LayOutReels(Zelto::MachineConfig{}, {0, 0}).reels.empty()); }

}  // namespace
