#include "slot/wallet/JackpotBank.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/log/Debug.h"
#include "slot/wallet/SlotPlayer.h"

namespace Zelto {
namespace {

// `percent` % of `start`, truncated towards zero; kept within the coin range.
std::int32_t PercentOf(std::int32_t start, std::int32_t percent) {
  const double value = static_cast<double>(start) * static_cast<double>(percent) / 100.0;
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(value, -kMax, kMax));
}

}  // namespace

std::int32_t JackpotBank::Take(SlotPlayer& wallet, JackPotType type) const {
  std::int32_t coins = 0;
  switch (type) {
    case JackPotType::Mega:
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

std::int32_t JackpotBank::GrowthPerSpin(const SlotControllerConfig& rules, std::int32_t start) {
  return rules.jackPotIncType == JackPotIncType::Const ? rules.jackPotIncValue
                                                       : PercentOf(start, rules.jackPotIncValue);
}

void JackpotBank::Grow(SlotPlayer& wallet) const {
  const SlotControllerConfig& rules = *rules_;
  const auto increment = [&rules](std::int32_t start) { return GrowthPerSpin(rules, start); };
  if (rules.useMiniJacPot) wallet.AddMiniJackPot(increment(wallet.MiniJackPotStart()));
  if (rules.useMaxiJacPot) wallet.AddMaxiJackPot(increment(wallet.MaxiJackPotStart()));
  if (rules.useMegaJacPot) wallet.AddMegaJackPot(increment(wallet.MegaJackPotStart()));
}

}  // namespace Zelto
