#pragma once

#include <array>
#include <cstdint>
#include <mutex>

// One uniform random sequence: xorshift128 whose state is filled from the seed by splitmix64.
// It starts from the clock; Seed makes it repeatable and is counted, so a generator that takes
// its own seed from this sequence (the Mersenne Twister stop generator) can follow a new seed.
// Thread-safe; draws from several threads share (and interleave) the one sequence.
class RandomSource {
public:
  RandomSource();
  RandomSource(const RandomSource&) = delete;
  RandomSource& operator=(const RandomSource&) = delete;

  void Seed(std::uint32_t seed);
  // How many times Seed was called; 0 while the sequence still runs from the clock.
  std::uint64_t seedCount() const;
  std::uint32_t NextWord();

private:
  void Fill(std::uint64_t seed);

  mutable std::mutex mutex_;
  std::array<std::uint32_t, 4> state_{};
  std::uint64_t seedCount_ = 0;
};
