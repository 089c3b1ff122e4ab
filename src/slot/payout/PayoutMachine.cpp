/*
 * Sets up a machine for measurement and evaluates its stop combinations, either exhaustively or as
 * a random sample. Create checks the configuration and builds the pay table, the triples, the
 * window and the lines over it. Each evaluation goes through the CalcWin that takes a combination:
 * it overwrites the shared window and the results held in the lines, so evaluations on one machine
 * must not overlap. The exhaustive runs collect a ComboTally, while TestWin also plays out free
 * spins and estimates an interval. CreatTripleCombos has to run before the CalcWin without
 * arguments, which walks the stored combinations.
 */
#include "slot/payout/PayoutMachine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <random>

#include <fmt/format.h>

#include "platform/log/Debug.h"
#include "slot/config/MachineCheck.h"
#include "slot/config/MachineLimits.h"
#include "slot/config/StripShares.h"
#include "slot/payout/LineRows.h"
#include "slot/win/PayTableFull.h"

namespace Zelto {

namespace {
// The stop's own symbol and the following strip symbols: three, or as many as the reel shows.
std::vector<Triple> MakeTriples(const std::vector<std::int32_t>& strip, std::int32_t rows) {
  // The strip is a ring, so the index wraps: on a strip of four symbols, stop 3 takes positions 3,
  // 0 and 1. A reel showing fewer than three rows still gets three symbols, and SetColumn leaves
  // the surplus unused.
  std::vector<Triple> triples;
  const std::size_t length = strip.size();
  const std::size_t count = static_cast<std::size_t>(std::max(3, rows));
  for (std::size_t i = 0; i < length; ++i) {
    std::vector<std::int32_t> ordering;
    ordering.reserve(count);
    for (std::size_t k = 0; k < count; ++k) ordering.push_back(strip[(i + k) % length]);
    triples.emplace_back(ordering, static_cast<std::int32_t>(length) - 1);
  }
  return triples;
}
}  // namespace

Result<std::unique_ptr<PayoutMachine>> PayoutMachine::Create(const MachineConfig& config) {
  // An empty strip would yield no triples, and CombinationsFit and CombinationAt would then divide
  // by zero.
  for (std::size_t reel = 0; reel < config.reels.size(); ++reel) {
    if (config.reels[reel].symbOrder.empty()) return Error(fmt::format("reels[{}]: the strip is empty", reel));
  }
  if (config.reels.empty()) return Error("the machine has no reels");
  // The variants are counted before they are made: a wild row across many reels would make
  // millions of them.
  std::int64_t fullRows = 0;
  for (std::size_t p = 0; p < config.payTable.size(); ++p) {
    if (!config.payTable[p]) continue;
    // The 1 is the row itself beside its wild variants. Testing the sum after each row lets the
    // error name the row that crosses the limit.
    fullRows += 1 + WildVariantCount(config, *config.payTable[p]);
    if (fullRows > MachineLimits::kFullPayRows) {
      return Error(fmt::format("payTable[{}]: with its wild variants the pay table grows beyond the {} rows allowed", p,
                               MachineLimits::kFullPayRows));
    }
  }

  // The constructor is private, so std::make_unique could not call it.
  std::unique_ptr<PayoutMachine> machine(new PayoutMachine());
  machine->config = config;
  machine->linebet = config.linebet;
  machine->payTableFull = BuildPayTableFull(machine->config);
  std::vector<std::int32_t> rows;
  for (const ReelConfig& reel : config.reels) {
    machine->reelTriples.push_back(MakeTriples(reel.symbOrder, reel.rows));
    rows.push_back(reel.rows);
  }
  machine->lineRows = LineRows(config);
  if (machine->lineRows.empty()) return Error("the machine has no pay lines");
  machine->window = VirtualWindow(rows);
  // Each line keeps the address of machine->window. Returning the unique_ptr moves only the
  // pointer, so that address stays valid.
  for (const std::vector<std::int32_t>& line : machine->lineRows) machine->lines.emplace_back(machine->window, line);
  return machine;
}

bool PayoutMachine::CombinationsFit() const {
  // The limit is divided before the product is formed, because signed overflow is undefined and
  // could not be detected afterwards. With count at 2^62 and a strip of 2, the quotient is 2^62 -
  // 1, so the answer is false: the product would be 2^63, one more than fits.
  std::int64_t count = 1;
  for (const std::vector<Triple>& triples : reelTriples) {
    const auto length = static_cast<std::int64_t>(triples.size());
    if (count > std::numeric_limits<std::int64_t>::max() / length) return false;
    count *= length;
  }
  return true;
}

// Multiplies without a check, so callers ask CombinationsFit first.
std::int64_t PayoutMachine::CombinationsCount() const {
  std::int64_t count = 1;
  for (const std::vector<Triple>& triples : reelTriples) count *= static_cast<std::int64_t>(triples.size());
  return count;
}

std::vector<float> PayoutMachine::GetReelSymbHitPropabilities(std::int32_t reel) const {
  return StripShares(Strip(reel), config.slotIcons.size());
}

// Stops at the shorter of window and list; a reel without a triple keeps the symbols of the
// previous combination.
void PayoutMachine::SetTriples(const std::vector<Triple>& trList) {
  for (std::int32_t reel = 0; reel < window.ReelsCount() && static_cast<std::size_t>(reel) < trList.size(); ++reel) {
    window.SetColumn(reel, trList[static_cast<std::size_t>(reel)].ordering);
  }
}

// The controller keeps pointers to lbs and to this machine's members, so lbs must outlive any
// later use of winController.
void PayoutMachine::ResetWinController(std::vector<LineCalc>& lbs) {
  winController = std::make_unique<WinControllerCalc>(config, payTableFull, window, lbs);
}

// The lines in lbs must be built over this machine's window, or they would not see the symbols
// written here. The window is filled before the search reads it, and the winning rows stay in lbs
// afterwards until the next evaluation.
CalcWinResult PayoutMachine::CalcWin(const std::vector<Triple>& trList, std::vector<LineCalc>& lbs) {
  ResetWinController(lbs);
  SetTriples(trList);
  winController->SearchWinCalc();
  CalcWinResult result;
  result.freeSpins = winController->GetLineWinSpinsCalc();
  result.pay = winController->GetLineWinCoinsCalc();
  result.payMult = winController->GetLinePayMultiplierCalc();
  result.freeSpinsScat = winController->GetScatterWinSpinsCalc();
  result.payScat = winController->GetScatterWinCoinsCalc();
  result.payMultScat = winController->GetScatterPayMultiplierCalc();
  return result;
}

// Splits the index into one digit per reel, the last reel varying fastest. With strips of 3, 4 and
// 5 stops, index 37 gives 37 % 5 = 2, then 7 % 4 = 3, then 1 % 3 = 1, which is stops 1, 3, 2. The
// index must not be negative; one past the last combination wraps around, since the final quotient
// is dropped.
std::vector<Triple> PayoutMachine::CombinationAt(std::int64_t index) const {
  std::vector<Triple> combination;
  combination.reserve(reelTriples.size());
  std::vector<std::size_t> digits(reelTriples.size());
  for (std::size_t reel = reelTriples.size(); reel > 0; --reel) {
    const auto size = static_cast<std::int64_t>(reelTriples[reel - 1].size());
    digits[reel - 1] = static_cast<std::size_t>(index % size);
    index /= size;
  }
  for (std::size_t reel = 0; reel < reelTriples.size(); ++reel) combination.push_back(reelTriples[reel][digits[reel]]);
  return combination;
}

void PayoutMachine::CreatTripleCombos() {
  Measure("triples time", [this] {
    ComboCounterT counter(reelTriples);
    // The starting digits are stored before the loop, since NextCombo moves on before the loop
    // body reads them.
    std::vector<std::vector<std::int32_t>> digits{counter.combo};
    while (counter.NextCombo()) digits.push_back(counter.combo);
    Debug::Log(std::to_string(digits.size()));
    // Clearing first makes a repeated call rebuild the list instead of appending to it.
    tripleCombos.clear();
    tripleCombos.reserve(digits.size());
    for (const std::vector<std::int32_t>& combo : digits) {
      std::vector<Triple> combination;
      for (std::size_t reel = 0; reel < combo.size(); ++reel) {
        combination.push_back(reelTriples[reel][static_cast<std::size_t>(combo[reel])]);
      }
      tripleCombos.push_back(std::move(combination));
    }
    Debug::Log("tripleCombos.Count " + std::to_string(tripleCombos.size()));
  });
}

// Calls next exactly once per evaluation and uses the returned reference only until the following
// call, so next may hand out the same buffer each time.
ComboTally PayoutMachine::RunExhaustive(std::int64_t count, const std::function<const std::vector<Triple>&()>& next) {
  return MeasuredExhaustive(LinesCount(), [&] {
    ComboTally tally(LinesCount());
    for (std::int64_t i = 0; i < count; ++i) {
      const CalcWinResult r = CalcWin(next(), lines);
      tally.Add(r.pay, r.payMult, r.freeSpins, r.payScat, r.payMultScat, r.freeSpinsScat);
    }
    return tally;
  });
}

// The captured index advances with each call, so the stored combinations are evaluated in order.
// With none stored the count is 0 and the tally stays empty.
ComboTally PayoutMachine::CalcWin() {
  std::size_t next = 0;
  return RunExhaustive(static_cast<std::int64_t>(tripleCombos.size()),
                       [this, &next]() -> const std::vector<Triple>& { return tripleCombos[next++]; });
}

ComboTally PayoutMachine::CalcWinAllCombinations() {
  if (!SLOTS_ASSERT(CombinationsFit(), "CalcWinAllCombinations on more combinations than 64 bits count"))
    return ComboTally(LinesCount());
  ComboCounterT counter(reelTriples);
  // One buffer is refilled for each combination, which keeps memory use independent of their
  // number. It starts at index 0, and the first call returns it without advancing the counter;
  // otherwise that combination would be skipped.
  std::vector<Triple> combination = CombinationAt(0);
  bool first = true;
  return RunExhaustive(CombinationsCount(), [&]() -> const std::vector<Triple>& {
    if (!first) {
      counter.NextCombo();
      for (std::size_t reel = 0; reel < combination.size(); ++reel) {
        combination[reel] = reelTriples[reel][static_cast<std::size_t>(counter.combo[reel])];
      }
    }
    first = false;
    return combination;
  });
}

// The seed fixes the sequence of draws, so a run can be repeated. Exactly `spins` spins are
// played, free ones included, which means fewer paid spins when many free spins are won.
RandomTestResult PayoutMachine::TestWin(std::int64_t spins, std::uint64_t seed) {
  RandomTestResult result;
  Measure("test time", [&] {
    const auto n = static_cast<double>(lines.size());
    const double totalBet = linebet * n;
    Debug::Log(fmt::format("totalBet: {}", totalBet));
    std::mt19937_64 random(seed);
    const bool wholeIndex = CombinationsFit();
    // When the combinations do not fit, the upper bound is 0 only to avoid an overflowing product,
    // and pick is not used. Drawing one index or one stop per reel gives the same uniform
    // distribution over combinations.
    std::uniform_int_distribution<std::int64_t> pick(0, wholeIndex ? CombinationsCount() - 1 : 0);
    std::vector<Triple> combination;
    std::int64_t freeSpinsLeft = 0;
    result.sample = ComboTally(LinesCount());
    // Sums over the rounds for the interval of the ratio payout / bets.
    double roundPay = 0, roundBet = 0;
    double sumPaySquares = 0, sumBetSquares = 0, sumPayBets = 0;
    // Squares and the cross product are enough to compute the spread around the final ratio later,
    // without keeping every round.
    const auto closeRound = [&] {
      sumPaySquares += roundPay * roundPay;
      sumBetSquares += roundBet * roundBet;
      sumPayBets += roundPay * roundBet;
      ++result.rounds;
      roundPay = roundBet = 0;
    };
    for (std::int64_t spin = 0; spin < spins; ++spin) {
      if (wholeIndex) {
        combination = CombinationAt(pick(random));
      } else {
        combination.clear();
        for (const std::vector<Triple>& triples : reelTriples) {
          std::uniform_int_distribution<std::size_t> stop(0, triples.size() - 1);
          combination.push_back(triples[stop(random)]);
        }
      }
      double bet = 0;
      // A spin with no free spins pending is paid and opens a new round, closing the one before
      // it. If a paid spin wins 2 free spins, the next two spins bet 0 and add to its round, and
      // the fourth pays again unless they won more.
      if (freeSpinsLeft == 0) {
        if (spin > 0) closeRound();
        bet = totalBet;
      } else {
        --freeSpinsLeft;
      }
      const CalcWinResult r = CalcWin(combination, lines);
      // Line pays are multiples of the line bet, scatter pays of the total bet. With 25 lines at
      // 0.004 the total bet is 0.1, so a line pay of 20 adds 0.08 and a scatter pay of 2 adds 0.2.
      const double pay = linebet * static_cast<double>(r.pay) + totalBet * r.payScat;
      result.payout += pay;
      result.sumBets += bet;
      roundPay += pay;
      roundBet += bet;
      freeSpinsLeft += r.freeSpins;
      if (r.pay > 0 || r.payScat > 0 || r.freeSpins > 0) ++result.wins;
      result.sample.Add(r.pay, r.payMult, r.freeSpins, r.payScat, r.payMultScat, r.freeSpinsScat);
    }
    // The last round has no following paid spin to close it, so it is closed here, even with free
    // spins still pending.
    if (spins > 0) closeRound();
    result.calcs = spins;
    result.payoutPercent = result.sumBets > 0 ? static_cast<float>(result.payout / result.sumBets * 100.0) : 0.0f;
    if (result.rounds > 1 && result.sumBets > 0) {
      const auto rounds = static_cast<double>(result.rounds);
      const double ratio = result.payout / result.sumBets;
      // This is the sum of (pay - ratio * bet)^2 over the rounds, multiplied out. Two rounds of
      // bet 1 paying 0 and 2 have ratio 1 and give 4 - 4 + 2 = 2, hence variance 2, half width 196
      // and the interval -96 to 296. The lower end is not cut at 0. Rounding can leave a tiny
      // negative sum, which the variance line lifts to 0 before the square root.
      const double residualSquares = sumPaySquares - 2 * ratio * sumPayBets + ratio * ratio * sumBetSquares;
      const double meanBet = result.sumBets / rounds;
      const double variance = std::max(0.0, residualSquares) / (rounds - 1);
      const double halfWidth = 1.96 * std::sqrt(variance / rounds) / meanBet * 100.0;
      result.confidenceLow = ratio * 100.0 - halfWidth;
      result.confidenceHigh = ratio * 100.0 + halfWidth;
    }
    Debug::Log(fmt::format("calcs: {} ;payout: {} ; sumBets: {}; wins: {} ;pOUt,%{}", spins, result.payout,
                           result.sumBets, result.wins, result.payoutPercent));
  });
  return result;
}

// Parts are cut off, not rounded: 3,723,456 ms gives 01:02:03.45. Hours do not wrap at 24 and take
// more digits from 100 on.
std::string ElapsedText(std::int64_t milliseconds) {
  const std::int64_t hours = milliseconds / 3'600'000;
  const std::int64_t minutes = milliseconds / 60'000 % 60;
  const std::int64_t seconds = milliseconds / 1000 % 60;
  const std::int64_t centis = milliseconds % 1000 / 10;
  return fmt::format("{:02}:{:02}:{:02}.{:02}", hours, minutes, seconds, centis);
}

// Measure takes a procedure without a result, so the tally is carried out through the captured
// variable. Its log line comes before the elapsed time.
ComboTally MeasuredExhaustive(std::int32_t linesCount, const std::function<ComboTally()>& run) {
  ComboTally tally;
  Measure("calc time", [&] {
    Debug::Log("lines count: " + std::to_string(linesCount));
    tally = run();
    Debug::Log(fmt::format("calcs: {} ; wins: {} ;payout %: {}", tally.calcs, tally.wins, tally.PayoutPercent()));
  });
  return tally;
}

// Runs measProc before returning, so callers may capture locals by reference. The steady clock
// keeps changes of the system time out of the figure. If measProc throws, no time is logged.
void Measure(const std::string& message, const std::function<void()>& measProc) {
  const auto start = std::chrono::steady_clock::now();
  measProc();
  const auto elapsed = std::chrono::steady_clock::now() - start;
  Debug::Log(message +
             "- elapsed time: " + ElapsedText(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
}

}  // namespace Zelto
