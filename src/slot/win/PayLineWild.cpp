#include <algorithm>

#include "slot/config/MachineConfig.h"
#include "slot/config/PayLine.h"
#include "slot/win/ComboCounter.h"

namespace Zelto {

std::vector<std::int32_t> PayLine::GetPositionsForWild(std::int32_t wild_id, const SlotControllerConfig* sC) const {
  std::vector<std::int32_t> positions;
  if (sC == nullptr) return positions;
  bool firstNamedSeen = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const std::int32_t id = line[i];
    if (id < 0 || id == wild_id) continue;
    const bool isFirst = !firstNamedSeen;
    firstNamedSeen = true;
    if (isFirst && !useWildInFirstPosition) continue;
    // An id outside the machine's symbol kinds is never substituted (the machine-file check
    // rejects such rows; a machine built in code may still carry one).
    const bool known = static_cast<std::size_t>(id) < sC->slotIcons.size();
    if (known && sC->slotIcons[static_cast<std::size_t>(id)].useWildSubstitute) {
      positions.push_back(static_cast<std::int32_t>(i));
    }
  }
  return positions;
}

std::vector<std::shared_ptr<PayLine>> PayLine::GetWildLines(const SlotControllerConfig* sC) {
  std::vector<std::shared_ptr<PayLine>> variants;
  if (sC == nullptr || !sC->useWild) return variants;
  useWildInFirstPosition = sC->useWildInFirstPosition;

  ComboCounter counter(GetPositionsForWild(sC->wild_id, sC));
  const std::int32_t count = static_cast<std::int32_t>(counter.positions.size());
  // A variant keeps at least one real symbol: with the first position open to the wild, every
  // position may not be replaced at once.
  const std::int32_t maxWilds = useWildInFirstPosition ? count - 1 : count;
  while (counter.NextCombo()) {
    const auto wilds = static_cast<std::int32_t>(std::count(counter.combo.begin(), counter.combo.end(), 1));
    if (wilds < 1 || wilds > maxWilds) continue;
    auto variant = std::make_shared<PayLine>(Copy(*this));
    for (std::size_t d = 0; d < counter.combo.size(); ++d) {
      if (counter.combo[d] == 1) variant->line[static_cast<std::size_t>(counter.positions[d])] = sC->wild_id;
    }
    if (variant->IsEqual(this) || ContainEqualLine(variants, variant.get())) continue;
    variants.push_back(std::move(variant));
  }
  return variants;
}

}  // namespace Zelto
