#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Result.h"
#include "slot/config/MachineConfig.h"
#include "slot/config/SlotEnums.h"

namespace Zelto {

class PayoutMachine;

// One jackpot level of a machine: how often a spin hits it and how its progressive growth pays
// back. The chance is exact, worked out from the reels' windows like the payout figures.
struct JackpotFigures {
  JackPotType type = JackPotType::None;
  std::int32_t symbolsNeeded = 0;  // equal symbols in the window that hit this level
  std::int32_t startValue = 0;     // the wallet's start value of this jackpot
  // The chance that one spin (paid or free) hits this level and no higher one. None when it
  // cannot be had exactly in bounded work (so many symbols that many of them could fill the
  // count in one window).
  std::optional<double> chancePerSpin;
  // Coins the jackpot grows by on every spin, as the game grows it (a constant, or a share of the
  // start value).
  std::int32_t growthPerSpin = 0;

  // 1 / chance; none without a chance or when the level is never hit.
  std::optional<double> SpinsBetweenHits() const;
  // A hit empties the jackpot (it restarts from 0), so in the long run every coin of growth is
  // paid out: the growth returns growthPerSpin per spin, whatever the chance. In percent of
  // `totalBet` coins (the line bet times the lines played).
  double GrowthReturnPercent(double totalBet) const;
  // What a hit pays on average in the long run: the growth of the spins between two hits.
  std::optional<double> MeanHitCoins() const;
};

// The machine's payout figures computed from each reel's symbol and window distributions
// instead of by evaluating every stop combination. The reels stop independently and uniformly,
// so the figures equal the exhaustive payout's (ComboTally) to rounding, in far less time and
// for strips of any length:
//   linePayoutPercent, scatterPayoutPercent, creditedScatterPayoutPercent, freeSpinsPerSpin
//   are ComboTally's LinePayoutPercent() ... FreeSpinsPerSpin(), and standardDeviation its
//   StandardDeviation().
// Units as ComboTally: line pays per line bet over all lines, scatter pays per total bet (or per
// line bet where "credited"), percentages in percent.
struct AnalyticFigures {
  double combinations = 0;  // product of the strip lengths (may exceed what 64 bits count)
  std::int32_t lines = 0;
  double linePayoutPercent = 0;
  double scatterPayoutPercent = 0;
  double creditedScatterPayoutPercent = 0;
  double freeSpinsPerSpin = 0;
  // Exact from pairs of lines: E[(sum of lines + scatter)^2] needs every pair of lines' joint
  // outcome. None when the pairs would take too long (standardDeviationNote says why); the
  // enumeration gives it then.
  std::optional<double> standardDeviation;
  std::string standardDeviationNote;
  // A single spin can win more than the coin range holds; the game (and the exhaustive payout)
  // credits such a win as the largest amount, which these figures do not cut. The figures are
  // then an upper bound, off by at most the chance of such a spin times its excess.
  bool coinRangeMayCut = false;
  std::vector<JackpotFigures> jackpots;  // the levels in use: mini, maxi, mega

  double PayoutPercent() const { return linePayoutPercent + scatterPayoutPercent; }
  double CreditedPayoutPercent() const { return linePayoutPercent + creditedScatterPayoutPercent; }
};

// Limits of the work the figures may take; the defaults keep a machine of any allowed size
// within about a second on one core.
struct AnalyticLimits {
  // Steps of the pair evaluation (pairs of lines x states x window entries) before the standard
  // deviation is given up.
  std::uint64_t pairSteps = 400'000'000;
  // Steps of the jackpot chance of one level (symbol sets x states x window entries).
  std::uint64_t jackpotSteps = 50'000'000;
};

// The figures of a machine set up for the calculator. An error (never a crash) when the figures
// cannot be had without enumeration: a pay row with a pay multiplier on a machine of more than
// one line multiplies every line's pay by it, which ties the lines together ("--exhaustive"
// evaluates such machines). Runs on the calling thread; it only reads the machine, so a caller may run it
// off the frame on a machine it does not change meanwhile.
Result<AnalyticFigures> AnalyticPayout(const PayoutMachine& machine, const AnalyticLimits& limits = {});
// The same for a machine configuration (a parsed machine file); errors as PayoutMachine::Create.
Result<AnalyticFigures> AnalyticPayout(const MachineConfig& config, const AnalyticLimits& limits = {});

}  // namespace Zelto
