#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Zelto {

class PayoutMachine;

// What one line pays for every tuple of symbols it can show: the row the line's choice rule
// settles on, looked up in one step instead of matching every row. A tuple is a number in
// base (icons + 1), the first reel most significant; the extra digit value `icons` stands for a
// reel where the line has no position (it matches only "any symbol").
//
// Built row by row in table order: each row touches only the tuples it matches and replaces a
// tuple's current row under the same rule as the line evaluation, so every tuple ends with
// exactly the row a full scan would choose.
class LineOutcomeTable {
public:
  struct Outcome {
    std::int32_t pay = 0;
    std::int32_t freeSpins = 0;
    std::int32_t payMult = 1;  // the calculator's multiplier (0 already counted as 1)
  };

  // None when the table would exceed `maxEntries` entries or 65535 rows.
  static std::optional<LineOutcomeTable> Build(const PayoutMachine& machine, std::size_t maxEntries);

  std::int32_t Base() const { return base_; }
  std::int32_t Empty() const { return base_ - 1; }
  // 0 = no row matches; otherwise an index into Outcomes().
  const std::vector<std::uint16_t>& Entries() const { return entries_; }
  const std::vector<Outcome>& Outcomes() const { return outcomes_; }
  // Whether some value of the last reel's digit makes the tuple starting at `prefix * Base()`
  // win: one look-up rules out a line for every stop of the last reel.
  bool AnyWin(std::size_t prefix) const { return anyWin_[prefix] != 0; }

private:
  std::int32_t base_ = 1;
  std::vector<std::uint16_t> entries_;
  std::vector<Outcome> outcomes_;
  std::vector<std::uint8_t> anyWin_;
};

}  // namespace Zelto
