#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "slot/config/PayLine.h"
#include "slot/config/SlotEnums.h"
#include "slot/config/SlotRecords.h"
#include "slot/win/LineEvaluator.h"

namespace Zelto {

struct SlotControllerConfig;
class SlotController;
class SlotGroupBehavior;
class SlotSymbol;

// Every active pay line of a scene, in the scene's order: what the machine hands its win
// controller at start, once the lines controller has created the lines.
std::vector<Ref<LineEvaluator>> FindSceneLines(const Scene& scene);

// Decides what a spin won once every reel has stopped: the selected lines' rows, the scatter row
// paid by the exact number of scatters in the window, and the jackpot; then offers the totals
// and fires the winning lines' hooks. The window is every ray caster of every reel.
//
// Use per spin: ResetLineWinning() before the spin; after it SearchWinSymbols(), HasAnyWinn(),
// and, on a win, the totals and StartLineEvents().
class WinController {
public:
  // Copied from the machine once.
  std::vector<std::shared_ptr<PayLine>> payTable;  // the machine's full pay table
  std::vector<Ref<SlotGroupBehavior>> slotGroupsBeh;
  std::int32_t scatter_id = 0;
  bool useScatter = false;
  std::vector<ScatterPay> scatterPayTable;
  std::int32_t megaJackPotCount = 10;
  std::int32_t maxiJackPotCount = 9;
  std::int32_t miniJackPotCount = 7;
  bool useMegaJackPot = false;
  bool useMaxiJackPot = false;
  bool useMiniJackPot = false;
  std::int32_t jp_symb_id = -1;  // -1: the most frequent symbol in the window
  Ref<GameObject> topJumpTarget;
  Ref<GameObject> bottomJumpTarget;
  const SlotControllerConfig* sC = nullptr;
  // In the order the scene gave them.
  std::vector<Ref<LineEvaluator>> lineBehL;

  // Evaluation state.
  std::optional<std::vector<Ref<SlotSymbol>>> scatterWinSymbols;  // empty list: scatters did not pay
  std::optional<WinData> scatterWin;
  std::optional<std::vector<Ref<SlotSymbol>>> jackPotWinSymbols;

  // A started machine: its full pay table, reels, jump targets and configuration.
  WinController(const SlotController& machine, std::vector<Ref<LineEvaluator>> lines);
  // A configuration with the run-time pieces given apart (tools and tests without a machine
  // component).
  WinController(const SlotControllerConfig& machine, std::vector<std::shared_ptr<PayLine>> payTableFull,
                std::vector<Ref<SlotGroupBehavior>> reels, std::vector<Ref<LineEvaluator>> lines);

  // Every selected line against the full pay table, then the scatters.
  void SearchWinSymbols();
  // The same over the lines at these positions of lineBehL, selected or not (a replay plays the
  // lines of its spin); a position beyond the list is skipped.
  void SearchWinSymbols(const std::vector<std::int32_t>& playedLines);
  // The positions in lineBehL of the selected lines.
  std::vector<std::int32_t> SelectedLines() const;
  // Whether the spin won anything; also detects the jackpot. Call after SearchWinSymbols.
  bool HasAnyWinn(bool& hasLineWin, bool& hasScatterWin, JackPotType& jackPotType);
  // Jackpot detection alone; sets `jackPotWinSymbols` when a jackpot is in use.
  JackPotType GetJackPotWin();
  bool HasScatterWin() const { return scatterWin.has_value(); }

  // Totals over the winning lines and the scatter win, saturated to the 32-bit range.
  std::int32_t GetWinCoins() const;
  std::int32_t GetWinSpins() const;
  // Product of the winning rows' pay multipliers, each below 2 counting as 1.
  std::int32_t GetPayMultiplier() const;
  // Product of the lines' free-spin multipliers (0 counting as 1) and the scatter's (below 2
  // counting as 1).
  std::int32_t GetFreeSpinsMultiplier() const;
  std::int32_t GetWinLinesCount() const;

  // Fires the hook of every winning line, in line order. The scatter row's hook is the spin
  // cycle's to fire.
  void StartLineEvents();
  // Clears every line's win and the scatter and jackpot results.
  void ResetLineWinning();

private:
  // Calls fn(tile) for every tile of the window: reels left to right, rows in their order.
  template <class Fn>
  void ForEachWindowTile(Fn&& fn) const;
  // The winning lines that still exist, in line order.
  template <class Fn>
  void ForEachLineWin(Fn&& fn) const;
  void SearchScatters();
};

}  // namespace Zelto
