/*
 * Computes the credited payout percentage with free spins valued in. The analytic figures are
 * tried first and single-threaded enumeration is the fallback; either one supplies the same two
 * numbers to ValueFreeSpins.
 */
#include "slot/payout/ExactPayout.h"

#include "slot/payout/AnalyticPayout.h"
#include "slot/payout/FastPayout.h"
#include "slot/payout/PayoutFigures.h"
#include "slot/payout/PayoutMachine.h"

namespace Zelto {

Result<double> ExactCreditedPayout(const MachineConfig& config) {
  SLOTS_TRY(const std::unique_ptr<PayoutMachine> machine, PayoutMachine::Create(config));
  // The mean alone: neither the standard deviation's pairs of lines nor the jackpots' chances.
  AnalyticLimits meanOnly;
  meanOnly.pairSteps = 0;
  meanOnly.jackpotSteps = 0;
  double credited = 0, freeSpinsPerSpin = 0;
  if (const auto figures = AnalyticPayout(*machine, meanOnly)) {
    credited = figures->CreditedPayoutPercent();
    freeSpinsPerSpin = figures->freeSpinsPerSpin;
  } else if (const auto tally = FastExhaustive(*machine, 1)) {
    credited = tally->CreditedPayoutPercent();
    freeSpinsPerSpin = tally->FreeSpinsPerSpin();
  } else {
    // Enumeration gives no reason when it returns nothing, so if both ways fail the caller gets
    // the analytic error.
    return figures.Error();
  }
  SLOTS_TRY(const FreeSpinValue value, ValueFreeSpins(credited, freeSpinsPerSpin));
  return value.payoutPercent;
}

}  // namespace Zelto
