#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "slot/config/SlotEnums.h"
#include "slot/config/SlotRecords.h"

namespace Zelto {

class LineEvaluator;
class SlotSymbol;
class WinLineDisplay;

// Where the jumping copies fly, how much they grow and on which layer they are drawn (-1: their
// symbol's own). With `inColumns` every copy keeps its own symbol's column and takes only the
// targets' heights, so the copies of one win stand side by side instead of piling up on one
// point.
struct JumpSetup {
  Vector3 top{0.0f};
  Vector3 bottom{0.0f};
  int cloneSortingLayerID = -1;
  float growth = 2.0f;
  bool inColumns = false;
};

// Runs one style on every present tile at once (jump copy k, from 1 in list order, draws k above
// its tile; `count` zoom pulses or light flashes), each taking `timeShare` of its usual length;
// `done` once all have finished, at once for no tiles.
void AnimateSymbols(const std::vector<Ref<SlotSymbol>>& tiles, WinShowType style, const JumpSetup& jump, int count,
                    float timeShare, std::function<void()> done);
// Stops that style on every present tile.
void CancelSymbols(const std::vector<Ref<SlotSymbol>>& tiles, WinShowType style);

// The win symbols of one pay line, animated together. Each animation first marks the line's
// symbols as animated and reports with the line's win record once every symbol has finished
// (with none, at once, for a line without a win or without win symbols).
namespace LineWinSymbols {

using Report = std::function<void(const WinData* win)>;

// Particles on every win symbol of a winning line (one template, picked at random, for the
// whole line), or their removal; a line without a win does nothing.
void ShowWinSymbolsParticles(const LineEvaluator& line, bool activate);

// Copies of the symbols jump; copy k (from 1, in the win's order) draws k above its symbol.
// The copies are gone when it reports. Each animation takes `timeShare` of its usual length.
void LineWinJumps(LineEvaluator& line, const std::shared_ptr<WinLineDisplay>& display, const JumpSetup& jump,
                  float timeShare, Report report);
void LineWinZoom(LineEvaluator& line, const std::shared_ptr<WinLineDisplay>& display, int count, float timeShare,
                 Report report);
void LineWinLight(LineEvaluator& line, const std::shared_ptr<WinLineDisplay>& display, int flashes, float timeShare,
                  Report report);

// Stop the effect on every present win symbol of the line; nothing without a win.
void LineWinZoomCancel(const LineEvaluator& line);
void LineWinLightCancel(const LineEvaluator& line);
void LineWinJumpCancel(const LineEvaluator& line);

}  // namespace LineWinSymbols

}  // namespace Zelto
