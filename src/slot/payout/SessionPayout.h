#pragma once

#include <cstdint>
#include <optional>

namespace Zelto {

// The payout a player has seen in this session: spins, coins bet and won, and the payout
// percentage with its 95 % interval. The interval is taken over whole rounds (a paid spin and
// the free spins it brings), since a free spin's win belongs to the bet that brought it: spins
// within a round are not independent draws. Ratio estimate of won / bet, normal approximation,
// as the payout tool's random test gives it.
class SessionPayout {
public:
  struct Interval {
    double low = 0;
    double high = 0;
  };

  // One spin: `bet` coins taken (0 for a free spin) and `won` coins credited. A paid spin
  // starts a new round; a free spin belongs to the round it came in.
  void AddSpin(std::int64_t bet, std::int64_t won);

  std::int64_t Spins() const { return spins_; }
  std::int64_t Rounds() const { return rounds_; }
  std::int64_t CoinsBet() const { return bet_; }
  std::int64_t CoinsWon() const { return won_; }
  // Won over bet in percent; none before a coin was bet.
  std::optional<double> PayoutPercent() const;
  // None before two rounds with coins bet.
  std::optional<Interval> Interval95() const;

private:
  std::int64_t spins_ = 0;
  std::int64_t rounds_ = 0;
  std::int64_t bet_ = 0;
  std::int64_t won_ = 0;
  // The round still open, and the sums over the closed ones.
  double roundBet_ = 0;
  double roundWon_ = 0;
  double sumWonSquares_ = 0;
  double sumBetSquares_ = 0;
  double sumWonBets_ = 0;
};

}  // namespace Zelto
