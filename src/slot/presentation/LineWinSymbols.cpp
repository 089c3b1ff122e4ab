/*
 * Plays one win style on a list of tiles in parallel, and wraps that for the symbols of a pay
 * line. The three starters for a line go through AnimateLine, which marks the line as animating,
 * hands its symbols to AnimateSymbols, and marks it complete before reporting. Tiles and lines are
 * held as Refs and resolved again when a callback runs, since either can go away in the meantime.
 * The cancels stop the symbols' effects only; they neither report nor touch the line's display.
 */
#include "slot/presentation/LineWinSymbols.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/tween/ParallelTween.h"
#include "slot/presentation/FXManager.h"
#include "slot/presentation/SymbolWinEffects.h"
#include "slot/presentation/WinLineDisplay.h"
#include "slot/reels/SlotSymbol.h"
#include "slot/win/LineEvaluator.h"

namespace Zelto {

void AnimateSymbols(const std::vector<Ref<SlotSymbol>>& tiles, WinShowType style, const JumpSetup& jump, int count,
                    float timeShare, std::function<void()> done) {
  ParallelTween group;
  int order = 0;
  for (const Ref<SlotSymbol>& tile : tiles) {
    // Counts list entries, not present tiles: the third tile's copy is drawn 3 above its symbol
    // even if the second tile is gone.
    const int addOrder = ++order;
    group.Add([tile, style, jump, count, addOrder, timeShare](ParallelTween::Done symbolDone) {
      SlotSymbol* symbol = tile.get();
      if (symbol == nullptr) return symbolDone();  // a tile gone since the evaluation has nothing to show
      SymbolWinEffects& effects = SymbolWinEffects::Of(*symbol);
      // Set before the effect starts, because each effect reads its share once while building its
      // tweens.
      effects.timeShare = timeShare;
      switch (style) {
        case WinShowType::JumpSymbols: {
          effects.cloneSortingLayerID = jump.cloneSortingLayerID;
          effects.jumpGrowth = jump.growth;
          const Vector3 at = symbol->transform().position();
          // With `inColumns`, a tile at x = 3 and a target at (0, 5, 0) give (3, 5, 0).
          const auto inColumn = [&jump, &at](Vector3 target) {
            return jump.inColumns ? Vector3{at.x, target.y, target.z} : target;
          };
          effects.WinJump(std::move(symbolDone), inColumn(jump.top), inColumn(jump.bottom), addOrder, 0.0f);
          break;
        }
        case WinShowType::Zoom: effects.WinZoom(std::move(symbolDone), 0.0f, count); break;
        case WinShowType::LightFlashing: effects.WinLight(std::move(symbolDone), 0.0f, count); break;
      }
    });
  }
  group.Start(std::move(done));
}

void CancelSymbols(const std::vector<Ref<SlotSymbol>>& tiles, WinShowType style) {
  for (const Ref<SlotSymbol>& tile : tiles) {
    SlotSymbol* symbol = tile.get();
    // Looked up directly rather than through Of(), which would add the component to a tile just to
    // cancel nothing.
    auto* effects = symbol != nullptr ? symbol->gameObject().GetComponent<SymbolWinEffects>() : nullptr;
    if (effects == nullptr) continue;  // never animated: nothing to stop
    switch (style) {
      case WinShowType::JumpSymbols: effects->WinJumpCancel(); break;
      case WinShowType::Zoom: effects->WinZoomCancel(); break;
      case WinShowType::LightFlashing: effects->WinLightCancel(); break;
    }
  }
}

namespace LineWinSymbols {
namespace {

void AnimateLine(LineEvaluator& line, const std::shared_ptr<WinLineDisplay>& display, WinShowType style,
                 const JumpSetup& jump, int count, float timeShare, Report report) {
  if (display) display->SetWinTweenComplete(line, false);
  if (!line.win || line.win->symbols.empty()) {
    if (report) report(nullptr);
    return;
  }
  const Ref<LineEvaluator> lineRef(line);
  AnimateSymbols(line.win->symbols, style, jump, count, timeShare,
                 [lineRef, display, style, report = std::move(report)] {
                   LineEvaluator* finished = lineRef.get();
                   // The line is marked complete and its jump copies are cleared before the
                   // report, because the report may start the next line's animation at once.
                   if (finished != nullptr) {
                     if (display) display->SetWinTweenComplete(*finished, true);
                     if (style == WinShowType::JumpSymbols) LineWinJumpCancel(*finished);
                   }
                   // The record is read now, not when the animation began, and the pointer leads
                   // into the line itself. Null means that the line is gone or no longer holds a
                   // win.
                   if (report) report(finished != nullptr && finished->win ? &*finished->win : nullptr);
                 });
}

}  // namespace

void ShowWinSymbolsParticles(const LineEvaluator& line, bool activate) {
  if (!line.win) return;
  const std::string particle = activate ? FXManager::RandomParticle() : std::string();
  for (const Ref<SlotSymbol>& tile : line.win->symbols) {
    if (SlotSymbol* symbol = tile.get()) SymbolWinEffects::Of(*symbol).ShowParticles(activate, particle);
  }
}

void LineWinJumps(LineEvaluator& line, const std::shared_ptr<WinLineDisplay>& display, const JumpSetup& jump,
                  float timeShare, Report report) {
  // The count is 0 because a jump does not use one.
  AnimateLine(line, display, WinShowType::JumpSymbols, jump, 0, timeShare, std::move(report));
}

void LineWinZoom(LineEvaluator& line, const std::shared_ptr<WinLineDisplay>& display, int count, float timeShare,
                 Report report) {
  AnimateLine(line, display, WinShowType::Zoom, {}, count, timeShare, std::move(report));
}

void LineWinLight(LineEvaluator& line, const std::shared_ptr<WinLineDisplay>& display, int flashes, float timeShare,
                  Report report) {
  AnimateLine(line, display, WinShowType::LightFlashing, {}, flashes, timeShare, std::move(report));
}

// The cancels reach the symbols of the win the line holds now, so they have to run before that win
// is cleared or replaced.
void LineWinZoomCancel(const LineEvaluator& line) {
  if (line.win) CancelSymbols(line.win->symbols, WinShowType::Zoom);
}

void LineWinLightCancel(const LineEvaluator& line) {
  if (line.win) CancelSymbols(line.win->symbols, WinShowType::LightFlashing);
}

void LineWinJumpCancel(const LineEvaluator& line) {
  if (line.win) CancelSymbols(line.win->symbols, WinShowType::JumpSymbols);
}

}  // namespace LineWinSymbols
}  // namespace Zelto
