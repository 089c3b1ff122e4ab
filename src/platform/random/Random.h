#pragma once

#include <cstdint>

// Every random draw of the game: the running engine's RandomSource (Engine::random()), so each
// engine starts from a fresh sequence seeded from the clock; InitState makes it repeatable.
class Random {
public:
  static void InitState(std::uint32_t seed);
  // How many times InitState seeded the current sequence (0: it runs from the clock).
  static std::uint64_t seedCount();
  // 64 bits of the sequence, for seeding another generator so that it follows InitState too.
  static std::uint64_t NextSeed();
  // Uniform in [0, 1], both ends included.
  static float value();
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform in [minInclusive, maxInclusive]; the bounds may come in either order.
  static float Range(float minInclusive, float maxInclusive);
};
