#pragma once

#include <array>
#include <cstdint>

namespace Zelto {

// Sums of squared wins outgrow 64 bits on the larger machines.
__extension__ typedef unsigned __int128 SquareSum;
// Sums of wins and free spins over every combination: a combination's win reaches 2^31 and a
// machine may have 2^63 combinations, so 64 bits would wrap (into negative payouts).
__extension__ typedef __int128 WinSum;

// What the exhaustive payout adds up over the stop combinations. Pays are summed as whole
// numbers and divided once at the end, so the result does not depend on the order in which
// combinations (or threads) were counted: the plain evaluation and the fast path agree exactly.
//
// A combination's result in units of the total bet is X = P / N + payScat, where P is the line
// pay (per line bet) times the multipliers and N the number of lines; it is tallied as the whole
// number Y = P + N * payScat line bets.
struct ComboTally {
  // Upper bounds of the win buckets in total bets; the first bucket holds the spins that
  // return nothing, the last everything from the last bound on.
  static constexpr std::array<std::int32_t, 8> kBucketBounds{1, 2, 5, 10, 20, 50, 100, 500};
  static constexpr std::size_t kBuckets = kBucketBounds.size() + 2;

  std::int32_t lines = 0;
  std::int64_t calcs = 0;
  std::int64_t wins = 0;
  WinSum sumLinePay = 0;     // sum of P
  WinSum sumScatterPay = 0;  // sum of payScat
  WinSum sumFreeSpins = 0;   // line and scatter free spins awarded
  std::int64_t maxWin = 0;   // the largest Y
  SquareSum sumSquares = 0;  // sum of Y * Y
  std::array<std::int64_t, kBuckets> buckets{};

  explicit ComboTally(std::int32_t linesCount = 0) : lines(linesCount) {}

  // One combination's evaluation; payMult and payMultScat as the calculator's totals give them.
  void Add(std::int64_t pay, std::int64_t payMult, std::int64_t freeSpins, std::int64_t payScat,
           std::int64_t payMultScat, std::int64_t freeSpinsScat);
  // `count` combinations that matched nothing at all.
  void AddEmpty(std::int64_t count);
  void Merge(const ComboTally& other);

  // Line pays per line bet over the lines plus scatter pays per total bet, in percent.
  double PayoutPercent() const { return LinePayoutPercent() + ScatterPayoutPercent(); }
  double LinePayoutPercent() const;
  double ScatterPayoutPercent() const;
  // The same with scatter pays counted as the game credits them: times the line bet, like line
  // pays, so per total bet they weigh 1 / lines. This is what a player gets back.
  double CreditedPayoutPercent() const { return LinePayoutPercent() + CreditedScatterPayoutPercent(); }
  double CreditedScatterPayoutPercent() const;
  double HitFrequency() const { return calcs == 0 ? 0.0 : static_cast<double>(wins) / static_cast<double>(calcs); }
  // Standard deviation of X.
  double StandardDeviation() const;
  double MaxWinTotalBets() const { return lines == 0 ? 0.0 : static_cast<double>(maxWin) / lines; }
  double FreeSpinsPerSpin() const {
    return calcs == 0 ? 0.0 : static_cast<double>(sumFreeSpins) / static_cast<double>(calcs);
  }
};

bool operator==(const ComboTally& a, const ComboTally& b);

}  // namespace Zelto
