/*
 * Presents the wins of a spin by lighting pay lines, putting particles on symbols and running the
 * symbol animations. RunPass plays one pass in a fixed order: the winning lines one by one, the
 * jackpot tiles, the scatter tiles, then the completion callback. RunContinuous plays such a pass
 * and then replays it from a timer tween until it is cancelled. The wins come from the machine's
 * WinController and are read when a pass is built. Callbacks hold this object as a Ref, so a show
 * ends quietly once the object is gone.
 */
#include "slot/presentation/WinPresentation.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "slot/SlotController.h"
#include "slot/presentation/FXManager.h"
#include "slot/presentation/SymbolWinEffects.h"
#include "slot/presentation/WinLineDisplay.h"
#include "slot/reels/SlotSymbol.h"
#include "slot/win/WinController.h"

namespace Zelto {
namespace {

// A jump also gets the flash count here, which AnimateSymbols ignores for that style.
int PulsesOf(WinShowType style) {
  return style == WinShowType::Zoom ? WinPresentation::kZoomPulses : WinPresentation::kLightFlashes;
}

// Returning a reference avoids copying the list, so an absent one needs a static empty vector that
// outlives the call.
const std::vector<Ref<SlotSymbol>>& TilesOf(const std::optional<std::vector<Ref<SlotSymbol>>>& tiles) {
  static const std::vector<Ref<SlotSymbol>> none;
  return tiles ? *tiles : none;
}

Vector3 PositionOf(const Ref<GameObject>& target, const Vector3& fallback) {
  return target ? target->transform().position() : fallback;
}

}  // namespace

WinController* WinPresentation::Wins() const { return machine ? machine->winController.get() : nullptr; }

// Built anew for each step, so a target that moves or a setting that changes takes effect from the
// next step on.
JumpSetup WinPresentation::Jump() const {
  const WinController* wins = Wins();
  // Without a target the copies rise and fall where they are.
  const Vector3 here = machine ? machine->transform().position() : transform().position();
  JumpSetup jump;
  jump.top = wins != nullptr ? PositionOf(wins->topJumpTarget, here) : here;
  jump.bottom = wins != nullptr ? PositionOf(wins->bottomJumpTarget, here) : here;
  jump.cloneSortingLayerID = jumpCloneSortingLayerID;
  jump.growth = jumpGrowth;
  jump.inColumns = jumpInColumns;
  return jump;
}

void WinPresentation::SetLinesLit(LineEvaluator& line, bool lit) {
  if (!lineDisplay) return;
  lineDisplay->LineFlashing(line, lit);
  lineDisplay->SetLineVisible(line, lit);
}

void WinPresentation::WinEffectsShow(bool flashingLines, bool showSymbolParticles) {
  // Comes first so that lines lit for an earlier result do not stay on beside the new ones.
  HideAllLines();
  // Remembered for ShowLineStep, which shows pay read-outs when the lines were lit here even if it
  // does not light them itself.
  allLinesLit = flashingLines;
  WinController* wins = Wins();
  if (wins == nullptr) return;
  for (const Ref<LineEvaluator>& line : wins->lineBehL) {
    if (!line || !line->IsWinningLine() || !lineDisplay) continue;
    lineDisplay->SetLineVisible(*line, flashingLines);
    lineDisplay->LineFlashing(*line, flashingLines);
  }
  // Kept apart from the loop above because particles need no line display, while that loop skips
  // every line without one.
  for (const Ref<LineEvaluator>& line : wins->lineBehL) {
    if (line) LineWinSymbols::ShowWinSymbolsParticles(*line, showSymbolParticles);
  }
  // Picks a template for each tile, unlike a pay line, whose symbols share one.
  const auto particlesOn = [showSymbolParticles](const std::vector<Ref<SlotSymbol>>& tiles) {
    for (const Ref<SlotSymbol>& tile : tiles) {
      if (SlotSymbol* symbol = tile.get()) {
        SymbolWinEffects::Of(*symbol).ShowParticles(showSymbolParticles,
                                                    showSymbolParticles ? FXManager::RandomParticle() : "");
      }
    }
  };
  if (wins->useScatter) particlesOn(TilesOf(wins->scatterWinSymbols));
  particlesOn(TilesOf(wins->jackPotWinSymbols));
}

void WinPresentation::WinSymbolShow(WinShowType winShowType, bool flashLine, LineWinCallback lineWinCallBack,
                                    Callback scatterWinCallBack, Callback jackPotWinCallBack,
                                    Callback completeCallBack) {
  // Stays in force after this show: the overload without `flashLine` uses whatever was set last.
  winLineFlashing = flashLine;
  WinSymbolShow(winShowType, std::move(lineWinCallBack), std::move(scatterWinCallBack), std::move(jackPotWinCallBack),
                std::move(completeCallBack));
}

void WinPresentation::WinSymbolShow(WinShowType winShowType, LineWinCallback lineWinCallBack,
                                    Callback scatterWinCallBack, Callback jackPotWinCallBack,
                                    Callback completeCallBack) {
  ShowCallbacks callbacks{std::move(lineWinCallBack), std::move(scatterWinCallBack), std::move(jackPotWinCallBack),
                          std::move(completeCallBack)};
  // FinishShow cancels by this style, and only this route records it; the methods that start one
  // given style do not.
  showStyle_ = winShowType;
  switch (winShowType) {
    // Jumps play once, while zoom and light repeat until cancelled.
    case WinShowType::JumpSymbols: RunPass(WinShowType::JumpSymbols, std::move(callbacks)); break;
    case WinShowType::Zoom: RunContinuous(WinShowType::Zoom, std::move(callbacks)); break;
    case WinShowType::LightFlashing: RunContinuous(WinShowType::LightFlashing, std::move(callbacks)); break;
  }
}

void WinPresentation::WinSymbolJumpsShow(LineWinCallback lineWinCallBack, Callback scatterWinCallBack,
                                         Callback jackPotWinCallBack, Callback completeCallBack) {
  RunPass(WinShowType::JumpSymbols, {std::move(lineWinCallBack), std::move(scatterWinCallBack),
                                     std::move(jackPotWinCallBack), std::move(completeCallBack)});
}

// Plays a single pass, without the repeats of WinSymbolZoomShowContinuous.
void WinPresentation::WinSymbolZoomShow(LineWinCallback lineWinCallBack, Callback scatterWinCallBack,
                                        Callback jackPotWinCallBack, Callback completeCallBack) {
  RunPass(WinShowType::Zoom, {std::move(lineWinCallBack), std::move(scatterWinCallBack), std::move(jackPotWinCallBack),
                              std::move(completeCallBack)});
}

void WinPresentation::WinSymbolLightShow(LineWinCallback lineWinCallBack, Callback scatterWinCallBack,
                                         Callback jackPotWinCallBack, Callback completeCallBack) {
  RunPass(WinShowType::LightFlashing, {std::move(lineWinCallBack), std::move(scatterWinCallBack),
                                       std::move(jackPotWinCallBack), std::move(completeCallBack)});
}

void WinPresentation::WinSymbolZoomShowContinuous(LineWinCallback lineWinCallBack, Callback scatterWinCallBack,
                                                  Callback jackPotWinCallBack, Callback completeCallBack) {
  RunContinuous(WinShowType::Zoom, {std::move(lineWinCallBack), std::move(scatterWinCallBack),
                                    std::move(jackPotWinCallBack), std::move(completeCallBack)});
}

void WinPresentation::WinSymbolLightShowCont(LineWinCallback lineWinCallBack, Callback scatterWinCallBack,
                                             Callback jackPotWinCallBack, Callback completeCallBack) {
  RunContinuous(WinShowType::LightFlashing, {std::move(lineWinCallBack), std::move(scatterWinCallBack),
                                             std::move(jackPotWinCallBack), std::move(completeCallBack)});
}

void WinPresentation::ShowLineStep(LineEvaluator& line, WinShowType style, const LineWinCallback& lineWin,
                                   TweenSequence::Next next) {
  // Lit here and put out again in the report, so with `winLineFlashing` the lines light up one
  // after another.
  if (winLineFlashing) SetLinesLit(line, true);
  // A line's pay read-out shows only during its own step, in every line mode: read-outs of
  // lines through the same middle position would otherwise be drawn over each other.
  if (lineDisplay && (winLineFlashing || allLinesLit)) lineDisplay->ShowPayReadout(line, true);
  // Either object can be gone by the time the animation reports, so both are held as Refs rather
  // than captured directly.
  const Ref<WinPresentation> self(this);
  const Ref<LineEvaluator> lineRef(line);
  auto report = [self, lineRef, lineWin, next = std::move(next)](const WinData* win) {
    if (!self) return;  // the machine is gone: the show ends here
    // The read-out and lights go off before `next`, so this line is already dark when the
    // following step lights its own.
    if (lineRef && self->lineDisplay) self->lineDisplay->ShowPayReadout(*lineRef, false);
    if (self->winLineFlashing && lineRef) self->SetLinesLit(*lineRef, false);
    // A null record skips the callback but still moves on, so one line without a win cannot stall
    // the pass.
    if (win != nullptr && lineWin) lineWin(*win);
    next();
  };
  switch (style) {
    case WinShowType::JumpSymbols:
      LineWinSymbols::LineWinJumps(line, lineDisplay, Jump(), timeShare, std::move(report));
      break;
    case WinShowType::Zoom:
      LineWinSymbols::LineWinZoom(line, lineDisplay, kZoomPulses, timeShare, std::move(report));
      break;
    case WinShowType::LightFlashing:
      LineWinSymbols::LineWinLight(line, lineDisplay, kLightFlashes, timeShare, std::move(report));
      break;
  }
}

// Builds the whole sequence first and then starts it. Which lines take part is settled here, but
// each line's symbols are read only when its step runs.
void WinPresentation::RunPass(WinShowType style, ShowCallbacks callbacks) {
  TweenSequence show;
  const Ref<WinPresentation> self(this);
  if (WinController* wins = Wins()) {
    for (const Ref<LineEvaluator>& line : wins->lineBehL) {
      if (!line || !line->IsWinningLine()) continue;
      show.Add([self, line, style, lineWin = callbacks.lineWin](TweenSequence::Next next) {
        // The two checks differ on purpose: without this object the pass stops for good, while a
        // line that has gone is skipped and the pass goes on.
        if (!self) return;
        if (!line) return next();
        self->ShowLineStep(*line, style, lineWin, std::move(next));
      });
    }
    // Jackpot, then scatter tiles, each group all at once; the tiles are taken now, so a later
    // evaluation does not change what this pass shows.
    const auto groupStep = [self, style](std::vector<Ref<SlotSymbol>> tiles, Callback reported) {
      return [self, style, tiles = std::move(tiles), reported = std::move(reported)](TweenSequence::Next next) {
        if (!self) return;
        AnimateSymbols(tiles, style, self->Jump(), PulsesOf(style), self->timeShare,
                       [reported, next = std::move(next)] {
                         if (reported) reported();
                         next();
                       });
      };
    };
    // An empty group adds no step, so its callback does not run either.
    if (!TilesOf(wins->jackPotWinSymbols).empty()) {
      show.Add(groupStep(TilesOf(wins->jackPotWinSymbols), callbacks.jackPotWin));
    }
    if (wins->useScatter && !TilesOf(wins->scatterWinSymbols).empty()) {
      show.Add(groupStep(TilesOf(wins->scatterWinSymbols), callbacks.scatterWin));
    }
  }
  // Added even when there is no controller or no win, so the caller still gets its completion
  // callback.
  show.Add([complete = std::move(callbacks.complete)](TweenSequence::Next next) {
    if (complete) complete();
    next();
  });
  show.Start();
}

void WinPresentation::RunContinuous(WinShowType style, ShowCallbacks callbacks) {
  // A show started over a repeating one replaces it: its repeat tween would otherwise be lost
  // to every later cancel.
  if (contTS) contTS->Break();
  Tweens::Cancel(contID, false);
  contTS = TweenSequence();
  const Ref<WinPresentation> self(this);
  // The step is mutable because it moves the callbacks out; it is meant to run once per show.
  contTS->Add([self, style, callbacks = std::move(callbacks)](TweenSequence::Next next) mutable {
    if (!self) return;
    ShowCallbacks firstPass = std::move(callbacks);
    // The first pass's completion is wrapped so that the caller hears of it first and `next` then
    // leads to the repeat step.
    firstPass.complete = [complete = std::move(firstPass.complete), next = std::move(next)] {
      if (complete) complete();
      next();
    };
    self->RunPass(style, std::move(firstPass));
  });
  // This step does not call `next`: the outer sequence stays on it while the tween takes over the
  // repeating.
  contTS->Add([self, style](TweenSequence::Next) {
    if (!self) return;
    // Cyclic on the machine's object (this one): it ends with the machine, or by the cancels.
    self->contID = Tweens::Value(self->gameObject(), 0.0f, 1.0f, kRepeatPeriod)
                       .SetLoopCount(kTweenEndless)
                       .SetOnComplete([self, style] {
                         WinController* wins = self ? self->Wins() : nullptr;
                         if (wins == nullptr) return;
                         for (const Ref<LineEvaluator>& line : wins->lineBehL) {
                           if (!line) continue;
                           // Line symbols still animating from the previous pass are stopped
                           // before the new one animates them again.
                           if (style == WinShowType::Zoom) LineWinSymbols::LineWinZoomCancel(*line);
                           if (style == WinShowType::LightFlashing) LineWinSymbols::LineWinLightCancel(*line);
                           // A cancelled symbol does not report, so the step that lit this line
                           // will not put it out; that is done here.
                           if (self->winLineFlashing) self->SetLinesLit(*line, false);
                         }
                         // The callbacks are left empty, so wins are reported during the first
                         // pass and not again on each repeat.
                         self->RunPass(style, {});
                       })
                       .id();
  });
  contTS->Start();
}

// No handle to the running pass is kept, so it is halted through its symbols: their callbacks no
// longer come, the current step does not call `next`, and the remaining steps are not reached. The
// style has to match the one playing, because CancelSymbols stops that effect alone.
void WinPresentation::CancelShow(WinShowType style) {
  if (contTS) contTS->Break();
  WinController* wins = Wins();
  if (wins != nullptr) {
    for (const Ref<LineEvaluator>& line : wins->lineBehL) {
      if (!line || !line->win) continue;
      CancelSymbols(line->win->symbols, style);
    }
    if (wins->useScatter) CancelSymbols(TilesOf(wins->scatterWinSymbols), style);
    CancelSymbols(TilesOf(wins->jackPotWinSymbols), style);
  }
  // Without this the repeat tween would start a fresh pass after the cancel.
  Tweens::Cancel(contID, false);
  contID = {};
}

// Ends a show early and settles the lines. Cancelled steps do not reach their reports, so the work
// those reports would have done follows here for each winning line: hide the read-out, mark the
// animation complete and put out the lights.
void WinPresentation::FinishShow() {
  CancelShow(showStyle_);
  WinController* wins = Wins();
  if (wins == nullptr || !lineDisplay) return;
  for (const Ref<LineEvaluator>& line : wins->lineBehL) {
    if (!line || !line->IsWinningLine()) continue;
    lineDisplay->ShowPayReadout(*line, false);
    lineDisplay->SetWinTweenComplete(*line, true);
    // Lines lit by WinEffectsShow rather than by the steps stay lit when `winLineFlashing` is off.
    if (winLineFlashing) SetLinesLit(*line, false);
  }
}

// Unlike FinishShow, these three leave the lines' lights, read-outs and completion marks as they
// are.
void WinPresentation::WinZoomCancel() { CancelShow(WinShowType::Zoom); }
void WinPresentation::WinLightCancel() { CancelShow(WinShowType::LightFlashing); }
void WinPresentation::WinJumpCancel() { CancelShow(WinShowType::JumpSymbols); }

// Goes over every line, winning or not, because the results may have changed since the lines were
// lit.
void WinPresentation::HideAllLines() {
  WinController* wins = Wins();
  if (wins == nullptr || !lineDisplay) return;
  for (const Ref<LineEvaluator>& line : wins->lineBehL) {
    if (line) lineDisplay->HideLine(*line);
  }
}

void WinPresentation::ShowSelectedLines(bool flashing) {
  WinController* wins = Wins();
  if (wins == nullptr || !lineDisplay) return;
  for (const Ref<LineEvaluator>& line : wins->lineBehL) {
    if (!line) continue;
    // Lines that are not selected are not hidden here, but the flashing state below goes to them
    // as well, so passing false stops flashing on all lines.
    if (line->IsSelected()) lineDisplay->SetLineVisible(*line, true);
    lineDisplay->LineFlashing(*line, flashing);
  }
}

}  // namespace Zelto
