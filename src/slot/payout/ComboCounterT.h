#pragma once

#include <cstdint>
#include <vector>

#include "slot/config/SlotRecords.h"

namespace Zelto {

// An odometer over the reels' stop positions: digit i runs over reel i's triples, the last
// reel's digit turning fastest. Digit sizes are held in 32 bits, so a strip of any length the
// game plays is counted.
class ComboCounterT {
public:
  std::vector<std::int32_t> combo;          // current digits, all 0 at start
  std::vector<std::int32_t> positions;      // not used by this counter
  std::vector<std::uint32_t> counterSizes;  // each reel's triple count

  explicit ComboCounterT(const std::vector<std::vector<Triple>>& reelTriples);

  // Advances to the next combination; false when every digit is at its maximum.
  bool NextCombo();
  bool Next() { return NextCombo(); }
};

}  // namespace Zelto
