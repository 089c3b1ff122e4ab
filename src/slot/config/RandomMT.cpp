/*
 * Turns a seed into a repeatable stream of 32-bit outputs and draws ranges and dice sums from it.
 * Seeding marks the state as used up, so the first RandomInt renews all 624 words. RandomRange
 * spends one output per draw, none for a reversed range.
 */
#include "slot/config/RandomMT.h"

#include <cstdlib>

namespace Zelto {

namespace {
constexpr std::uint64_t kLow32 = 0xFFFFFFFFu;
}

RandomMT::RandomMT() : RandomMT(DEFAULT_SEED) {}

RandomMT::RandomMT(std::uint64_t seed) : seedValue(seed) { SeedMT(seed); }

void RandomMT::SeedMT(std::uint64_t seed) {
  // The low bit is forced on, so 4356 and 4357 seed the same sequence; an odd start times an odd
  // factor never reaches zero.
  std::uint64_t x = (seed | 1u) & kLow32;
  for (int k = N; k >= 0; --k) {
    x = (x * 69069u) & kLow32;
    state[static_cast<std::size_t>(k)] = x;
  }
  next = N;
}

void RandomMT::Regenerate() {
  const auto twist = [this](int to, int from, int far) {
    const std::uint64_t y = mixBits(state[static_cast<std::size_t>(to)], state[static_cast<std::size_t>(from)]);
    state[static_cast<std::size_t>(to)] =
        state[static_cast<std::size_t>(far)] ^ (y >> 1) ^ (loBit(state[static_cast<std::size_t>(from)]) != 0 ? K : 0);
  };
  int k = 0;
  for (; k < N - M; ++k) twist(k, k + 1, k + M);
  // From k = 227 the far word wraps to index 0, which this pass has already renewed.
  for (; k < N - 1; ++k) twist(k, k + 1, k + M - N);
  twist(N - 1, 0, M - 1);
  next = 0;
}

std::uint64_t RandomMT::Temper(std::uint64_t y) {
  y ^= y >> 11;
  y ^= (y << 7) & 0x9D2C5680u;
  y ^= (y << 15) & 0xEFC60000u;
  y ^= y >> 18;
  return y & kLow32;
}

std::uint64_t RandomMT::ReloadMT() {
  Regenerate();
  return Temper(state[static_cast<std::size_t>(next++)]);
}

std::uint64_t RandomMT::RandomInt() {
  if (next >= N) return ReloadMT();
  return Temper(state[static_cast<std::size_t>(next++)]);
}

std::int32_t RandomMT::RandomRange(std::int32_t lo, std::int32_t hi) {
  // A reversed range would divide by zero or step outside lo..hi.
  if (hi < lo) return lo;
  // The remainder keeps the sign of r: for 0..4, r = -7 leaves -2, and its magnitude 2 is the
  // draw.
  const auto r = static_cast<std::int32_t>(static_cast<std::uint32_t>(RandomInt()));
  const std::int64_t span = static_cast<std::int64_t>(hi) - lo + 1;
  return static_cast<std::int32_t>(lo + std::llabs(static_cast<std::int64_t>(r) % span));
}

std::int32_t RandomMT::RollDice(std::int32_t face, std::int32_t number_of_dice) {
  std::int32_t total = 0;
  for (std::int32_t i = 0; i < number_of_dice; ++i) total += RandomRange(1, face);
  return total;
}

}  // namespace Zelto
