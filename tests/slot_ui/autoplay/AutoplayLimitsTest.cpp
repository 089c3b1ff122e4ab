/*
 * Feeds scripted spins to AutoplayLimits and checks which spin ends a series, for what reason and
 * with what message; the last test stores AutoplayRules and loads them again. Begin comes first
 * and fixes the rules and the start balance. Each finished spin then goes to Settle, which answers
 * None while the series may go on. StopMessage builds its text from the rules and the settled
 * spin, so it is asked after Settle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/settings/Settings.h"
#include "slot_ui/autoplay/AutoplayLimits.h"

namespace {

using Zelto::AutoplayLimits;
using Zelto::AutoplayRules;
using Zelto::AutoplayStop;
using Zelto::JackPotType;
using Zelto::SettledSpin;

// Serves as both the bet taken and the total bet in Paid, so limits given in bets are multiples of
// 20 in the cases below.
constexpr std::int32_t kLimitsBet = 20;

// A paid spin of a series at total bet 20: what it won and the balance after it.
SettledSpin Paid(std::int32_t balance, std::int32_t win = 0, std::int32_t freeSpins = 0,
                 JackPotType jackpot = JackPotType::None) {
  // The balance before the spin is worked back from the balance after it: for Paid(1060, 100) it
  // is 1060 + 20 - 100 = 980.
  return {.autoSpin = true,
          .betTaken = kLimitsBet,
          .totalBet = kLimitsBet,
          .balanceBefore = balance + kLimitsBet - win,
          .winCoins = win,
          .jackPotType = jackpot,
          .freeSpinsWon = freeSpins,
          .balance = balance};
}

// When stopsAt is 0, reason must be None, because then the last Settle has also answered None.
struct SeriesCase {
  const char* name;
  AutoplayRules rules;
  std::vector<SettledSpin> spins;  // from a start balance of 1000
  int stopsAt;                     // 1-based spin that ends the series, 0 for none
  AutoplayStop reason;
};

class AutoplaySeries : public ::testing::TestWithParam<SeriesCase> {};

TEST_P(AutoplaySeries, EndsAtTheFirstSpinThatMeetsARule) {
  const SeriesCase& series = GetParam();
  AutoplayLimits limits;
  limits.Begin(series.rules, 1000);
  int stoppedAt = 0;
  AutoplayStop reason = AutoplayStop::None;
  // The loop ends at the first reason given, so spins listed after it are not settled. They are
  // there to show that the series did not need to run out of spins to end.
  for (std::size_t i = 0; i < series.spins.size() && stoppedAt == 0; ++i) {
    reason = limits.Settle(series.spins[i]);
    if (reason != AutoplayStop::None) stoppedAt = static_cast<int>(i) + 1;
  }
  EXPECT_EQ(stoppedAt, series.stopsAt);
  EXPECT_EQ(reason, series.reason);
  // The spin that ends the series counts as played; without a stop the count is the whole list.
  EXPECT_EQ(limits.SpinsPlayed(), stoppedAt == 0 ? static_cast<int>(series.spins.size()) : stoppedAt);
}

// Switches off the spin count and leaves the other rules at their defaults, which the first case
// shows to be off: a win of 50 bets, a low balance and free spins do not stop it.
const AutoplayRules kNoLimits{.spins = AutoplayRules::kUntilStopped};

// The limits differ at their edge. A win must be more than the limit and the balance must be under
// its floor, so a balance of exactly 950 goes on and 930 stops. A drop counts as soon as it is
// reached, so 900 stops after a start of 1000. When one spin meets both the jackpot rule and the
// spin count, the jackpot is reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, AutoplaySeries,
    ::testing::Values(SeriesCase{"NoRuleNeverStops",
                                 kNoLimits,
                                 {Paid(980), Paid(1960, 1000), Paid(40), Paid(20, 0, 5)},
                                 0,
                                 AutoplayStop::None},
                      SeriesCase{"TenSpinsEndAtTheTenth",
                                 {.spins = 10},
                                 std::vector<SettledSpin>(12, Paid(900)),
                                 10,
                                 AutoplayStop::SpinsPlayed},
                      // More than 5 x 20: 100 is not enough, 101 is.
                      SeriesCase{"WinOverFiveBets",
                                 {.spins = AutoplayRules::kUntilStopped, .winOverBets = 5},
                                 {Paid(980), Paid(1060, 100), Paid(1141, 101), Paid(1121)},
                                 3,
                                 AutoplayStop::BigWin},
                      SeriesCase{"BalanceBelow",
                                 {.spins = AutoplayRules::kUntilStopped, .balanceBelow = 950},
                                 {Paid(980), Paid(960), Paid(950), Paid(930), Paid(910)},
                                 4,
                                 AutoplayStop::BalanceBelow},
                      // Dropped by 100 from the start of 1000: 901 is not yet, 900 is; a win in between does
                      // not move the start.
                      SeriesCase{"BalanceDroppedSinceTheStart",
                                 {.spins = AutoplayRules::kUntilStopped, .balanceDropBy = 100},
                                 {Paid(980), Paid(1030, 70), Paid(941, 11), Paid(901), Paid(900)},
                                 5,
                                 AutoplayStop::BalanceDropped},
                      SeriesCase{"FreeSpinsWon",
                                 {.spins = 25, .stopOnFreeSpins = true},
                                 {Paid(980), Paid(960), Paid(940, 0, 3), Paid(920)},
                                 3,
                                 AutoplayStop::FreeSpinsWon},
                      // A jackpot hit stops the series even when it paid nothing.
                      SeriesCase{"JackpotWon",
                                 {.spins = 25, .stopOnJackpot = true},
                                 {Paid(980), Paid(980, 20, 0, JackPotType::Mini), Paid(960)},
                                 2,
                                 AutoplayStop::JackpotWon},
                      // The last spin of the count also hit a jackpot: the message names the jackpot.
                      SeriesCase{"TheRuleBeforeTheCount",
                                 {.spins = 2, .stopOnJackpot = true},
                                 {Paid(980), Paid(1460, 500, 0, JackPotType::Mega)},
                                 2,
                                 AutoplayStop::JackpotWon}),
    [](const ::testing::TestParamInfo<SeriesCase>& param) { return std::string(param.param.name); });

// The limit here is 500 x 10,000,000 = 5,000,000,000 coins, above the 32-bit maximum of
// 2,147,483,647. The win of 1,000,000 is far below it, so the series goes on.
TEST(AutoplayLimits, AWinLimitOfAHugeBetDoesNotWrapIntoASmallOne) {
  AutoplayLimits limits;
  limits.Begin({.winOverBets = 500}, 1000);
  SettledSpin spin = Paid(1000, 1000000);
  spin.totalBet = 10000000;  // 500 x that is beyond 32 bits
  EXPECT_EQ(limits.Settle(spin), AutoplayStop::None);
}

// Messages are asked for every reason, whichever one Settle returned, since the text depends only
// on the reason passed in and the figures held. The win of 320 comes from the settled spin, the
// other figures from the rules. A floor of 1 checks the singular "coin", a drop of 500 the plural.
TEST(AutoplayLimits, MessagesNameTheRuleAndItsFigure) {
  AutoplayLimits limits;
  limits.Begin({.spins = 25, .winOverBets = 10, .balanceBelow = 1, .balanceDropBy = 500}, 1000);
  limits.Settle(Paid(1300, 320));
  EXPECT_EQ(limits.StopMessage(AutoplayStop::SpinsPlayed), "All 25 spins are played.");
  EXPECT_EQ(limits.StopMessage(AutoplayStop::BigWin), "A single win of 320 coins was more than 10 x the total bet.");
  EXPECT_EQ(limits.StopMessage(AutoplayStop::BalanceBelow), "The balance fell below 1 coin.");
  EXPECT_EQ(limits.StopMessage(AutoplayStop::BalanceDropped),
            "The balance dropped by 500 coins since the series began.");
  EXPECT_EQ(limits.StopMessage(AutoplayStop::FreeSpinsWon), "Free spins were won.");
  EXPECT_EQ(limits.StopMessage(AutoplayStop::JackpotWon), "A jackpot was won.");
  EXPECT_EQ(limits.StopMessage(AutoplayStop::None), "");
}

TEST(AutoplayRules, StoredRulesComeBackAndDamagedOnesReadAsOff) {
  Engine engine;
  // With nothing stored yet, loading gives the default rules.
  EXPECT_EQ(AutoplayRules::Load(), AutoplayRules{});
  const AutoplayRules chosen{.spins = AutoplayRules::kUntilStopped,
                             .winOverBets = 50,
                             .balanceBelow = 250,
                             .balanceDropBy = 1000,
                             .stopOnFreeSpins = true,
                             .stopOnJackpot = true};
  chosen.Store();
  EXPECT_EQ(AutoplayRules::Load(), chosen);

  // Three of the stored values are spoiled in different ways: a number that is not offered, a
  // negative one and a text in place of a number. Each is judged alone, so the untouched drop of
  // 1000 survives next to them.
  Settings::SetInt("zt_autoplay_spins", 7);  // not a length the window offers
  Settings::SetInt("zt_autoplay_win_over", -5);
  Settings::SetString("zt_autoplay_balance_below", "lots");
  const AutoplayRules damaged = AutoplayRules::Load();
  // Compared with the default of the type rather than a number, so the check still holds if that
  // default changes.
  EXPECT_EQ(damaged.spins, AutoplayRules{}.spins);
  EXPECT_EQ(damaged.winOverBets, 0);
  EXPECT_EQ(damaged.balanceBelow, 0);
  EXPECT_EQ(damaged.balanceDropBy, 1000);
}

}  // namespace
