#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "base/Result.h"
#include "slot/config/MachineConfig.h"
#include "slot/config/PayLine.h"
#include "slot/config/SlotRecords.h"
#include "slot/payout/ComboCounterT.h"
#include "slot/payout/ComboTally.h"
#include "slot/payout/VirtualWindow.h"
#include "slot/payout/WinCalc.h"

namespace Zelto {

// Outcome of evaluating one stop combination on the virtual window.
struct CalcWinResult {
  std::int64_t freeSpins = 0;
  std::int64_t pay = 0;
  std::int64_t payMult = 1;
  std::int32_t freeSpinsScat = 0;
  std::int32_t payScat = 0;
  std::int32_t payMultScat = 1;
};

// The random test's figures. The interval is the 95 % confidence interval of payoutPercent: a
// ratio estimate of payout over bets over whole rounds (a paid spin and the free spins it
// brings), since free spins chain the spins of a round together; normal approximation. It
// needs two rounds or more (`rounds`), and is 0 .. 0 without.
struct RandomTestResult {
  std::int64_t calcs = 0;
  double payout = 0;
  double sumBets = 0;
  std::int64_t wins = 0;
  float payoutPercent = 0;
  std::int64_t rounds = 0;
  double confidenceLow = 0;
  double confidenceHigh = 0;
  // The drawn combinations counted as the exhaustive payout counts every one (multipliers and
  // scatter free spins included): hit frequency and win distribution of a sample.
  ComboTally sample;
};

// A machine set up for balancing: its configuration, the full pay table (built by the game's own
// wild expansion), every reel's triples and pay lines, and the virtual window the calculation
// twin reads. Built from a machine file's configuration without any scene.
//
// Each reel's window is filled from its stop the way the reels show it: the lowest row carries
// the stop's own symbol and the rows above it the following strip symbols. For three rows that
// is the classic triple; other layouts (one, two or four rows) follow the same rule.
class PayoutMachine {
public:
  // Refuses a machine the calculator cannot measure: an empty strip, a machine without reels or
  // pay lines, or a pay table whose wild variants would grow beyond MachineLimits::kFullPayRows
  // rows. Strips may be of any length; a machine of more stop combinations than 64 bits count is
  // measured analytically (AnalyticPayout.h) and sampled by the random test, not enumerated.
  static Result<std::unique_ptr<PayoutMachine>> Create(const MachineConfig& config);

  // The window and the lines refer to each other and to this machine: it stays where it is.
  PayoutMachine(const PayoutMachine&) = delete;
  PayoutMachine& operator=(const PayoutMachine&) = delete;

  MachineConfig config;
  std::vector<std::shared_ptr<PayLine>> payTableFull;
  // Per reel, one triple per strip position (ordering: the stop's symbol and the following
  // ones, at least three, as many as the reel has rows).
  std::vector<std::vector<Triple>> reelTriples;
  std::vector<std::vector<std::int32_t>> lineRows;  // per line, the row it passes on each reel
  std::vector<std::vector<Triple>> tripleCombos;
  double linebet = 0.004;
  VirtualWindow window;
  std::vector<LineCalc> lines;
  std::unique_ptr<WinControllerCalc> winController;

  std::int32_t ReelsCount() const { return static_cast<std::int32_t>(config.reels.size()); }
  std::int32_t IconsCount() const { return static_cast<std::int32_t>(config.slotIcons.size()); }
  // Whether the product of the strip lengths fits 64 bits, which every enumeration needs.
  bool CombinationsFit() const;
  // The product of the strip lengths; only when CombinationsFit().
  std::int64_t CombinationsCount() const;
  std::int32_t LinesCount() const { return static_cast<std::int32_t>(lines.size()); }
  const std::vector<std::int32_t>& Strip(std::int32_t reel) const {
    return config.reels[static_cast<std::size_t>(reel)].symbOrder;
  }
  std::int32_t Rows(std::int32_t reel) const { return config.reels[static_cast<std::size_t>(reel)].rows; }
  // The reel's share of each icon on its strip.
  std::vector<float> GetReelSymbHitPropabilities(std::int32_t reel) const;

  // Writes a combination (one triple per reel) into the virtual window.
  void SetTriples(const std::vector<Triple>& trList);
  // Evaluates one combination with a new win controller over `lbs`.
  CalcWinResult CalcWin(const std::vector<Triple>& trList, std::vector<LineCalc>& lbs);

  // Every stop combination, first reel most significant ("triples time").
  void CreatTripleCombos();
  // The exhaustive payout over tripleCombos ("calc time"); logs and returns the tally.
  ComboTally CalcWin();
  // The same evaluation over every combination without holding them all in memory: what a
  // machine of tens of millions of combinations needs. Only when CombinationsFit().
  ComboTally CalcWinAllCombinations();
  // `spins` spins on combinations drawn uniformly, free spins included ("test time"). Each
  // reel's stop is drawn on its own when the combinations outnumber 64 bits.
  RandomTestResult TestWin(std::int64_t spins = 10000, std::uint64_t seed = 1);

  // The combination with the given index in tripleCombos order.
  std::vector<Triple> CombinationAt(std::int64_t index) const;

private:
  PayoutMachine() = default;
  void ResetWinController(std::vector<LineCalc>& lbs);
  // Evaluates `count` combinations handed out by `next` and logs the result.
  ComboTally RunExhaustive(std::int64_t count, const std::function<const std::vector<Triple>&()>& next);
};

// Runs an exhaustive payout over `linesCount` lines with the calculator's log lines around it:
// "lines count: N", the tally ("calcs: ... ; wins: ... ;payout %: ...") and "calc time- elapsed
// time: ...", so the plain evaluation and the table look-up log alike.
ComboTally MeasuredExhaustive(std::int32_t linesCount, const std::function<ComboTally()>& run);
// Runs `measProc` and logs `message` followed by "- elapsed time: 00:01:05.42".
void Measure(const std::string& message, const std::function<void()>& measProc);
// "hh:mm:ss.cc" from a duration in milliseconds.
std::string ElapsedText(std::int64_t milliseconds);

}  // namespace Zelto
