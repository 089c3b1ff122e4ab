/*
 * Compares rows by their symbol ids alone, ignoring pay and free spins, and tests how long a row's
 * leading run of named symbols is.
 */
#include <algorithm>

#include "slot/config/PayLine.h"

namespace Zelto {

// An empty row equals nothing, not even itself.
bool PayLine::IsEqual(const PayLine* pLine) const { return pLine != nullptr && !line.empty() && line == pLine->line; }

bool PayLine::ContainEqualLine(const std::vector<std::shared_ptr<PayLine>>& pList, const PayLine* pLine) {
  if (pLine == nullptr || pLine->line.empty()) return false;
  return std::any_of(pList.begin(), pList.end(),
                     [pLine](const std::shared_ptr<PayLine>& row) { return row && row->IsEqual(pLine); });
}

// Entries after index n are not examined: {4, 4, -1, 7} passes for n = 2.
bool PayLine::IsMatchN(std::size_t n) const {
  if (line.size() < n) return false;
  const auto named = [](std::int32_t id) { return id >= 0; };
  if (!std::all_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(n), named)) return false;
  return line.size() == n || !named(line[n]);
}

}  // namespace Zelto
