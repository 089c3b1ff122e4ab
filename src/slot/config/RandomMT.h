#pragma once

#include <array>
#include <cstdint>

namespace Zelto {

// The 32-bit Mersenne Twister MT19937 with the machine's seeding (a multiplicative
// congruential fill of the state), standard regeneration and tempering.
class RandomMT {
public:
  static constexpr int N = 624;
  static constexpr int M = 397;
  static constexpr std::uint64_t K = 0x9908B0DFu;  // 2567483615
  static constexpr std::uint64_t DEFAULT_SEED = 4357;

  RandomMT();
  explicit RandomMT(std::uint64_t seed);

  void SeedMT(std::uint64_t seed);
  // The next output, a value below 2^32.
  std::uint64_t RandomInt();
  // lo + |r rem (hi - lo + 1)| for the next output r read as a signed 32-bit number; lies in
  // lo..hi when hi >= lo. A span beyond the 32-bit range is computed in 64 bits.
  std::int32_t RandomRange(std::int32_t lo, std::int32_t hi);
  // The sum of number_of_dice draws of RandomRange(1, face); 0 when number_of_dice < 1.
  std::int32_t RollDice(std::int32_t face, std::int32_t number_of_dice);
  std::int32_t D6(std::int32_t die_count) { return RollDice(6, die_count); }
  std::int32_t D8(std::int32_t die_count) { return RollDice(8, die_count); }
  std::int32_t D10(std::int32_t die_count) { return RollDice(10, die_count); }
  std::int32_t D12(std::int32_t die_count) { return RollDice(12, die_count); }
  std::int32_t D20(std::int32_t die_count) { return RollDice(20, die_count); }
  std::int32_t D25(std::int32_t die_count) { return RollDice(25, die_count); }

  // Regenerates words 0..623 and returns the first output after it.
  std::uint64_t ReloadMT();

  static constexpr std::uint64_t hiBit(std::uint64_t u) { return u & 0x80000000u; }
  static constexpr std::uint64_t loBit(std::uint64_t u) { return u & 1u; }
  static constexpr std::uint64_t loBits(std::uint64_t u) { return u & 0x7FFFFFFFu; }
  static constexpr std::uint64_t mixBits(std::uint64_t u, std::uint64_t v) { return hiBit(u) | loBits(v); }

  // Word N is filled by seeding and never read by generation.
  std::array<std::uint64_t, N + 1> state{};
  // Position of the next word to output; N or more means a regeneration is due.
  std::int32_t next = N;
  std::uint64_t seedValue = DEFAULT_SEED;

private:
  void Regenerate();
  static std::uint64_t Temper(std::uint64_t y);
};

}  // namespace Zelto
