#pragma once

#include <optional>

#include "slot/config/JsonFieldReader.h"
#include "slot/config/MachineConfig.h"

namespace Zelto {

// The faults a machine cannot run with, found after reading: no symbols or reels, an empty
// strip, a symbol id outside `slotIcons`, a pay row or line not sized to the reels, a line
// naming a row its reel does not have. Nothing for a machine that can run; values merely out
// of range are left to validation.
std::optional<JsonReadProblem> CheckMachine(const MachineConfig& config);

}  // namespace Zelto
