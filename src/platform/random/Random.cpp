#include "platform/random/Random.h"

#include <algorithm>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/random/RandomSource.h"

namespace {

// The running engine's source; outside an engine (tools, unit tests of plain code) the
// process's own, which no engine ever reads.
RandomSource& TheSource() {
  if (Engine* engine = Engine::Current()) return engine->random();
  static RandomSource outsideEngines;
  return outsideEngines;
}

std::uint32_t NextWord() { return TheSource().NextWord(); }

// Uniform in [0, bound) without modulo bias (Lemire's multiply-and-reject).
std::uint32_t Below(std::uint32_t bound) {
  std::uint64_t product = static_cast<std::uint64_t>(NextWord()) * bound;
  auto low = static_cast<std::uint32_t>(product);
  if (low < bound) {
    const std::uint32_t threshold = static_cast<std::uint32_t>(-bound) % bound;
    while (low < threshold) {
      product = static_cast<std::uint64_t>(NextWord()) * bound;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::uint32_t>(product >> 32);
}

}  // namespace

void Random::InitState(std::uint32_t seed) { TheSource().Seed(seed); }

std::uint64_t Random::seedCount() { return TheSource().seedCount(); }

std::uint64_t Random::NextSeed() {
  const std::uint64_t high = NextWord();
  return (high << 32) | NextWord();
}

float Random::value() {
  constexpr double kMaxWord = std::numeric_limits<std::uint32_t>::max();
  return static_cast<float>(NextWord() / kMaxWord);
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + Below(span));
}

float Random::Range(float minInclusive, float maxInclusive) {
  const double low = std::min(minInclusive, maxInclusive);
  const double high = std::max(minInclusive, maxInclusive);
  const double t = static_cast<double>(value());
  // Computed in double so that even the widest float range does not overflow; clamped because
  // rounding back to float may step just past a bound.
  const auto result = static_cast<float>(low + (high - low) * t);
  return std::clamp(result, static_cast<float>(low), static_cast<float>(high));
}
