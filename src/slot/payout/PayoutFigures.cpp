#include "slot/payout/PayoutFigures.h"

#include <cmath>

namespace Zelto {

std::optional<FreeSpinValue> ValueFreeSpins(double payoutPercent, double freeSpinsPerSpin) {
  if (freeSpinsPerSpin < 0 || freeSpinsPerSpin >= 1) return std::nullopt;
  constexpr int kMaxIterations = 1'000'000;
  FreeSpinValue value;
  double payout = payoutPercent;
  double spins = freeSpinsPerSpin;
  for (value.iterations = 1; value.iterations <= kMaxIterations; ++value.iterations) {
    const double nextPayout = payoutPercent + freeSpinsPerSpin * payout;
    const double nextSpins = freeSpinsPerSpin + freeSpinsPerSpin * spins;
    const bool settled = std::abs(nextPayout - payout) <= 1e-12 * std::abs(nextPayout) &&
                         std::abs(nextSpins - spins) <= 1e-12 * std::abs(nextSpins);
    payout = nextPayout;
    spins = nextSpins;
    if (settled) {
      value.payoutPercent = payout;
      value.freeSpinsPerPaidSpin = spins;
      return value;
    }
  }
  return std::nullopt;
}

std::string VolatilityClass(double standardDeviation) {
  if (standardDeviation < 5) return "low";
  if (standardDeviation < 10) return "medium";
  if (standardDeviation < 20) return "high";
  return "very high";
}

}  // namespace Zelto
