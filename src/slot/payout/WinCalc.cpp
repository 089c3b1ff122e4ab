/*
 * Evaluates a filled window: finds the row each pay line pays and the scatter win, then totals
 * them. SearchWinCalc must run after the window is written and before the totals are read, since
 * it stores its results in the lines and in scatterWinCalc. ScatterOutcomesByCount makes the same
 * scatter decision for every possible count, without a window.
 */
#include "slot/payout/WinCalc.h"

#include <algorithm>

#include <fmt/format.h>

#include "slot/config/CoinProduct.h"
#include "slot/config/MachineConfig.h"
#include "slot/win/LineEvaluator.h"

namespace Zelto {

std::string ToString(const WinDataCalc& win) {
  return fmt::format("Pay: {} ; FreeSpin: {} ; PayMult: {}", win.pay, win.freeSpins, win.payMult);
}

std::optional<WinDataCalc> LineCalc::GetPayLineWinCalc(const PayLine& payLine) const {
  if (payLine.line.size() < rows_.size()) return std::nullopt;
  std::int32_t named = 0;
  for (std::size_t reel = 0; reel < rows_.size(); ++reel) {
    const std::int32_t id = payLine.line[reel];
    // A negative entry accepts any symbol and is not counted, even where the line has no position.
    // Row {5, 5, -1} on symbols 5, 5, 8 matches with 2 named.
    if (id < 0) continue;
    const std::int32_t row = rows_[reel];
    // kNoPosition is tested first because it is no valid row index for the window.
    if (row == VirtualWindow::kNoPosition || window_->ID(static_cast<std::int32_t>(reel), row) != id)
      return std::nullopt;
    ++named;
  }
  return WinDataCalc(named, payLine.freeSpins, payLine.pay, payLine.payMult);
}

void LineCalc::FindWinCalc(const std::vector<std::shared_ptr<PayLine>>& payTable) {
  // Clears the win of the previous combination, which would otherwise survive or compete with the
  // new rows.
  winCalc.reset();
  winRow = nullptr;
  for (const std::shared_ptr<PayLine>& row : payTable) {
    if (!row) continue;
    std::optional<WinDataCalc> win = GetPayLineWinCalc(*row);
    if (!win) continue;
    // The first match is taken as it is; a later one must beat the current choice, so table order
    // can matter.
    if (!winCalc || ReplacesLineWin(winCalc->pay, winCalc->freeSpins, win->pay, win->freeSpins)) {
      winCalc = win;
      winRow = row.get();
    }
  }
}

WinControllerCalc::WinControllerCalc(const SlotControllerConfig& machine,
                                     const std::vector<std::shared_ptr<PayLine>>& payTableFull,
                                     const VirtualWindow& window, std::vector<LineCalc>& lines)
    : sC_(&machine), payTable_(&payTableFull), window_(&window), lines_(&lines) {}

void WinControllerCalc::SearchWinCalc() {
  for (LineCalc& line : *lines_) line.FindWinCalc(*payTable_);

  std::int32_t scatters = 0;
  for (std::int32_t id : window_->IDs()) {
    if (id == sC_->scatter_id) ++scatters;
  }
  scatterWinCalc.reset();
  if (!sC_->useScatter) return;
  for (const ScatterPay& row : sC_->scatterPayTable) {
    // The count must match exactly: four scatters do not pay the row for three. Among rows with
    // the same count the last one wins, because emplace replaces the earlier value.
    if (row.scattersCount > 0 && row.scattersCount == scatters) {
      scatterWinCalc.emplace(scatters, row.freeSpins, row.pay, row.payMult);
    }
  }
}

std::vector<ScatterOutcomeCalc> ScatterOutcomesByCount(const SlotControllerConfig& machine,
                                                       std::int32_t windowPositions) {
  // The index is the scatter count itself, so count 0 needs the extra entry. Later rows overwrite
  // earlier ones, which must stay in step with SearchWinCalc.
  std::vector<ScatterOutcomeCalc> outcomes(static_cast<std::size_t>(std::max(windowPositions, 0)) + 1);
  if (!machine.useScatter) return outcomes;
  for (const ScatterPay& row : machine.scatterPayTable) {
    if (row.scattersCount > 0 && row.scattersCount <= windowPositions) {
      outcomes[static_cast<std::size_t>(row.scattersCount)] = {true, row.pay, row.freeSpins,
                                                               CalcMultiplier(row.payMult)};
    }
  }
  return outcomes;
}

std::int64_t WinControllerCalc::GetLineWinCoinsCalc() const {
  std::int64_t coins = 0;
  for (const LineCalc& line : *lines_) {
    if (line.winCalc) coins += line.winCalc->pay;
  }
  return coins;
}

std::int64_t WinControllerCalc::GetLineWinSpinsCalc() const {
  std::int64_t spins = 0;
  for (const LineCalc& line : *lines_) {
    if (line.winCalc) spins += line.winCalc->freeSpins;
  }
  return spins;
}

std::int64_t WinControllerCalc::GetLinePayMultiplierCalc() const {
  std::int64_t mult = 1;
  for (const LineCalc& line : *lines_) {
    // Saturating after each factor keeps the running product bounded however many lines win.
    // Multipliers 2, 0 and 3 give 6.
    if (line.winCalc) mult = SaturateCoins(mult * CalcMultiplier(line.winCalc->payMult));
  }
  return mult;
}

std::int32_t WinControllerCalc::GetScatterPayMultiplierCalc() const {
  return scatterWinCalc ? CalcMultiplier(scatterWinCalc->payMult) : 1;
}

std::int32_t WinControllerCalc::GetWinLinesCountCalc() const {
  std::int32_t count = 0;
  for (const LineCalc& line : *lines_) {
    if (line.winCalc) ++count;
  }
  return count;
}

}  // namespace Zelto
