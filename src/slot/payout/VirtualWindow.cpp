/*
 * Stores the symbol ids of all reels in one flat array, with an offset per reel so that reels may
 * differ in height.
 */
#include "slot/payout/VirtualWindow.h"

namespace Zelto {

VirtualWindow::VirtualWindow(const std::vector<std::int32_t>& rowsPerReel) : rows_(rowsPerReel) {
  std::size_t total = 0;
  for (std::int32_t rows : rows_) {
    offsets_.push_back(total);
    total += static_cast<std::size_t>(rows < 0 ? 0 : rows);
  }
  ids_.assign(total, 0);
}

void VirtualWindow::SetColumn(std::int32_t reel, const std::vector<std::int32_t>& ordering) {
  const std::int32_t rows = Rows(reel);
  for (std::int32_t row = 0; row < rows; ++row) {
    // With three rows, row 0 takes ordering[2] and row 2 takes ordering[0]. A shorter ordering
    // leaves the upper rows unchanged.
    const auto fromStop = static_cast<std::size_t>(rows - 1 - row);
    if (fromStop < ordering.size()) SetID(reel, row, ordering[fromStop]);
  }
}

}  // namespace Zelto
