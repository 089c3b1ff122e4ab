#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "slot/config/MachineConfig.h"

namespace Zelto {

// What one spin adds to a jackpot of start value `start`: the machine's constant, or its
// percentage of the start value truncated towards zero, kept within the coin range. The wallet's
// jackpots grow by it, and the payout figures value the growth with it.
inline std::int32_t JackpotGrowthPerSpin(const SlotControllerConfig& rules, std::int32_t start) {
  if (rules.jackPotIncType == JackPotIncType::Const) return rules.jackPotIncValue;
  const double value = static_cast<double>(start) * static_cast<double>(rules.jackPotIncValue) / 100.0;
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(value, -kMax, kMax));
}

}  // namespace Zelto
