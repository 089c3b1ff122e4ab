#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Zelto {

// One settled spin as the history keeps it: what was staked, where the reels stopped, what the
// window paid and the balance around it. Coins are what the wallet really moved (after the
// machine's multipliers and line-bet factors), so the rows add up to the balance.
struct SpinRecord {
  std::int64_t id = 0;    // the history's own number, growing with every spin; 0 before it is stored
  std::int64_t time = 0;  // wall-clock Unix seconds (UTC) when the spin settled
  std::string account;    // the member's address; empty for a guest
  std::string machine;    // the machine's scene name, which also loads it
  std::int32_t lineBet = 0;
  std::int32_t lines = 0;            // how many pay lines were selected
  std::vector<std::int32_t> played;  // the positions of those lines in the machine's line list
  std::int32_t bet = 0;              // coins taken: 0 when a free spin paid for the spin
  bool freeSpin = false;             // a free spin paid for the spin
  std::vector<std::int32_t> stops;   // one strip position per reel, left to right
  std::int32_t lineWin = 0;          // coins the winning lines paid
  std::int32_t scatterWin = 0;       // coins the scatters paid
  std::int32_t freeSpinsWon = 0;
  std::int32_t jackpotType = 0;    // a JackPotType value; 0 (None) without a jackpot
  std::int32_t jackpotWin = 0;     // coins the jackpot paid
  std::int32_t balanceBefore = 0;  // before the bet was taken
  std::int32_t balanceAfter = 0;   // once the spin had paid

  // Everything the spin paid in coins.
  std::int64_t TotalWin() const { return std::int64_t{lineWin} + scatterWin + jackpotWin; }

  bool operator==(const SpinRecord&) const = default;
};

// A player's history summed up.
struct SpinTotals {
  std::int64_t spins = 0;
  std::int64_t bet = 0;
  std::int64_t won = 0;
  std::int64_t freeSpinsWon = 0;

  bool operator==(const SpinTotals&) const = default;
};

// "3 7 1 0 5", and back; a part that is not a whole number ends the list there.
std::string JoinNumbers(const std::vector<std::int32_t>& numbers);
std::vector<std::int32_t> SplitNumbers(const std::string& text);

}  // namespace Zelto
