#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace Zelto {

// Coin amounts are 32-bit; sums and products of them (coins x pay multiplier x line bet and the
// like) are worked out in 64 bits and saturated to that range, so a huge win is paid as the
// largest amount instead of wrapping into a negative one.
inline std::int32_t SaturateCoins(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// Clamping after each factor keeps every step inside 64 bits, and a clamped value keeps the sign
// and the "too large" of the true product.
inline std::int32_t SaturatedCoinProduct(std::initializer_list<std::int64_t> factors) {
  std::int64_t product = 1;
  for (const std::int64_t factor : factors) product = SaturateCoins(product * SaturateCoins(factor));
  return static_cast<std::int32_t>(product);
}

}  // namespace Zelto
