#pragma once

#include <cstdint>
#include <vector>

#include "slot/config/MachineConfig.h"

namespace Zelto {

// The machine's pay lines as rows per reel (0 = top, -1 = no position on that reel): the
// authored lines in file order, or, with `createAllPossibleLines`, one line for every choice of
// one row per reel, the first reel's row changing slowest.
std::vector<std::vector<std::int32_t>> LineRows(const MachineConfig& config);

}  // namespace Zelto
