#pragma once

#include <cstdint>
#include <vector>

#include "slot/config/JsonFieldReader.h"
#include "slot/config/MachineConfig.h"

namespace Zelto {

// The faults a machine cannot run with, found after reading: no symbols or reels, a size or
// count beyond MachineLimits (MachineBounds.h), an empty strip, a symbol id outside `slotIcons`,
// a line not sized to the reels or naming a row its reel does not have, a `simPos` off its
// strip, a negative pay, free-spin count or multiplier, more generated lines or wild variants
// than allowed. Nothing for a machine that can run; values merely out of range are left to
// validation. The error names the key path of the fault.
Result<void> CheckMachine(const MachineConfig& config);

// Takes out the pay rows whose length is not the number of reels: such a row never matches a
// line, and its wild variants would only grow the table. One problem per row taken out, with
// the row's key path, for the loader to log.
std::vector<Error> SkipMisfitPayRows(MachineConfig& config);

// The number of wild variants the full pay table holds for `row` (0 without wilds); a row of n
// substitutable positions has 2^n - 1 (2^n - 2 with `useWildInFirstPosition`), saturated far
// beyond any limit for rows of 62 positions or more.
std::int64_t WildVariantCount(const MachineConfig& config, const PayLine& row);

}  // namespace Zelto
