/*
 * Works out what an hour of play costs and returns on each machine and on all of them together.
 * MeasureEconomy calls MeasureMachine for each config, which cuts the machine down to the lines
 * played before taking its payout and its counts of spin shapes. LevelsPerSpin turns the shapes
 * into level-ups, and TimedPaymentsPerDay plays out the day's sessions for timed gifts. The
 * resulting coins per hour add up to a return with and without gifts, which tells how long the
 * starting coins last.
 */
#include "slot/economy/Economy.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/format.h>

#include "slot/payout/AnalyticPayout.h"
#include "slot/payout/ComboCounterT.h"
#include "slot/payout/FastPayout.h"
#include "slot/payout/PayoutFigures.h"
#include "slot/payout/PayoutMachine.h"

namespace Zelto {

namespace {

// Progress is kept in whole hundredths of a point, so a level is 10000 steps and LevelsPerSpin can
// use one table entry per step.
constexpr std::int64_t kProgressGrid = 100;                // steps per progress point
constexpr std::int64_t kLevelSteps = 100 * kProgressGrid;  // one level
constexpr double kSecondsPerDay = 86400;
// Counting row events needs the plain evaluation, combination by combination.
constexpr std::int64_t kMaxCombinationsForRowEvents = 5'000'000;

// Rounds to the nearest step and takes a negative progress as none: 2.5 points give 250 steps,
// 0.004 gives 0.
std::int64_t ProgressSteps(double progress) {
  return static_cast<std::int64_t>(std::llround(std::max(progress, 0.0) * static_cast<double>(kProgressGrid)));
}

// One kind of spin: its chance, the progress its events add and the progress of its lines.
struct ProgressOutcome {
  double probability = 0;
  std::int64_t event = 0;
  std::int64_t lines = 0;
};

// Adds `steps` to progress `state`: the levels gained and the progress left.
std::pair<std::int64_t, std::int64_t> AddProgress(std::int64_t state, std::int64_t steps) {
  // What exceeds a level is dropped, not carried over: 9900 + 250 steps give one level and
  // progress 0, and a sum of 25000 gives two levels and 0.
  const std::int64_t sum = state + steps;
  if (sum < kLevelSteps) return {0, sum};
  return {sum / kLevelSteps, 0};
}

double Mean(const std::vector<std::int64_t>& values) {
  if (values.empty()) return 0;
  return static_cast<double>(std::accumulate(values.begin(), values.end(), std::int64_t{0})) /
         static_cast<double>(values.size());
}

bool NamesAny(const std::vector<std::string>& handlers, const std::vector<std::string>& names) {
  return std::any_of(handlers.begin(), handlers.end(), [&](const std::string& handler) {
    return std::find(names.begin(), names.end(), handler) != names.end();
  });
}

// The share of spins in which some winning line's row starts the wheel (once a spin however many
// lines do).
Result<double> WheelEventsPerSpin(PayoutMachine& machine, const std::vector<std::string>& wheelEvents) {
  const bool anyRow = std::any_of(machine.payTableFull.begin(), machine.payTableFull.end(), [&](const auto& row) {
    return row && NamesAny(row->LineEvent.handlers, wheelEvents);
  });
  if (!anyRow) return 0.0;
  const std::int64_t combinations = machine.CombinationsCount();
  if (combinations > kMaxCombinationsForRowEvents) {
    return Error(
        fmt::format("a pay row starts the wheel, and counting it needs every one of the {} combinations "
                    "evaluated plainly: more than the {} allowed",
                    combinations, kMaxCombinationsForRowEvents));
  }
  ComboCounterT counter(machine.reelTriples);
  std::vector<Triple> combination = machine.CombinationAt(0);
  std::int64_t starts = 0;
  for (std::int64_t index = 0; index < combinations; ++index) {
    if (index > 0) {
      counter.NextCombo();
      for (std::size_t reel = 0; reel < combination.size(); ++reel) {
        combination[reel] = machine.reelTriples[reel][static_cast<std::size_t>(counter.combo[reel])];
      }
    }
    // CalcWin leaves its result in the lines, where a null `winRow` means no win; only the lines
    // the caller kept in the machine are looked at.
    machine.CalcWin(combination, machine.lines);
    if (std::any_of(machine.lines.begin(), machine.lines.end(), [&](const LineCalc& line) {
          return line.winRow != nullptr && NamesAny(line.winRow->LineEvent.handlers, wheelEvents);
        })) {
      ++starts;
    }
  }
  return static_cast<double>(starts) / static_cast<double>(combinations);
}

std::optional<double> HoursUntilBroke(std::int64_t coins, double betPerHour, double returnPercent) {
  // At 1000 coins bet per hour and a 95 percent return, 50 are lost per hour, so 10000 coins last
  // 200 hours. At a return of 100 or more the coins never run out, and no value is given.
  const double lossPerHour = betPerHour * (1.0 - returnPercent / 100.0);
  if (lossPerHour <= 0) return std::nullopt;
  return static_cast<double>(coins) / lossPerHour;
}

double PlayHoursPerDay(const PlayPattern& pattern) { return pattern.sessionsPerDay * pattern.sessionMinutes / 60.0; }

Result<MachineEconomy> MeasureMachine(const MachineConfig& config, const std::string& name, const EconomyInputs& inputs,
                                      unsigned threads) {
  const EconomyFile& file = inputs.file;
  const PlayPattern& pattern = file.playPattern;
  SLOTS_TRY(std::unique_ptr<PayoutMachine> machine, PayoutMachine::Create(config));
  MachineEconomy economy;
  economy.machine = name;
  // The HUD selects lines from the first, so a player on fewer lines plays the first ones.
  economy.lines = std::min(pattern.lines.value_or(machine->LinesCount()), machine->LinesCount());
  // Cut before any figure is taken: the payout, the shapes and the wheel count below are all
  // worked out from this machine, so they must see the played lines alone.
  machine->lineRows.resize(static_cast<std::size_t>(economy.lines));
  machine->lines.resize(static_cast<std::size_t>(economy.lines), LineCalc(machine->window, {}));
  economy.lineBet = std::min(pattern.lineBet, config.player.maxLineBet);
  economy.totalBet = std::int64_t{economy.lineBet} * economy.lines;

  // The machine's return is the payout tool's exact figure; the spin shapes the level progress
  // follows come from enumerating every stop combination.
  SLOTS_TRY(const AnalyticFigures figures, AnalyticPayout(*machine));
  // With the multiplier on, awarded free spins grow with the line bet: 0.02 per spin at a line bet
  // of 5 count as 0.1.
  const double freeSpinFactor = config.useLineBetFreeSpinMultiplier ? static_cast<double>(economy.lineBet) : 1.0;
  SLOTS_TRY(const FreeSpinValue freeSpins,
            ValueFreeSpins(figures.CreditedPayoutPercent(), figures.freeSpinsPerSpin * freeSpinFactor));
  WinShapes shapes;
  if (!FastExhaustiveWithShapes(*machine, shapes, threads)) {
    return Error("the machine's stop combinations cannot be enumerated for its level progress");
  }
  economy.machinePercent = freeSpins.payoutPercent;
  economy.freeSpinsPerPaidSpin = freeSpins.freeSpinsPerPaidSpin;
  for (const JackpotFigures& jackpot : figures.jackpots) economy.jackpotGrowthPerSpin += jackpot.growthPerSpin;
  // The pattern's spins per hour include the free ones: at 600 an hour and 0.2 free spins per paid
  // spin, 500 are paid, and only those cost a bet.
  economy.paidSpinsPerHour = pattern.spinsPerHour / (1.0 + economy.freeSpinsPerPaidSpin);
  economy.betPerHour = economy.paidSpinsPerHour * static_cast<double>(economy.totalBet);
  economy.winPerHour = economy.betPerHour * economy.machinePercent / 100.0;
  // Every spin grows the jackpots, and a hit pays out all the growth since the last one.
  economy.jackpotCoinsPerHour = pattern.spinsPerHour * economy.jackpotGrowthPerSpin;

  SpinProgressRule rule;
  rule.lose = config.loseSpinLevelProgress;
  rule.perWinLine = static_cast<double>(config.winSpinLevelProgress) *
                    (config.useLineBetProgressMultiplier ? static_cast<double>(economy.lineBet) : 1.0);
  if (config.useScatter) {
    for (const ScatterPay& row : config.scatterPayTable) {
      double progress = 0;
      for (const std::string& handler : row.WinEvent.handlers) {
        const auto found = file.levelProgressEvents.find(handler);
        if (found != file.levelProgressEvents.end()) progress += found->second;
      }
      // The last row of a count is the one that pays it.
      if (row.scattersCount > 0) rule.scatterEvents[row.scattersCount] = progress;
    }
  }
  const double spins = static_cast<double>(shapes.Total());
  for (std::int32_t s = 0; s <= shapes.maxScatters; ++s) {
    for (std::int32_t k = 0; k <= shapes.lines; ++k) {
      const double share = static_cast<double>(shapes.At(s, k)) / spins;
      // Any scatter or winning line makes the spin count as won, even if no row pays that scatter
      // count. A quarter of spins with two lines at 3 points each adds 0.25 * 6 = 1.5.
      const bool won = s > 0 || k > 0;
      const auto event = rule.scatterEvents.find(s);
      economy.levelProgressPerSpin +=
          share * (won ? (event != rule.scatterEvents.end() ? event->second : 0.0) + rule.perWinLine * k : rule.lose);
    }
  }
  // Not simply the average progress divided by 100, since a level-up drops the surplus.
  economy.levelsPerSpin = LevelsPerSpin(shapes, rule);
  economy.levelUpReward = config.player.useLevelRevard ? config.player.levelUpReward : 0;
  economy.levelCoinsPerHour = pattern.spinsPerHour * economy.levelsPerSpin * static_cast<double>(economy.levelUpReward);

  const double wheelPrize = Mean(file.wheelPrizes);
  SLOTS_TRY(economy.wheelEventsPerSpin, WheelEventsPerSpin(*machine, file.wheelEvents).WithKey("wheelEvents"));
  economy.wheelEventCoinsPerHour = pattern.spinsPerHour * economy.wheelEventsPerSpin * wheelPrize;

  const double playHours = PlayHoursPerDay(pattern);
  if (!file.dailyRewards.empty()) {
    economy.dailyRewardsPerDay = TimedPaymentsPerDay(file.dailyRewardHours * 3600.0, pattern);
    // Spreads a day's coins over the hours played: two rewards of 500 on average in two hours of
    // play make 500 per hour.
    economy.dailyRewardCoinsPerHour = economy.dailyRewardsPerDay * Mean(file.dailyRewards) / playHours;
  }
  if (file.freeBonusWaitSeconds > 0 && !file.wheelPrizes.empty()) {
    economy.freeBonusesPerDay = TimedPaymentsPerDay(file.freeBonusWaitSeconds, pattern);
    economy.freeBonusCoinsPerHour = economy.freeBonusesPerDay * wheelPrize / playHours;
  }
  economy.giftsPerHour = economy.levelCoinsPerHour + economy.wheelEventCoinsPerHour + economy.dailyRewardCoinsPerHour +
                         economy.freeBonusCoinsPerHour;
  const double won = economy.winPerHour + economy.jackpotCoinsPerHour;
  economy.returnWithoutGifts = economy.betPerHour > 0 ? won / economy.betPerHour * 100.0 : 0;
  economy.returnWithGifts = economy.betPerHour > 0 ? (won + economy.giftsPerHour) / economy.betPerHour * 100.0 : 0;
  economy.startingCoins = inputs.startingCoins;
  // Uses the return with gifts, so gifts make the coins last longer; when they cover the whole
  // loss, no time is given.
  economy.hoursUntilBroke = HoursUntilBroke(inputs.startingCoins, economy.betPerHour, economy.returnWithGifts);
  if (economy.hoursUntilBroke) economy.daysUntilBroke = *economy.hoursUntilBroke / playHours;
  return economy;
}

}  // namespace

// Gives the long-run average of level-ups per spin, treating spins as independent draws from the
// shape counts. Without spins or without progress of at least one step it returns 0.
double LevelsPerSpin(const WinShapes& shapes, const SpinProgressRule& rule) {
  const double total = static_cast<double>(shapes.Total());
  if (total <= 0) return 0;
  std::vector<ProgressOutcome> outcomes;
  bool anyProgress = false;
  for (std::int32_t s = 0; s <= shapes.maxScatters; ++s) {
    for (std::int32_t k = 0; k <= shapes.lines; ++k) {
      const std::int64_t count = shapes.At(s, k);
      if (count == 0) continue;
      ProgressOutcome outcome;
      outcome.probability = static_cast<double>(count) / total;
      if (s == 0 && k == 0) {
        outcome.lines = ProgressSteps(rule.lose);
      } else {
        const auto event = rule.scatterEvents.find(s);
        outcome.event = event != rule.scatterEvents.end() ? ProgressSteps(event->second) : 0;
        outcome.lines = ProgressSteps(rule.perWinLine * k);
      }
      anyProgress = anyProgress || outcome.event > 0 || outcome.lines > 0;
      outcomes.push_back(outcome);
    }
  }
  if (!anyProgress) return 0;

  // A level-up leaves the progress at 0, or, when a row event levelled up first, at what the
  // spin's lines add after it: a short list of states (`restarts`). From each of them the spins
  // until the next level-up only ever add progress, so one sweep from the top gives, for every
  // progress p, the expected spins and levels until the next level-up and where it leaves the
  // progress. The level-ups then form a small chain over the restart states, whose long-run
  // shares weigh the levels against the spins (renewal).
  std::vector<std::int64_t> restarts{0};
  for (const ProgressOutcome& outcome : outcomes) {
    // With an event of 500 steps and lines of 300, a spin at 9600 levels up on the event, falls to
    // 0 and ends at 300. Lines worth a whole level would level up again and end at 0, which is
    // already listed.
    if (outcome.event > 0 && outcome.lines < kLevelSteps &&
        std::find(restarts.begin(), restarts.end(), outcome.lines) == restarts.end()) {
      restarts.push_back(outcome.lines);
    }
  }
  const std::size_t width = restarts.size();
  // Every progress that can follow a level-up must be in `restarts`: for one that is missing this
  // returns `width`, an index past the end of the row.
  const auto restartOf = [&](std::int64_t state) {
    return static_cast<std::size_t>(std::find(restarts.begin(), restarts.end(), state) - restarts.begin());
  };
  const auto states = static_cast<std::size_t>(kLevelSteps);
  // `restartTo` holds one row of `width` entries per progress: the chance that the next level-up
  // from there leaves each restart state.
  std::vector<double> spinsTo(states, 0.0), levelsTo(states, 0.0), restartTo(states * width, 0.0);
  // Outcomes never lower the progress short of a level-up, so going down from the top finds the
  // entries of every higher progress finished.
  for (std::int64_t p = kLevelSteps - 1; p >= 0; --p) {
    const auto at = static_cast<std::size_t>(p);
    double spins = 1, levels = 0, stay = 0;
    double* restart = restartTo.data() + at * width;
    for (const ProgressOutcome& outcome : outcomes) {
      auto [gained, state] = AddProgress(p, outcome.event);
      const auto [more, next] = AddProgress(state, outcome.lines);
      gained += more;
      if (gained > 0) {
        levels += outcome.probability * static_cast<double>(gained);
        restart[restartOf(next)] += outcome.probability;
      } else if (next == p) {
        stay += outcome.probability;
      } else {
        const auto to = static_cast<std::size_t>(next);
        spins += outcome.probability * spinsTo[to];
        levels += outcome.probability * levelsTo[to];
        for (std::size_t r = 0; r < width; ++r) restart[r] += outcome.probability * restartTo[to * width + r];
      }
    }
    if (stay >= 1.0 - 1e-15) return 0;  // a progress no spin moves on: no more level-ups
    // Spins that add nothing come back to this same entry, so their chance is divided out: if half
    // of them do, the wait doubles, by 1 / (1 - 0.5).
    spinsTo[at] = spins / (1.0 - stay);
    levelsTo[at] = levels / (1.0 - stay);
    for (std::size_t r = 0; r < width; ++r) restart[r] /= 1.0 - stay;
  }

  std::vector<double> share(width, 0.0), next(width, 0.0);
  // Begins at progress 0 and applies the chances from one level-up to the next until the shares
  // settle, at most 100000 times.
  share[0] = 1;
  for (int step = 0; step < 100000; ++step) {
    std::fill(next.begin(), next.end(), 0.0);
    for (std::size_t from = 0; from < width; ++from) {
      const double* row = restartTo.data() + static_cast<std::size_t>(restarts[from]) * width;
      for (std::size_t to = 0; to < width; ++to) next[to] += share[from] * row[to];
    }
    double change = 0;
    for (std::size_t r = 0; r < width; ++r) change = std::max(change, std::abs(next[r] - share[r]));
    share.swap(next);
    if (change < 1e-15) break;
  }
  // Sums first, then divides: 1.5 levels in 60 spins between level-ups give 0.025. Averaging the
  // ratio of each state would weigh short and long waits alike.
  double spins = 0, levels = 0;
  for (std::size_t r = 0; r < width; ++r) {
    spins += share[r] * spinsTo[static_cast<std::size_t>(restarts[r])];
    levels += share[r] * levelsTo[static_cast<std::size_t>(restarts[r])];
  }
  return spins > 0 ? levels / spins : 0;
}

// Plays the sessions one after another and counts the gifts paid, since the result depends on how
// the period falls against the breaks. Without a period, a session or a session length it gives 0.
double TimedPaymentsPerDay(double periodSeconds, const PlayPattern& pattern) {
  if (periodSeconds <= 0 || pattern.sessionsPerDay < 1 || pattern.sessionMinutes <= 0) return 0;
  const double spacing = kSecondsPerDay / pattern.sessionsPerDay;
  const double length = pattern.sessionMinutes * 60.0;
  // The timeline repeats within a few periods; the first days are left out so that the first
  // session's gift (due since the day before) does not count twice.
  constexpr int kWarmUpDays = 30;
  constexpr int kCountedDays = 1000;
  std::optional<double> lastPaid;
  double paid = 0;
  for (int day = 0; day < kWarmUpDays + kCountedDays; ++day) {
    for (int session = 0; session < pattern.sessionsPerDay; ++session) {
      const double start = day * kSecondsPerDay + session * spacing;
      const double end = start + length;
      // A gift that fell due during a break waits for the next session's start, and no more than
      // one waits however long the break.
      const double due = lastPaid ? std::max(*lastPaid + periodSeconds, start) : start;
      if (due >= end) continue;
      // With 1800 seconds left and a period of 600 this pays 3, at 0, 600 and 1200; one falling
      // exactly at the end is not paid.
      const double count = std::ceil((end - due) / periodSeconds);
      lastPaid = due + (count - 1) * periodSeconds;
      if (day >= kWarmUpDays) paid += count;
    }
  }
  return paid / kCountedDays;
}

Result<EconomyReport> MeasureEconomy(const EconomyInputs& inputs, unsigned threads) {
  EconomyReport report;
  double bets = 0, returns = 0, timeGifts = 0;
  for (std::size_t i = 0; i < inputs.machines.size(); ++i) {
    const std::string& name = i < inputs.machineNames.size() ? inputs.machineNames[i] : std::string();
    SLOTS_TRY(MachineEconomy economy, MeasureMachine(inputs.machines[i], name, inputs, threads).WithSource(name));
    bets += economy.betPerHour;
    returns +=
        economy.winPerHour + economy.jackpotCoinsPerHour + economy.levelCoinsPerHour + economy.wheelEventCoinsPerHour;
    // Assigned, not summed: the timed gifts depend on the play pattern and the file alone, so each
    // machine gives the same figure.
    timeGifts = economy.dailyRewardCoinsPerHour + economy.freeBonusCoinsPerHour;
    report.machines.push_back(std::move(economy));
  }
  if (report.machines.empty() || bets <= 0) return report;
  const double count = static_cast<double>(report.machines.size());
  double wins = 0;
  for (const MachineEconomy& economy : report.machines) wins += economy.winPerHour + economy.jackpotCoinsPerHour;
  report.returnWithoutGifts = wins / bets * 100.0;
  // An hour of play is 1/count hour on each machine; the timed gifts come once per hour.
  report.returnWithGifts = (returns / count + timeGifts) / (bets / count) * 100.0;
  // With bets of 1000 and 3000, returns of 900 and 2900 and timed gifts of 100, an hour bets 2000
  // and gets back 1900 + 100, a return of 100 percent; no time is then given.
  report.hoursUntilBroke = HoursUntilBroke(inputs.startingCoins, bets / count, report.returnWithGifts);
  if (report.hoursUntilBroke)
    report.daysUntilBroke = *report.hoursUntilBroke / PlayHoursPerDay(inputs.file.playPattern);
  return report;
}

}  // namespace Zelto
