#pragma once

#include <cstdint>

#include "slot/config/MachineConfig.h"
#include "slot/config/SlotEnums.h"

namespace Zelto {

class SlotPlayer;

// The machine's three jackpots as a spin pays and grows them. The amounts live in the wallet;
// the machine's configuration says which jackpots are in use and how they grow.
class JackpotBank {
public:
  // `rules` is read at every call, so a machine configured after the bank was made is followed.
  explicit JackpotBank(const SlotControllerConfig& rules) : rules_(&rules) {}

  // Empties the jackpot of `type` in the wallet (it restarts from 0, not from its start value)
  // and returns what it held; 0 for None.
  std::int32_t Take(SlotPlayer& wallet, JackPotType type) const;
  // Grows each jackpot in use, mini, maxi then mega, by its per-spin increment: a constant, or a
  // percentage of the jackpot's start value truncated towards zero.
  void Grow(SlotPlayer& wallet) const;

private:
  const SlotControllerConfig* rules_;
};

}  // namespace Zelto
