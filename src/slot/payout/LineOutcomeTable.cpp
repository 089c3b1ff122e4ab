/*
 * Precomputes which pay table row wins for each tuple of symbols on a line. Build sizes the table,
 * writes each row into the tuples it matches, lets a later row replace an earlier one where the
 * choice rule says so, and finally condenses the entries into one flag per prefix without the last
 * reel.
 */
#include "slot/payout/LineOutcomeTable.h"

#include "slot/payout/PayoutMachine.h"
#include "slot/payout/WinCalc.h"
#include "slot/win/LineEvaluator.h"

namespace Zelto {

std::optional<LineOutcomeTable> LineOutcomeTable::Build(const PayoutMachine& machine, std::size_t maxEntries) {
  const std::size_t reels = static_cast<std::size_t>(machine.ReelsCount());
  const std::int32_t icons = machine.IconsCount();
  LineOutcomeTable table;
  table.base_ = icons + 1;
  std::size_t size = 1;
  for (std::size_t reel = 0; reel < reels; ++reel) {
    // Dividing the limit instead of multiplying the size keeps the check itself from overflowing.
    // Base 11 on 5 reels needs 161051 entries.
    if (size > maxEntries / static_cast<std::size_t>(table.base_)) return std::nullopt;
    size *= static_cast<std::size_t>(table.base_);
  }
  if (machine.payTableFull.size() >= 0xFFFF) return std::nullopt;

  table.entries_.assign(size, 0);
  // Slot 0 is a placeholder, so entry 0 can mean that no row matches; rows start at index 1.
  table.outcomes_.emplace_back();
  std::vector<std::size_t> weights(reels);
  for (std::size_t reel = reels, weight = 1; reel > 0; --reel, weight *= static_cast<std::size_t>(table.base_)) {
    weights[reel - 1] = weight;
  }

  std::vector<std::size_t> anyPositions;
  std::vector<std::int32_t> digits;
  for (const std::shared_ptr<PayLine>& row : machine.payTableFull) {
    // A row the window can never show (not sized to the reels, or naming an id no strip holds)
    // matches no tuple; it still takes its outcome slot so indices stay in table order.
    table.outcomes_.push_back({row ? row->pay : 0, row ? row->freeSpins : 0, row ? CalcMultiplier(row->payMult) : 1});
    const auto index = static_cast<std::uint16_t>(table.outcomes_.size() - 1);
    if (!row || row->line.size() < reels) continue;
    std::size_t fixed = 0;
    anyPositions.clear();
    bool possible = true;
    for (std::size_t reel = 0; reel < reels; ++reel) {
      const std::int32_t id = row->line[reel];
      if (id < 0) {
        anyPositions.push_back(reel);
      } else if (id >= icons) {
        possible = false;
      } else {
        fixed += static_cast<std::size_t>(id) * weights[reel];
      }
    }
    if (!possible) continue;
    digits.assign(anyPositions.size(), 0);
    // Steps through the digits of the reels that accept any symbol, including the empty digit: two
    // such reels in base 11 visit 121 tuples. With no such reel the body runs once, for the fixed
    // tuple, and ends at k == 0.
    for (;;) {
      std::size_t tuple = fixed;
      for (std::size_t k = 0; k < anyPositions.size(); ++k)
        tuple += static_cast<std::size_t>(digits[k]) * weights[anyPositions[k]];
      std::uint16_t& entry = table.entries_[tuple];
      if (entry == 0) {
        entry = index;
      } else {
        const Outcome& current = table.outcomes_[entry];
        if (ReplacesLineWin(current.pay, current.freeSpins, row->pay, row->freeSpins)) entry = index;
      }
      std::size_t k = digits.size();
      while (k > 0 && digits[k - 1] + 1 == table.base_) digits[--k] = 0;
      if (k == 0) break;
      ++digits[k - 1];
    }
  }

  // Tuples sharing a prefix are adjacent, since the last reel weighs 1, so integer division by the
  // base groups them.
  table.anyWin_.assign(size / static_cast<std::size_t>(table.base_), 0);
  for (std::size_t tuple = 0; tuple < size; ++tuple) {
    if (table.entries_[tuple] != 0) table.anyWin_[tuple / static_cast<std::size_t>(table.base_)] = 1;
  }
  return table;
}

}  // namespace Zelto
