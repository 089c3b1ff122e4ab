#pragma once

#include <string>

#include "slot/config/SlotRecords.h"

namespace Zelto {

// "Pay: 20 ; FreeSpin: 3 ; PayMult: 1 ; FreeSpinsMult: 2"
std::string ToString(const WinData& win);

}  // namespace Zelto
