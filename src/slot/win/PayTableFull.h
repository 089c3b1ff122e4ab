#pragma once

#include <memory>
#include <vector>

#include "slot/config/PayLine.h"

namespace Zelto {

struct SlotControllerConfig;

// The table the lines are evaluated against: each row of the machine's `payTable` in order (the
// same objects, not copies), followed, when `useWild` is set, by that row's wild variants.
std::vector<std::shared_ptr<PayLine>> BuildPayTableFull(const SlotControllerConfig& sC);

}  // namespace Zelto
