/*
 * Stores the autoplay rules in the settings and judges a running series against them. Load and
 * Store move the rules between memory and the settings keys, and Load replaces values it can't
 * accept. For a series, Begin copies the rules and the starting balance; each Settle then counts
 * the spin, keeps its win and returns the stop that Judge finds. StopMessage builds its text from
 * that same copy and the last settled win, so ask for it before another Begin or Settle changes
 * them.
 */
#include "slot_ui/autoplay/AutoplayLimits.h"

#include <algorithm>

#include "platform/settings/Settings.h"

namespace Zelto {
namespace {

constexpr const char* kAutoplaySpinsKey = "zt_autoplay_spins";
constexpr const char* kAutoplayWinOverKey = "zt_autoplay_win_over";
constexpr const char* kAutoplayBalanceBelowKey = "zt_autoplay_balance_below";
constexpr const char* kAutoplayBalanceDropKey = "zt_autoplay_balance_drop";
constexpr const char* kAutoplayFreeSpinsKey = "zt_autoplay_stop_free_spins";
constexpr const char* kAutoplayJackpotKey = "zt_autoplay_stop_jackpot";

// A missing key and a negative number both read as 0, which is off: a stored -5 gives 0.
std::int32_t StoredAutoplayLimit(const char* key) { return std::max(Settings::GetInt(key, 0), 0); }

std::string AutoplayCoinsText(std::int32_t count) { return std::to_string(count) + (count == 1 ? " coin" : " coins"); }

}  // namespace

AutoplayRules AutoplayRules::Load() {
  AutoplayRules rules;
  const std::int32_t spins = Settings::GetInt(kAutoplaySpinsKey, rules.spins);
  // Only a listed length is taken: a stored 30 leaves the default of 10, while a stored 0 is
  // kUntilStopped and counts as a choice.
  if (std::find(kSpinChoices.begin(), kSpinChoices.end(), spins) != kSpinChoices.end()) rules.spins = spins;
  rules.winOverBets = StoredAutoplayLimit(kAutoplayWinOverKey);
  rules.balanceBelow = StoredAutoplayLimit(kAutoplayBalanceBelowKey);
  rules.balanceDropBy = StoredAutoplayLimit(kAutoplayBalanceDropKey);
  rules.stopOnFreeSpins = Settings::GetInt(kAutoplayFreeSpinsKey, 0) != 0;
  rules.stopOnJackpot = Settings::GetInt(kAutoplayJackpotKey, 0) != 0;
  return rules;
}

void AutoplayRules::Store() const {
  Settings::SetInt(kAutoplaySpinsKey, spins);
  Settings::SetInt(kAutoplayWinOverKey, winOverBets);
  Settings::SetInt(kAutoplayBalanceBelowKey, balanceBelow);
  Settings::SetInt(kAutoplayBalanceDropKey, balanceDropBy);
  Settings::SetInt(kAutoplayFreeSpinsKey, stopOnFreeSpins ? 1 : 0);
  Settings::SetInt(kAutoplayJackpotKey, stopOnJackpot ? 1 : 0);
}

void AutoplayLimits::Begin(const AutoplayRules& rules, std::int32_t startBalance) {
  rules_ = rules;
  startBalance_ = startBalance;
  spinsPlayed_ = 0;
  lastWin_ = 0;
}

AutoplayStop AutoplayLimits::Settle(const SettledSpin& spin) {
  // Counted before judging, so with 10 spins chosen the tenth Settle sees 10 >= 10 and ends the
  // series.
  ++spinsPlayed_;
  lastWin_ = spin.winCoins;
  return Judge(spin);
}

AutoplayStop AutoplayLimits::Judge(const SettledSpin& spin) const {
  // In 64 bits: a large bet times a large multiple must not wrap into a small threshold.
  const std::int64_t winLimit = std::int64_t{rules_.winOverBets} * spin.totalBet;
  // Strictly more: at 10 bets of 20 coins the limit is 200, so a win of 200 plays on and 201
  // stops.
  if (rules_.winOverBets > 0 && spin.winCoins > winLimit) return AutoplayStop::BigWin;
  if (rules_.balanceBelow > 0 && spin.balance < rules_.balanceBelow) return AutoplayStop::BalanceBelow;
  // Reaching the drop is enough, unlike the strict limits above: from 1000 coins with a drop of
  // 250, a balance of 750 stops. The start balance stays fixed, so wins during the series widen
  // the room.
  if (rules_.balanceDropBy > 0 && std::int64_t{startBalance_} - spin.balance >= rules_.balanceDropBy) {
    return AutoplayStop::BalanceDropped;
  }
  if (rules_.stopOnFreeSpins && spin.freeSpinsWon > 0) return AutoplayStop::FreeSpinsWon;
  if (rules_.stopOnJackpot && spin.jackPotType != JackPotType::None) return AutoplayStop::JackpotWon;
  // Without the kUntilStopped test, its value of 0 would end the series on the first spin.
  if (rules_.spins != AutoplayRules::kUntilStopped && spinsPlayed_ >= rules_.spins) return AutoplayStop::SpinsPlayed;
  return AutoplayStop::None;
}

std::string AutoplayLimits::StopMessage(AutoplayStop stop) const {
  switch (stop) {
    case AutoplayStop::None: return {};
    case AutoplayStop::SpinsPlayed: return "All " + std::to_string(rules_.spins) + " spins are played.";
    case AutoplayStop::BigWin:
      return "A single win of " + AutoplayCoinsText(lastWin_) + " was more than " + std::to_string(rules_.winOverBets) +
             " x the total bet.";
    case AutoplayStop::BalanceBelow: return "The balance fell below " + AutoplayCoinsText(rules_.balanceBelow) + ".";
    case AutoplayStop::BalanceDropped:
      return "The balance dropped by " + AutoplayCoinsText(rules_.balanceDropBy) + " since the series began.";
    case AutoplayStop::FreeSpinsWon: return "Free spins were won.";
    case AutoplayStop::JackpotWon: return "A jackpot was won.";
  }
  return {};
}

}  // namespace Zelto
