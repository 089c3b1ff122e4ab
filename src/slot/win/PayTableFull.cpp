/*
 * Flattens the machine's rows and their wild variants into one ordered list, dropping null rows.
 */
#include "slot/win/PayTableFull.h"

#include "slot/config/MachineConfig.h"

namespace Zelto {

std::vector<std::shared_ptr<PayLine>> BuildPayTableFull(const SlotControllerConfig& sC) {
  std::vector<std::shared_ptr<PayLine>> full;
  full.reserve(sC.payTable.size());
  for (const std::shared_ptr<PayLine>& row : sC.payTable) {
    if (!row) continue;
    full.push_back(row);
    if (!sC.useWild) continue;
    // The returned vector is a temporary, so its pointers can be moved out.
    for (std::shared_ptr<PayLine>& variant : row->GetWildLines(&sC)) full.push_back(std::move(variant));
  }
  return full;
}

}  // namespace Zelto
