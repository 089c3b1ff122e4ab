#pragma once

#include <string>

#include "base/Result.h"

namespace Zelto {

// The value of free spins when every free spin plays the same machine at the same bet and may
// win free spins again: a paid spin returns R and F free spins on average, each of which
// returns R and F more, so the return converges to R / (1 - F) for F < 1.
struct FreeSpinValue {
  double freeSpinsPerPaidSpin = 0;  // all generations: F + F^2 + ...
  double payoutPercent = 0;         // the return per paid spin with the free spins played
  int iterations = 0;
};

// Iterates v = R + F * v from v = R until the change is below 1e-12 of v. An error that says
// which when F >= 1 (free spins never run out on average: unbounded), when F is negative or not a
// number (no machine awards that: the figure itself is wrong), or when the iteration does not
// settle.
Result<FreeSpinValue> ValueFreeSpins(double payoutPercent, double freeSpinsPerSpin);

// "low" below 5, "medium" below 10, "high" below 20, "very high" from 20 standard deviations
// of the spin result per total bet.
std::string VolatilityClass(double standardDeviation);

}  // namespace Zelto
