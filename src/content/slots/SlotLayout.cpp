/*
 * Turns a machine's reel settings into world positions, row heights and window rectangles, without
 * creating any objects. The columns are one pitch wide and touch, and the machine's window is the
 * union of theirs.
 */
#include "content/slots/SlotLayout.h"

#include <algorithm>

SlotLayout LayOutReels(const Zelto::MachineConfig& machine, Vector2 centre) {
  SlotLayout layout;
  // Without reels the layout stays at its defaults: no placements and zero sizes.
  if (machine.reels.empty()) return layout;
  layout.tileHeight = machine.reels.front().tileSizeY;
  layout.tileWidth = layout.tileHeight;
  const float pitch = layout.tileWidth + kReelGapX;
  const float count = static_cast<float>(machine.reels.size());
  layout.windowMin = Vector2(centre);
  layout.windowMax = Vector2(centre);
  for (std::size_t i = 0; i < machine.reels.size(); ++i) {
    const Zelto::ReelConfig& reel = machine.reels[i];
    ReelPlacement placement;
    placement.shape = Zelto::CylinderShape::Make(machine.slotTilesCount, reel.tileSizeY, reel.gapY);
    for (int row = 0; row < reel.rows; ++row) placement.rowHeights.push_back(placement.shape.RowHeight(row, reel.rows));
    const float top = placement.rowHeights.empty() ? 0.0f : placement.rowHeights.front();
    const float bottom = placement.rowHeights.empty() ? 0.0f : placement.rowHeights.back();
    // With five reels and a pitch of 3.5, the columns stand at -7, -3.5, 0, 3.5 and 7 from the
    // centre.
    const float x = centre.x + (static_cast<float>(i) - (count - 1.0f) / 2.0f) * pitch;
    const float y = centre.y - (top + bottom) / 2.0f;
    placement.position = {x, y, 0.0f};
    // Row heights are tile centres, so half a tile and gap is added beyond them: heights 3, 0, -3
    // with tile 2.8 and gap 0.2 give 3 + 1.5 = 4.5.
    const float halfRows = (top - bottom) / 2.0f + (reel.tileSizeY + reel.gapY) / 2.0f;
    placement.windowMin = {x - pitch / 2.0f, centre.y - halfRows};
    placement.windowMax = {x + pitch / 2.0f, centre.y + halfRows};
    layout.windowMin = glm::min(layout.windowMin, placement.windowMin);
    layout.windowMax = glm::max(layout.windowMax, placement.windowMax);
    layout.reels.push_back(std::move(placement));
  }
  return layout;
}
