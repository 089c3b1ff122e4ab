/*
 * Keeps a session's running totals and groups its spins into rounds, from which the payout and its
 * interval are computed on request. AddSpin closes a round only when the next one opens, so
 * Interval95 has to add the open round itself.
 */
#include "slot/payout/SessionPayout.h"

#include <algorithm>
#include <cmath>

namespace Zelto {

void SessionPayout::AddSpin(std::int64_t bet, std::int64_t won) {
  // The first spin opens a round even without a bet, so its win has one to belong to. Bets of 10,
  // 0, 0, 10 make two rounds.
  if (bet > 0 || rounds_ == 0) {
    if (rounds_ > 0) {
      sumWonSquares_ += roundWon_ * roundWon_;
      sumBetSquares_ += roundBet_ * roundBet_;
      sumWonBets_ += roundWon_ * roundBet_;
    }
    ++rounds_;
    roundBet_ = roundWon_ = 0;
  }
  ++spins_;
  // Negative amounts count as 0.
  bet_ += std::max<std::int64_t>(bet, 0);
  won_ += std::max<std::int64_t>(won, 0);
  roundBet_ += static_cast<double>(std::max<std::int64_t>(bet, 0));
  roundWon_ += static_cast<double>(std::max<std::int64_t>(won, 0));
}

std::optional<double> SessionPayout::PayoutPercent() const {
  if (bet_ <= 0) return std::nullopt;
  return static_cast<double>(won_) / static_cast<double>(bet_) * 100.0;
}

std::optional<SessionPayout::Interval> SessionPayout::Interval95() const {
  if (rounds_ < 2 || bet_ <= 0) return std::nullopt;
  // The open round counts as it stands.
  const double wonSquares = sumWonSquares_ + roundWon_ * roundWon_;
  const double betSquares = sumBetSquares_ + roundBet_ * roundBet_;
  const double wonBets = sumWonBets_ + roundWon_ * roundBet_;
  const auto rounds = static_cast<double>(rounds_);
  const double ratio = static_cast<double>(won_) / static_cast<double>(bet_);
  // Two rounds of bet 10 winning 5 and 15 have ratio 1 and give 250 - 400 + 200 = 50, so the
  // interval is 100 ± 98.
  const double residualSquares = wonSquares - 2 * ratio * wonBets + ratio * ratio * betSquares;
  const double meanBet = static_cast<double>(bet_) / rounds;
  const double variance = std::max(0.0, residualSquares) / (rounds - 1);
  const double halfWidth = 1.96 * std::sqrt(variance / rounds) / meanBet * 100.0;
  return Interval{ratio * 100.0 - halfWidth, ratio * 100.0 + halfWidth};
}

}  // namespace Zelto
