#pragma once

#include <cstdint>
#include <vector>

namespace Zelto {

// Each symbol id's share of a strip, one entry per id below `icons`: its count divided by the
// strip's length, once. (Adding 1 / L per occurrence drifts: a strip of one symbol repeated
// would come to 1.0000001.)
inline std::vector<float> StripShares(const std::vector<std::int32_t>& strip, std::size_t icons) {
  std::vector<std::int64_t> counts(icons, 0);
  for (std::int32_t id : strip) {
    if (id >= 0 && static_cast<std::size_t>(id) < icons) ++counts[static_cast<std::size_t>(id)];
  }
  std::vector<float> shares(icons, 0.0f);
  if (strip.empty()) return shares;
  for (std::size_t id = 0; id < icons; ++id)
    shares[id] = static_cast<float>(static_cast<double>(counts[id]) / static_cast<double>(strip.size()));
  return shares;
}

}  // namespace Zelto
