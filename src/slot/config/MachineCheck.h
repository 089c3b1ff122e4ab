#pragma once

#include "slot/config/JsonFieldReader.h"
#include "slot/config/MachineConfig.h"

namespace Zelto {

// The faults a machine cannot run with, found after reading: no symbols or reels, an empty
// strip, a symbol id outside `slotIcons`, a pay row or line not sized to the reels, a line
// naming a row its reel does not have. Nothing for a machine that can run; values merely out
// of range are left to validation. The error names the key path of the fault.
Result<void> CheckMachine(const MachineConfig& config);

}  // namespace Zelto
