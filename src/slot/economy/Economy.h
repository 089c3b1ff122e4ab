#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Result.h"
#include "slot/config/MachineConfig.h"
#include "slot/economy/EconomyFile.h"
#include "slot/payout/WinShapes.h"

namespace Zelto {

// What one spin adds to the level progress, as the spin cycle adds it: a spin that wins nothing
// adds `lose`; a winning spin adds `perWinLine` for each winning line, after the events of its
// scatter row (`scatterEvents`, by the scatter count that paid) have added theirs. Reaching 100
// gains floor(progress / 100) levels and starts the progress again from 0.
struct SpinProgressRule {
  double lose = 0.5;
  double perWinLine = 2.0;
  std::map<std::int32_t, double> scatterEvents;
};

// The levels gained per spin in the long run, over the exact distribution of spin shapes.
// The progress runs on a grid of 1/100: the increments the machines use (halves, whole numbers)
// lie on it.
double LevelsPerSpin(const WinShapes& shapes, const SpinProgressRule& rule);

// How often per day a gift with a countdown of `periodSeconds` is paid to a player who plays
// `pattern` every day and takes each gift the moment it is ready while in the game (a gift
// that came due between sessions is taken when the next session starts).
double TimedPaymentsPerDay(double periodSeconds, const PlayPattern& pattern);

// The economy of one machine at the play pattern, all amounts in coins per hour of play.
struct MachineEconomy {
  std::string machine;
  std::int32_t lines = 0;
  std::int32_t lineBet = 0;
  std::int64_t totalBet = 0;
  // Coins credited per coin bet, won free spins played: the payout tool's
  // creditedPayoutWithFreeSpinsPercent (jackpots apart).
  double machinePercent = 0;
  double freeSpinsPerPaidSpin = 0;
  double paidSpinsPerHour = 0;
  double betPerHour = 0;
  double winPerHour = 0;
  double jackpotGrowthPerSpin = 0;  // coins, paid out by the jackpot hits in the long run
  double jackpotCoinsPerHour = 0;
  double levelProgressPerSpin = 0;
  double levelsPerSpin = 0;
  std::int64_t levelUpReward = 0;
  double levelCoinsPerHour = 0;
  double wheelEventsPerSpin = 0;  // row events that start the prize wheel
  double wheelEventCoinsPerHour = 0;
  double dailyRewardsPerDay = 0;
  double dailyRewardCoinsPerHour = 0;
  double freeBonusesPerDay = 0;
  double freeBonusCoinsPerHour = 0;
  double giftsPerHour = 0;
  double returnWithoutGifts = 0;  // percent of coins bet: the machine and its jackpots
  double returnWithGifts = 0;
  std::int64_t startingCoins = 0;
  std::optional<double> hoursUntilBroke;  // none: the coins never run out on average
  std::optional<double> daysUntilBroke;
};

struct EconomyReport {
  std::vector<MachineEconomy> machines;
  // The player shares the play time equally among the machines.
  double returnWithoutGifts = 0;
  double returnWithGifts = 0;
  std::optional<double> hoursUntilBroke;
  std::optional<double> daysUntilBroke;
};

// Measures every machine of `inputs` over its exact stop combinations (`threads` 0: all cores).
// Fails with the machine named when one cannot be measured.
Result<EconomyReport> MeasureEconomy(const EconomyInputs& inputs, unsigned threads = 0);

}  // namespace Zelto
