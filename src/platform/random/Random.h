#pragma once

#include <cstdint>

// The engine's one uniform random source: xorshift128 whose state is filled from the seed by
// splitmix64. Seeded from the clock at start; InitState makes the sequence repeatable.
// Thread-safe; draws from several threads share (and interleave) the one sequence.
class Random {
public:
  static void InitState(std::uint32_t seed);
  // Uniform in [0, 1], both ends included.
  static float value();
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform in [minInclusive, maxInclusive]; the bounds may come in either order.
  static float Range(float minInclusive, float maxInclusive);
};
