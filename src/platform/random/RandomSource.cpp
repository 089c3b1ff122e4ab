/*
 * Draws 32-bit words from four words of state, with one mutex guarding both the state and the seed
 * count.
 */
#include "platform/random/RandomSource.h"

#include <algorithm>
#include <chrono>

namespace {

// Advances x through the reference, so repeated calls in Fill give four successive outputs from
// one seed.
std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::uint64_t ClockSeed() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
         static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

// Calls Fill directly, not Seed, so seedCount stays 0 for a sequence started from the clock.
RandomSource::RandomSource() { Fill(ClockSeed()); }

void RandomSource::Seed(std::uint32_t seed) {
  std::lock_guard lock(mutex_);
  Fill(seed);
  ++seedCount_;
}

std::uint64_t RandomSource::seedCount() const {
  std::lock_guard lock(mutex_);
  return seedCount_;
}

std::uint32_t RandomSource::NextWord() {
  std::lock_guard lock(mutex_);
  std::uint32_t t = state_[3];
  const std::uint32_t s = state_[0];
  state_[3] = state_[2];
  state_[2] = state_[1];
  state_[1] = s;
  t ^= t << 11;
  t ^= t >> 8;
  state_[0] = t ^ s ^ (s >> 19);
  return state_[0];
}

// Takes no lock itself: Seed already holds mutex_, which is not recursive, and during construction
// the object is not yet shared.
void RandomSource::Fill(std::uint64_t seed) {
  for (auto& word : state_) word = static_cast<std::uint32_t>(SplitMix64(seed) >> 32);
  // The all-zero state is the one the generator cannot leave.
  if (std::all_of(state_.begin(), state_.end(), [](std::uint32_t w) { return w == 0; })) state_[0] = 1;
}
