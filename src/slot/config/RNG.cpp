#include "slot/config/RNG.h"

#include <random>
#include <utility>

#include "platform/random/Random.h"

namespace Zelto {

RNG::RNG(RNGType type, std::vector<ReelData> reels)
    : rngType(type),
      reelsData(std::move(reels)),
      randSymb(reelsData.size(), 0),
      update_(type == RNGType::MersenneTwister ? &RNG::MTRNGUpdate : &RNG::BuiltinRNGUpdate) {
  // A fixed seed would deal every session the same stops, so a running machine seeds afresh.
  if (type == RNGType::MersenneTwister) {
    std::random_device entropy;
    randomMT = std::make_unique<RandomMT>((static_cast<std::uint64_t>(entropy()) << 32) | entropy());
  }
}

void RNG::Update() { (this->*update_)(); }

void RNG::BuiltinRNGUpdate() {
  for (std::size_t i = 0; i < reelsData.size(); ++i) {
    rand = Random::Range(0, reelsData[i].Length());
    randSymb[i] = rand;
  }
}

void RNG::MTRNGUpdate() {
  if (!randomMT) randomMT = std::make_unique<RandomMT>();
  for (std::size_t i = 0; i < reelsData.size(); ++i) {
    rand = randomMT->RandomRange(0, reelsData[i].Length() - 1);
    randSymb[i] = rand;
  }
}

}  // namespace Zelto
