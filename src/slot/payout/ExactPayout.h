#pragma once

#include "base/Result.h"
#include "slot/config/MachineConfig.h"

namespace Zelto {

// What a player gets back per coin bet on all of the machine's lines, won free spins played
// (the payout tool's creditedPayoutWithFreeSpinsPercent), in percent. From the reels'
// distributions; a machine the analytic figures refuse (a pay multiplier tying the lines
// together) is enumerated instead. Only reads `config`, so it may run off the frame.
Result<double> ExactCreditedPayout(const MachineConfig& config);

}  // namespace Zelto
