#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "slot/config/RandomMT.h"
#include "slot/config/SlotEnums.h"
#include "slot/config/SlotRecords.h"

namespace Zelto {

// The stop generator: one current stop position per reel, redrawn every frame, so that a spin
// takes whatever draw is current when it starts.
class RNG {
public:
  RNG(RNGType type, std::vector<ReelData> reels);

  // Redraws every reel's stop, left to right, by the mode chosen at construction. Allocates
  // nothing.
  void Update();
  // The live array: index = reel, value = stop position in that reel's strip.
  const std::vector<std::int32_t>& GetRandSymbols() const { return randSymb; }

  void BuiltinRNGUpdate();
  void MTRNGUpdate();

  RNGType rngType;
  std::vector<ReelData> reelsData;
  std::vector<std::int32_t> randSymb;
  std::unique_ptr<RandomMT> randomMT;  // present only in the MersenneTwister mode
  std::int32_t rand = 0;               // the value drawn last

private:
  void (RNG::*update_)();
  std::uint64_t mtSeeding_ = 0;  // Random::seedCount() when the Mersenne Twister took its seed
};

}  // namespace Zelto
