/*
 * Formats a win's pay, free spins and both multipliers as one line, without its symbols.
 */
#include "slot/win/WinDataText.h"

#include <fmt/format.h>

namespace Zelto {

std::string ToString(const WinData& win) {
  return fmt::format("Pay: {} ; FreeSpin: {} ; PayMult: {} ; FreeSpinsMult: {}", win.pay, win.freeSpins, win.payMult,
                     win.freeSpinsMult);
}

}  // namespace Zelto
