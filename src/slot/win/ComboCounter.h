#pragma once

#include <cstdint>
#include <vector>

namespace Zelto {

// An odometer with one binary digit per position, used to enumerate which positions of a row
// the wild takes. The first position is the most significant digit.
class ComboCounter {
public:
  std::vector<std::int32_t> combo;         // current digits, all 0 at start
  std::vector<std::int32_t> positions;     // the positions given
  std::vector<std::int32_t> counterSizes;  // each digit's maximum (1)

  explicit ComboCounter(std::vector<std::int32_t> counterPositions);

  // Advances to the next combination (the first call yields 0...01); false once every digit is
  // at its maximum, leaving the digits as they are.
  bool NextCombo();
  bool Next() { return NextCombo(); }
};

}  // namespace Zelto
