/*
 * Values free spins by iterating to a fixed point, and sorts a standard deviation into a named
 * volatility class. The two functions are independent and keep no state.
 */
#include "slot/payout/PayoutFigures.h"

#include <cmath>

#include <fmt/format.h>

namespace Zelto {

Result<FreeSpinValue> ValueFreeSpins(double payoutPercent, double freeSpinsPerSpin) {
  // The negated comparison also catches NaN, for which a plain "less than 0" test would be false.
  if (!(freeSpinsPerSpin >= 0)) {
    return Error(
        fmt::format("{} free spins per spin is no count a machine awards: the figure is faulty", freeSpinsPerSpin));
  }
  if (freeSpinsPerSpin >= 1) {
    return Error(fmt::format("unbounded: a spin awards {} free spins on average, 1 or more, so they never run out",
                             freeSpinsPerSpin));
  }
  if (!std::isfinite(payoutPercent)) return Error(fmt::format("the payout {} % is not a finite number", payoutPercent));
  constexpr int kMaxIterations = 1'000'000;
  FreeSpinValue value;
  double payout = payoutPercent;
  double spins = freeSpinsPerSpin;
  for (value.iterations = 1; value.iterations <= kMaxIterations; ++value.iterations) {
    const double nextPayout = payoutPercent + freeSpinsPerSpin * payout;
    const double nextSpins = freeSpinsPerSpin + freeSpinsPerSpin * spins;
    // Both series must settle in the same step. For 90 % and 0.5 free spins the payout runs 90,
    // 135, 157.5 towards 180 while the spins run 0.5, 0.75, 0.875 towards 1. An average just under
    // 1 shrinks the change so slowly that the iteration limit can come first.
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
  return Error("the value of the free spins did not settle");
}

std::string VolatilityClass(double standardDeviation) {
  if (standardDeviation < 5) return "low";
  if (standardDeviation < 10) return "medium";
  if (standardDeviation < 20) return "high";
  return "very high";
}

}  // namespace Zelto
