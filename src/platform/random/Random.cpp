#include "platform/random/Random.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <mutex>

namespace {

class Xorshift128 {
public:
  explicit Xorshift128(std::uint64_t seed) {
    for (auto& word : state_) word = static_cast<std::uint32_t>(SplitMix64(seed) >> 32);
    // The all-zero state is the one the generator cannot leave.
    if (std::all_of(state_.begin(), state_.end(), [](std::uint32_t w) { return w == 0; })) state_[0] = 1;
  }

  std::uint32_t Next() {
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

private:
  static std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  std::array<std::uint32_t, 4> state_{};
};

struct Source {
  std::mutex mutex;
  Xorshift128 generator{static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
                        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
};

Source& TheSource() {
  static Source source;
  return source;
}

std::uint32_t NextWord() {
  Source& source = TheSource();
  std::lock_guard lock(source.mutex);
  return source.generator.Next();
}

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

void Random::InitState(std::uint32_t seed) {
  Source& source = TheSource();
  std::lock_guard lock(source.mutex);
  source.generator = Xorshift128(seed);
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
