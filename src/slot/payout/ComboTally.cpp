/*
 * Accumulates the results of stop combinations as whole-number sums and turns them into
 * percentages and a standard deviation on request. Add takes one evaluated combination, AddEmpty a
 * batch that won nothing, and Merge joins tallies that were filled separately. Division is left to
 * the methods that report a figure, so the order of filling does not change them.
 */
#include "slot/payout/ComboTally.h"

#include <algorithm>
#include <cmath>

#include "slot/config/CoinProduct.h"

namespace Zelto {

namespace {
// With 20 lines, y = 30 is not below 1 * 20 but is below 2 * 20, so it lands in bucket 2: wins
// from one up to two total bets. A y of 500 * lines or more passes every bound and gets the last
// bucket.
std::size_t BucketOf(std::int64_t y, std::int32_t lines) {
  if (y <= 0) return 0;
  std::size_t bucket = 1;
  for (std::int32_t bound : ComboTally::kBucketBounds) {
    if (y < static_cast<std::int64_t>(bound) * lines) return bucket;
    ++bucket;
  }
  return bucket;
}
}  // namespace

void ComboTally::Add(std::int64_t pay, std::int64_t payMult, std::int64_t freeSpins, std::int64_t payScat,
                     std::int64_t payMultScat, std::int64_t freeSpinsScat) {
  // Saturated to the coin range as the game credits it: pays and multipliers near 2^31 would
  // overflow even 64 bits.
  // Most combinations multiply by 1.
  const std::int64_t p =
      payMult == 1 && payMultScat == 1 ? SaturateCoins(pay) : SaturatedCoinProduct({pay, payMult, payMultScat});
  ++calcs;
  if (p > 0 || payScat > 0 || freeSpins > 0) ++wins;
  sumLinePay += p;
  sumScatterPay += payScat;
  sumFreeSpins += freeSpins + freeSpinsScat;
  // Scatter pay is per total bet, so the lines bring it to line bets: P = 15 and payScat = 2 on 20
  // lines give Y = 55.
  const std::int64_t y = p + static_cast<std::int64_t>(lines) * payScat;
  maxWin = std::max(maxWin, y);
  const auto magnitude = static_cast<SquareSum>(y < 0 ? -y : y);
  sumSquares += magnitude * magnitude;
  ++buckets[BucketOf(y, lines)];
}

void ComboTally::AddEmpty(std::int64_t count) {
  calcs += count;
  buckets[0] += count;
}

// The line counts are not compared. Both tallies must have the same one, since Y and the bucket
// bounds are scaled by it.
void ComboTally::Merge(const ComboTally& other) {
  calcs += other.calcs;
  wins += other.wins;
  sumLinePay += other.sumLinePay;
  sumScatterPay += other.sumScatterPay;
  sumFreeSpins += other.sumFreeSpins;
  maxWin = std::max(maxWin, other.maxWin);
  sumSquares += other.sumSquares;
  for (std::size_t i = 0; i < kBuckets; ++i) buckets[i] += other.buckets[i];
}

double ComboTally::LinePayoutPercent() const {
  if (calcs == 0 || lines == 0) return 0.0;
  return static_cast<double>(sumLinePay) / (static_cast<double>(calcs) * lines) * 100.0;
}

double ComboTally::ScatterPayoutPercent() const {
  if (calcs == 0) return 0.0;
  return static_cast<double>(sumScatterPay) / static_cast<double>(calcs) * 100.0;
}

double ComboTally::CreditedScatterPayoutPercent() const {
  if (calcs == 0 || lines == 0) return 0.0;
  return static_cast<double>(sumScatterPay) / (static_cast<double>(calcs) * lines) * 100.0;
}

double ComboTally::StandardDeviation() const {
  if (calcs == 0 || lines == 0) return 0.0;
  const double n = static_cast<double>(calcs);
  const double mean = PayoutPercent() / 100.0;
  const double meanSquare = static_cast<double>(sumSquares) / (static_cast<double>(lines) * lines * n);
  // Rounding can push the difference slightly below zero when the results barely vary, and sqrt
  // would then return NaN.
  return std::sqrt(std::max(0.0, meanSquare - mean * mean));
}

bool operator==(const ComboTally& a, const ComboTally& b) {
  return a.lines == b.lines && a.calcs == b.calcs && a.wins == b.wins && a.sumLinePay == b.sumLinePay &&
         a.sumScatterPay == b.sumScatterPay && a.sumFreeSpins == b.sumFreeSpins && a.maxWin == b.maxWin &&
         a.sumSquares == b.sumSquares && a.buckets == b.buckets;
}

}  // namespace Zelto
