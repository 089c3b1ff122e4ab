#pragma once

#include "base/Result.h"
#include "slot/config/MachineConfig.h"

namespace Zelto {

// The sizes, counts and geometry of a machine against MachineLimits: symbols, reels, rows,
// tiles, strips, pay and scatter rows, event handlers, lines and line numbers, curve points,
// tile sizes and gaps. A machine beyond them would exhaust memory or time at start-up, or draw
// with coordinates no float holds; the error names the key path and the bound. What the values
// mean for each other (rows against tiles, ids against symbols) is MachineCheck's.
Result<void> CheckMachineBounds(const MachineConfig& config);

}  // namespace Zelto
