/*
 * Evaluates a stopped window in two stages. The search stores a win in each evaluated line and the
 * scatter result in the controller; the query methods then fold over those stored results without
 * reading the tiles again, except for the jackpot, which scans the window itself. Because results
 * stay in the lines between spins, they have to be cleared before the next search. Two private
 * templates do the walking, so skipping of null reels, casters and lines is decided in one place.
 */
#include "slot/win/WinController.h"

#include <utility>

#include "platform/core/Scene.h"
#include "slot/SlotController.h"
#include "slot/config/CoinProduct.h"
#include "slot/config/MachineConfig.h"
#include "slot/reels/RayCaster.h"
#include "slot/reels/SlotGroupBehavior.h"
#include "slot/reels/SlotSymbol.h"

namespace Zelto {

namespace {
// Pay multipliers and the scatter's free-spin multiplier: values below 2 do not multiply.
std::int32_t AtLeastOne(std::int32_t mult) { return mult < 2 ? 1 : mult; }
// A line's free-spin multiplier: an unset 0 does not cancel the spin's free spins.
std::int32_t ZeroAsOne(std::int32_t mult) { return mult == 0 ? 1 : mult; }
}  // namespace

// Settings are copied, but sC keeps only the address of the configuration, so that object must
// outlive any use of sC.
WinController::WinController(const SlotControllerConfig& machine, std::vector<std::shared_ptr<PayLine>> payTableFull,
                             std::vector<Ref<SlotGroupBehavior>> reels, std::vector<Ref<LineEvaluator>> lines)
    : payTable(std::move(payTableFull)),
      slotGroupsBeh(std::move(reels)),
      scatter_id(machine.scatter_id),
      useScatter(machine.useScatter),
      scatterPayTable(machine.scatterPayTable),
      megaJackPotCount(machine.megaJackPotCount),
      maxiJackPotCount(machine.maxiJackPotCount),
      miniJackPotCount(machine.miniJackPotCount),
      useMegaJackPot(machine.useMegaJacPot),
      useMaxiJackPot(machine.useMaxiJacPot),
      useMiniJackPot(machine.useMiniJacPot),
      jp_symb_id(machine.jp_symbol_id),
      sC(&machine),
      lineBehL(std::move(lines)) {}

// Delegates to the other constructor, then adds the jump targets, which stay unset when a
// controller is built from a bare configuration.
WinController::WinController(const SlotController& machine, std::vector<Ref<LineEvaluator>> lines)
    : WinController(machine, machine.payTableFull, machine.slotGroupsBeh, std::move(lines)) {
  topJumpTarget = machine.topJumpTarget;
  bottomJumpTarget = machine.bottomJumpTarget;
}

// The order produced here becomes the order of lineBehL, which the positions of SelectedLines
// refer to.
std::vector<Ref<LineEvaluator>> FindSceneLines(const Scene& scene) {
  std::vector<Ref<LineEvaluator>> lines;
  for (LineEvaluator* line : scene.FindObjectsOfType<LineEvaluator>()) lines.emplace_back(line);
  return lines;
}

// A caster with no tile under it is skipped, so scatter and jackpot counts cover only tiles
// actually present.
template <class Fn>
void WinController::ForEachWindowTile(Fn&& fn) const {
  for (const Ref<SlotGroupBehavior>& reel : slotGroupsBeh) {
    if (!reel) continue;
    for (const Ref<RayCaster>& caster : reel->rayCasters) {
      if (!caster) continue;
      if (SlotSymbol* tile = caster->GetSymbol()) fn(*tile);
    }
  }
}

template <class Fn>
void WinController::ForEachLineWin(Fn&& fn) const {
  for (const Ref<LineEvaluator>& line : lineBehL) {
    if (line && line->win) fn(*line->win);
  }
}

// Unselected lines are not touched here: a win left from an earlier spin would still enter the
// totals, which is why ResetLineWinning has to run first.
void WinController::SearchWinSymbols() {
  for (const Ref<LineEvaluator>& line : lineBehL) {
    if (line && line->IsSelected()) line->FindWin(payTable);
  }
  SearchScatters();
}

// A repeated position only evaluates its line again with the same outcome; it does not pay twice,
// since each line holds one win.
void WinController::SearchWinSymbols(const std::vector<std::int32_t>& playedLines) {
  for (const std::int32_t position : playedLines) {
    if (position < 0 || static_cast<std::size_t>(position) >= lineBehL.size()) continue;
    if (const Ref<LineEvaluator>& line = lineBehL[static_cast<std::size_t>(position)]) line->FindWin(payTable);
  }
  SearchScatters();
}

// A null line is left out but still occupies its index, so the result can be passed to
// SearchWinSymbols(playedLines) as it is.
std::vector<std::int32_t> WinController::SelectedLines() const {
  std::vector<std::int32_t> positions;
  for (std::size_t i = 0; i < lineBehL.size(); ++i) {
    if (lineBehL[i] && lineBehL[i]->IsSelected()) positions.push_back(static_cast<std::int32_t>(i));
  }
  return positions;
}

void WinController::SearchScatters() {
  std::vector<Ref<SlotSymbol>> scatters;
  ForEachWindowTile([this, &scatters](SlotSymbol& tile) {
    if (tile.iconID == scatter_id) scatters.emplace_back(tile);
  });

  // Rebuilt from nothing on each search, so a scatter win of the previous spin cannot survive a
  // window that no longer pays.
  scatterWin.reset();
  if (useScatter) {
    const auto count = static_cast<std::int32_t>(scatters.size());
    // Exactly the row's count, not at least: the last such row pays.
    for (const ScatterPay& row : scatterPayTable) {
      if (row.scattersCount <= 0 || row.scattersCount != count) continue;
      // The list is copied into the win, not moved, because a later row with the same count may
      // need it again and scatterWinSymbols takes it afterwards.
      scatterWin.emplace(scatters, row.freeSpins, row.pay, row.payMult, row.freeSpinsMult, row.WinEvent);
    }
  }
  if (scatterWin) {
    scatterWinSymbols = std::move(scatters);
  } else {
    // Leaves a present but empty list, distinct from the unset state that ResetLineWinning
    // restores.
    scatterWinSymbols.emplace();
  }
}

bool WinController::HasAnyWinn(bool& hasLineWin, bool& hasScatterWin, JackPotType& jackPotType) {
  hasLineWin = GetWinLinesCount() > 0;
  hasScatterWin = useScatter && scatterWin.has_value();
  // Runs even when a line or the scatter has already won, since the call also fills
  // jackPotWinSymbols.
  jackPotType = GetJackPotWin();
  return jackPotType != JackPotType::None || hasLineWin || hasScatterWin;
}

JackPotType WinController::GetJackPotWin() {
  if (!useMiniJackPot && !useMaxiJackPot && !useMegaJackPot) return JackPotType::None;
  jackPotWinSymbols.reset();

  // Tiles per symbol id, in the order the ids were first met in the window scan.
  struct SymbolTiles {
    std::int32_t id;
    std::vector<Ref<SlotSymbol>> tiles;
  };
  std::vector<SymbolTiles> seen;
  ForEachWindowTile([&seen](SlotSymbol& tile) {
    for (SymbolTiles& entry : seen) {
      if (entry.id == tile.iconID) {
        entry.tiles.emplace_back(tile);
        return;
      }
    }
    seen.push_back({tile.iconID, {Ref<SlotSymbol>(tile)}});
  });

  // Points into seen, which must not grow from here on or the pointer would dangle.
  const SymbolTiles* chosen = nullptr;
  for (const SymbolTiles& entry : seen) {
    if (jp_symb_id != -1) {
      if (entry.id == jp_symb_id) chosen = &entry;
    } else if (chosen == nullptr || entry.tiles.size() > chosen->tiles.size()) {
      chosen = &entry;  // ties stay with the symbol met first
    }
  }
  // Reached when the window holds no tiles, or when the configured jackpot symbol is not in it.
  if (chosen == nullptr) return JackPotType::None;

  const auto count = static_cast<std::int32_t>(chosen->tiles.size());
  const auto hit = [count](bool used, std::int32_t needed) { return used && needed > 0 && count >= needed; };
  JackPotType type = JackPotType::None;
  // Tested from the largest jackpot down, because a count that reaches the top one usually reaches
  // the others too. With needs of 10, 9 and 7 all in use, 10 tiles give Mega and 8 give Mini; with
  // Mega off, 10 tiles give Maxi.
  if (hit(useMegaJackPot, megaJackPotCount)) {
    type = JackPotType::Mega;
  } else if (hit(useMaxiJackPot, maxiJackPotCount)) {
    type = JackPotType::Maxi;
  } else if (hit(useMiniJackPot, miniJackPotCount)) {
    type = JackPotType::Mini;
  }
  if (type != JackPotType::None) jackPotWinSymbols = chosen->tiles;
  return type;
}

// Each sum is formed in 64 bits and then saturated, so adding a line cannot overflow on the way.
// Pay multipliers are not applied here.
std::int32_t WinController::GetWinCoins() const {
  std::int32_t coins = scatterWin ? scatterWin->pay : 0;
  ForEachLineWin([&coins](const WinData& win) { coins = SaturateCoins(std::int64_t{coins} + win.pay); });
  return coins;
}

std::int32_t WinController::GetWinSpins() const {
  std::int32_t spins = scatterWin ? scatterWin->freeSpins : 0;
  ForEachLineWin([&spins](const WinData& win) { spins = SaturateCoins(std::int64_t{spins} + win.freeSpins); });
  return spins;
}

// Line multipliers of 2 and 3 beside a scatter multiplier of 0 give 2 * 3 * 1 = 6; with no win at
// all the result is 1.
std::int32_t WinController::GetPayMultiplier() const {
  std::int32_t mult = scatterWin ? AtLeastOne(scatterWin->payMult) : 1;
  ForEachLineWin([&mult](const WinData& win) { mult = SaturatedCoinProduct({mult, AtLeastOne(win.payMult)}); });
  return mult;
}

std::int32_t WinController::GetFreeSpinsMultiplier() const {
  std::int32_t mult = scatterWin ? AtLeastOne(scatterWin->freeSpinsMult) : 1;
  ForEachLineWin([&mult](const WinData& win) { mult = SaturatedCoinProduct({mult, ZeroAsOne(win.freeSpinsMult)}); });
  return mult;
}

// The scatter win is not counted, so a spin paid by scatters alone returns 0.
std::int32_t WinController::GetWinLinesCount() const {
  std::int32_t count = 0;
  ForEachLineWin([&count](const WinData&) { ++count; });
  return count;
}

// Raises the event held in each line's stored win, so it has to run before ResetLineWinning
// discards those wins.
void WinController::StartLineEvents() {
  for (const Ref<LineEvaluator>& line : lineBehL) {
    if (line && line->win) line->win->winEvent.Raise();
  }
}

// Covers all lines, selected or not, so one deselected since the last spin cannot carry its old
// win into the next totals.
void WinController::ResetLineWinning() {
  for (const Ref<LineEvaluator>& line : lineBehL) {
    if (line) line->ResetLineWinning();
  }
  jackPotWinSymbols.reset();
  scatterWin.reset();
  scatterWinSymbols.reset();
}

}  // namespace Zelto
