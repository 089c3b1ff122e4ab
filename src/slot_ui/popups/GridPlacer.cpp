/*
 * Works out how many cells fit an area, then positions the active children in a centred grid.
 * FitTo only stores the columns and cell size, so Arrange has to run after it to move anything.
 */
#include "slot_ui/popups/GridPlacer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Zelto {

int GridPlacer::FitTo(Vector2 area, Vector2 cell) {
  cellSize = cell;
  const Vector2 pitch = cell + spacing;
  // The small addition keeps an exact fit from losing a cell to float rounding: a 620 wide area
  // with 200 wide cells and a spacing of 10 gives 630 / 210 = 3.
  const auto fit = [](float room, float step) {
    return step > 0.0f ? std::max(1, static_cast<int>(std::floor((room + 1e-3f) / step))) : 1;
  };
  // A block of n cells is n pitches less one spacing wide.
  columns = fit(area.x + spacing.x, pitch.x);
  return columns * fit(area.y + spacing.y, pitch.y);
}

void GridPlacer::Arrange() {
  std::vector<RectTransform*> cells;
  for (Transform* child : transform().children()) {
    if (!child->gameObject().activeSelf()) continue;
    if (auto* rect = child->gameObject().GetComponent<RectTransform>()) cells.push_back(rect);
  }
  if (cells.empty()) return;
  const int perRow = std::max(1, columns);
  const int count = static_cast<int>(cells.size());
  // Fewer children than columns narrow the block, so a single short row is still centred.
  const int used = std::min(perRow, count);
  const int rows = (count + perRow - 1) / perRow;
  const Vector2 pitch = cellSize + spacing;
  const Vector2 block{static_cast<float>(used) * pitch.x - spacing.x, static_cast<float>(rows) * pitch.y - spacing.y};
  for (int i = 0; i < count; ++i) {
    const int column = i % perRow, row = i / perRow;
    RectTransform& cell = *cells[static_cast<std::size_t>(i)];
    cell.anchorMin = cell.anchorMax = {0.5f, 0.5f};
    // Three such columns put the cell centres at -210, 0 and 210. The pivot term makes the child's
    // middle, not its pivot, land there.
    cell.anchoredPosition = {
        -block.x / 2.0f + static_cast<float>(column) * pitch.x + cellSize.x / 2.0f +
            (cell.pivot.x - 0.5f) * cell.size().x,
        block.y / 2.0f - static_cast<float>(row) * pitch.y - cellSize.y / 2.0f + (cell.pivot.y - 0.5f) * cell.size().y};
  }
}

}  // namespace Zelto
