#include "slot/config/RNG.h"

#include <random>
#include <utility>

#include "platform/random/Random.h"

namespace Zelto {

namespace {

std::uint64_t EntropySeed() {
  std::random_device entropy;
  const std::uint64_t high = entropy();
  return (high << 32) | entropy();
}

}  // namespace

RNG::RNG(RNGType type, std::vector<ReelData> reels)
    : rngType(type),
      reelsData(std::move(reels)),
      randSymb(reelsData.size(), 0),
      update_(type == RNGType::MersenneTwister ? &RNG::MTRNGUpdate : &RNG::BuiltinRNGUpdate) {
  // A fixed seed would deal every session the same stops, so a running machine seeds afresh
  // from the system's entropy, unless the game's random numbers were seeded to repeat a run.
  if (type == RNGType::MersenneTwister) {
    randomMT = std::make_unique<RandomMT>(Random::seedCount() > 0 ? Random::NextSeed() : EntropySeed());
    mtSeeding_ = Random::seedCount();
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
  // Seeded since the generator took its seed: follow the new seed, so the stops repeat too.
  if (const std::uint64_t seeding = Random::seedCount(); seeding != mtSeeding_) {
    *randomMT = RandomMT(Random::NextSeed());
    mtSeeding_ = seeding;
  }
  for (std::size_t i = 0; i < reelsData.size(); ++i) {
    rand = randomMT->RandomRange(0, reelsData[i].Length() - 1);
    randSymb[i] = rand;
  }
}

}  // namespace Zelto
