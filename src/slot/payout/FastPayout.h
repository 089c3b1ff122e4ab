#pragma once

#include <cstddef>
#include <optional>

#include "slot/payout/ComboTally.h"

namespace Zelto {

class PayoutMachine;
struct WinShapes;

// The exhaustive payout of every stop combination with the same figures as the plain
// evaluation (PayoutMachine::CalcWin), computed by table look-up per line over all cores.
//
// `threads` 0 uses every core, and more threads than cores are cut to the cores. None when the
// combinations outnumber 64 bits, or when the machine's line table would exceed
// `maxTableEntries` entries (so many icons and reels that a table does not pay): evaluate
// plainly then.
std::optional<ComboTally> FastExhaustive(const PayoutMachine& machine, unsigned threads = 0,
                                         std::size_t maxTableEntries = std::size_t{1} << 26);
// The same, also counting the combinations by how many lines win and which scatter count pays
// (WinShapes); `shapes` is replaced.
std::optional<ComboTally> FastExhaustiveWithShapes(const PayoutMachine& machine, WinShapes& shapes,
                                                   unsigned threads = 0,
                                                   std::size_t maxTableEntries = std::size_t{1} << 26);

}  // namespace Zelto
