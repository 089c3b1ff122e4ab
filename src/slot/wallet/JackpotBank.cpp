/*
 * Pays out and grows jackpots whose amounts stay in the wallet, so each change passes through the
 * wallet's setters with their clamping, storing and events.
 */
#include "slot/wallet/JackpotBank.h"

#include <string>

#include "platform/log/Debug.h"
#include "slot/config/JackpotGrowth.h"
#include "slot/wallet/SlotPlayer.h"

namespace Zelto {

std::int32_t JackpotBank::Take(SlotPlayer& wallet, JackPotType type) const {
  std::int32_t coins = 0;
  switch (type) {
    case JackPotType::Mega:
      // Read before the reset below, which would leave 0 to return; crediting the coins is up to
      // the caller.
      coins = wallet.MegaJackPot();
      Debug::Log("JP mega: " + std::to_string(coins));
      wallet.SetMegaJackPotCount(0);
      break;
    case JackPotType::Maxi:
      coins = wallet.MaxiJackPot();
      Debug::Log("JP maxi: " + std::to_string(coins));
      wallet.SetMaxiJackPotCount(0);
      break;
    case JackPotType::Mini:
      coins = wallet.MiniJackPot();
      Debug::Log("JP mini: " + std::to_string(coins));
      wallet.SetMiniJackPotCount(0);
      break;
    case JackPotType::None: break;
  }
  return coins;
}

void JackpotBank::Grow(SlotPlayer& wallet) const {
  const SlotControllerConfig& rules = *rules_;
  // Works from the start value, not the current amount, so growth does not compound: 1 percent of
  // a 500 start adds 5 at 500 and at 900 alike.
  const auto increment = [&rules](std::int32_t start) { return JackpotGrowthPerSpin(rules, start); };
  if (rules.useMiniJacPot) wallet.AddMiniJackPot(increment(wallet.MiniJackPotStart()));
  if (rules.useMaxiJacPot) wallet.AddMaxiJackPot(increment(wallet.MaxiJackPotStart()));
  if (rules.useMegaJacPot) wallet.AddMegaJackPot(increment(wallet.MegaJackPotStart()));
}

}  // namespace Zelto
