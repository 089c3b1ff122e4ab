/*
 * Sizes, merges and totals a flat table of win counts.
 */
#include "slot/payout/WinShapes.h"

#include <numeric>

namespace Zelto {

WinShapes::WinShapes(std::int32_t linesCount, std::int32_t windowPositions)
    : lines(linesCount),
      maxScatters(windowPositions),
      combos(static_cast<std::size_t>(windowPositions + 1) * static_cast<std::size_t>(linesCount + 1), 0) {}

// An empty table takes the other whole, dimensions included; otherwise cells add by flat index, so
// both tables need the same `lines`.
void WinShapes::Merge(const WinShapes& other) {
  if (combos.empty()) {
    *this = other;
    return;
  }
  for (std::size_t i = 0; i < combos.size() && i < other.combos.size(); ++i) combos[i] += other.combos[i];
}

std::int64_t WinShapes::Total() const { return std::accumulate(combos.begin(), combos.end(), std::int64_t{0}); }

}  // namespace Zelto
