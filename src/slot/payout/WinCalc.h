#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "slot/config/PayLine.h"
#include "slot/config/SlotRecords.h"
#include "slot/payout/VirtualWindow.h"

namespace Zelto {

struct SlotControllerConfig;

// "Pay: 20 ; FreeSpin: 3 ; PayMult: 1"
std::string ToString(const WinDataCalc& win);

// A pay line of the calculator: the row it passes on every reel of the virtual window
// (VirtualWindow::kNoPosition where it has none) and the row it pays for the last evaluated
// combination.
class LineCalc {
public:
  LineCalc(const VirtualWindow& window, std::vector<std::int32_t> rows) : window_(&window), rows_(std::move(rows)) {}

  std::optional<WinDataCalc> winCalc;
  const PayLine* winRow = nullptr;  // the row winCalc came from (its events), while the table lives
  bool IsWinningLineCalc() const { return winCalc.has_value(); }
  const std::vector<std::int32_t>& Rows() const { return rows_; }

  // This line against one row: every entry the row names (0 or above) must equal the id at the
  // line's position on that reel. The row needs at least one entry per reel; extra entries are
  // ignored. A match counts the named entries.
  std::optional<WinDataCalc> GetPayLineWinCalc(const PayLine& payLine) const;
  // Chooses the row over the table in its order, with the play rule (ReplacesLineWin).
  void FindWinCalc(const std::vector<std::shared_ptr<PayLine>>& payTable);

private:
  const VirtualWindow* window_;
  std::vector<std::int32_t> rows_;
};

// The calculation twin of the win controller: every line against the full pay table and the
// scatters counted on the virtual window. Lines are evaluated whether or not a player would have
// selected them.
class WinControllerCalc {
public:
  WinControllerCalc(const SlotControllerConfig& machine, const std::vector<std::shared_ptr<PayLine>>& payTableFull,
                    const VirtualWindow& window, std::vector<LineCalc>& lines);

  std::optional<WinDataCalc> scatterWinCalc;

  void SearchWinCalc();
  // Sums over the winning lines, in 64 bits: hundreds of lines of pays near 2^31 outgrow 32.
  std::int64_t GetLineWinCoinsCalc() const;
  std::int64_t GetLineWinSpinsCalc() const;
  // Product of the winning lines' pay multipliers, 0 counting as 1, saturated to the coin range
  // as the game's is.
  std::int64_t GetLinePayMultiplierCalc() const;
  std::int32_t GetScatterWinCoinsCalc() const { return scatterWinCalc ? scatterWinCalc->pay : 0; }
  std::int32_t GetScatterWinSpinsCalc() const { return scatterWinCalc ? scatterWinCalc->freeSpins : 0; }
  // The scatter row's multiplier (0 counting as 1), 1 without a scatter win.
  std::int32_t GetScatterPayMultiplierCalc() const;
  std::int32_t GetWinLinesCountCalc() const;

private:
  const SlotControllerConfig* sC_;
  const std::vector<std::shared_ptr<PayLine>>* payTable_;
  const VirtualWindow* window_;
  std::vector<LineCalc>* lines_;
};

// The multiplier rule of the calculator: an unset 0 does not cancel a win.
constexpr std::int32_t CalcMultiplier(std::int32_t payMult) { return payMult == 0 ? 1 : payMult; }

// What a scatter count pays, as SearchWinCalc decides it.
struct ScatterOutcomeCalc {
  bool paid = false;
  std::int32_t pay = 0;
  std::int32_t freeSpins = 0;
  std::int32_t payMult = 1;  // CalcMultiplier of the row's
};

// One entry per scatter count from 0 to `windowPositions`: the last scatter row of that exact
// count, or nothing paid (also for every count when the machine does not use scatters).
std::vector<ScatterOutcomeCalc> ScatterOutcomesByCount(const SlotControllerConfig& machine,
                                                       std::int32_t windowPositions);

}  // namespace Zelto
