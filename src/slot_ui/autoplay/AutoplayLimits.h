#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "slot/spin/SpinServices.h"

namespace Zelto {

// What the player chose in the autoplay window. A limit of 0 is off.
struct AutoplayRules {
  static constexpr std::int32_t kUntilStopped = 0;
  // The series lengths the window offers; kUntilStopped runs until a rule or a press ends it.
  static constexpr std::array<std::int32_t, 6> kSpinChoices{10, 25, 50, 100, 250, kUntilStopped};

  std::int32_t spins = 10;
  std::int32_t winOverBets = 0;    // stop when one spin wins more than this many total bets
  std::int32_t balanceBelow = 0;   // stop when the balance is below this many coins
  std::int32_t balanceDropBy = 0;  // stop when the balance is this many coins under the series' start
  bool stopOnFreeSpins = false;
  bool stopOnJackpot = false;

  bool operator==(const AutoplayRules&) const = default;

  // The rules as the stored settings keep them (keys "zt_autoplay_..."); anything missing or out
  // of range reads as off.
  static AutoplayRules Load();
  void Store() const;
};

// Why a series ended.
enum class AutoplayStop { None, SpinsPlayed, BigWin, BalanceBelow, BalanceDropped, FreeSpinsWon, JackpotWon };

// The rules of one auto series, judged spin by spin: Begin with the balance the series starts
// from, then Settle each paid spin of the series; the first spin that meets a rule ends it,
// and when one spin meets several the order of AutoplayStop after SpinsPlayed decides (a
// series whose last spin also hit a jackpot ends for the jackpot).
class AutoplayLimits {
public:
  void Begin(const AutoplayRules& rules, std::int32_t startBalance);
  AutoplayStop Settle(const SettledSpin& spin);

  const AutoplayRules& Rules() const { return rules_; }
  std::int32_t SpinsPlayed() const { return spinsPlayed_; }
  std::int32_t StartBalance() const { return startBalance_; }
  // The message that tells the player why the series ended; empty for None.
  std::string StopMessage(AutoplayStop stop) const;

private:
  AutoplayStop Judge(const SettledSpin& spin) const;

  AutoplayRules rules_;
  std::int32_t startBalance_ = 0;
  std::int32_t spinsPlayed_ = 0;
  std::int32_t lastWin_ = 0;  // of the spin settled last
};

}  // namespace Zelto
