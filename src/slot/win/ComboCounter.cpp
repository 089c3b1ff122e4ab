/*
 * Increments the rightmost digit still below its maximum and zeroes those after it, so 011 becomes
 * 100.
 */
#include "slot/win/ComboCounter.h"

#include <utility>

namespace Zelto {

// Members initialize in declaration order, so combo reads the parameter's size before positions
// takes its contents.
ComboCounter::ComboCounter(std::vector<std::int32_t> counterPositions)
    : combo(counterPositions.size(), 0), positions(std::move(counterPositions)), counterSizes(positions.size(), 1) {}

bool ComboCounter::NextCombo() {
  for (std::size_t i = combo.size(); i-- > 0;) {
    if (combo[i] < counterSizes[i]) {
      ++combo[i];
      for (std::size_t later = i + 1; later < combo.size(); ++later) combo[later] = 0;
      return true;
    }
  }
  return false;
}

}  // namespace Zelto
