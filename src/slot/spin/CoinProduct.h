#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace Zelto {

// The product of coin factors (coins x pay multiplier x line bet and the like) in 64 bits,
// saturated to the coin range: a huge win is paid as the largest amount instead of wrapping
// into a negative one. Clamping after each factor keeps every step inside 64 bits, and a clamped
// value keeps the sign and "too large" of the true product.
inline std::int32_t SaturatedCoinProduct(std::initializer_list<std::int64_t> factors) {
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  std::int64_t product = 1;
  for (const std::int64_t factor : factors) product = std::clamp(product * std::clamp(factor, kMin, kMax), kMin, kMax);
  return static_cast<std::int32_t>(product);
}

}  // namespace Zelto
