/*
 * Counts through the reels' triple indices like an odometer, last reel fastest; the all-zero start
 * is already the first combination, before any NextCombo call.
 */
#include "slot/payout/ComboCounterT.h"

namespace Zelto {

ComboCounterT::ComboCounterT(const std::vector<std::vector<Triple>>& reelTriples) {
  for (const std::vector<Triple>& triples : reelTriples) {
    combo.push_back(0);
    counterSizes.push_back(static_cast<std::uint32_t>(triples.size()));
  }
}

// With sizes 2 and 3, {0,2} becomes {1,0}; at {1,2} no digit can rise, so combo stays unchanged.
bool ComboCounterT::NextCombo() {
  for (std::size_t digit = combo.size(); digit > 0; --digit) {
    const std::size_t i = digit - 1;
    if (combo[i] + 1 < static_cast<std::int32_t>(counterSizes[i])) {
      ++combo[i];
      for (std::size_t later = digit; later < combo.size(); ++later) combo[later] = 0;
      return true;
    }
  }
  return false;
}

}  // namespace Zelto
