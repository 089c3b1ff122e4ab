#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenSequence.h"
#include "slot/config/SlotEnums.h"
#include "slot/config/SlotRecords.h"
#include "slot/presentation/LineWinSymbols.h"

namespace Zelto {

class SlotController;
class WinController;
class WinLineDisplay;

// Shows what the machine's last spin won: lights the winning pay lines, puts particles on the
// winning symbols, then walks through the wins one after another (each winning line, then the
// jackpot symbols, then the scatters) in one of three styles: jumping copies, a pulsing zoom or
// a flashing light. Zoom and light shows repeat every ten seconds until cancelled; the next
// spin cancels them. Lives on the machine's object and reads the machine's win controller.
class WinPresentation final : public Component {
public:
  using LineWinCallback = std::function<void(const WinData& win)>;
  using Callback = std::function<void()>;

  // Pulses of a zoom and flashes of a light per step.
  static constexpr int kZoomPulses = 5;
  static constexpr int kLightFlashes = 5;
  // A continuous show starts a new pass this long after the end of its first pass, and again
  // every such period.
  static constexpr float kRepeatPeriod = 10.0f;

  // Set by the scene.
  Ref<SlotController> machine;
  std::shared_ptr<WinLineDisplay> lineDisplay;
  int jumpCloneSortingLayerID = -1;  // -1: the copies draw on their symbols' layer
  float jumpGrowth = 2.0f;           // how much a jumping copy grows
  bool jumpInColumns = false;        // each copy jumps in its own symbol's column (JumpSetup)
  // The share of its length every pass started from now on takes (the spin cycle's turbo sets
  // 0.25); the repeat period of a continuous show stays as it is.
  float timeShare = 1.0f;

  // True while the running show lights lines one by one.
  bool winLineFlashing = false;
  // True while every winning line is lit (WinEffectsShow). A line's pay read-out shows during its
  // own step when lines are lit either way, never all at once.
  bool allLinesLit = false;
  TweenHandle contID;  // the repeat tween of a continuous show
  std::optional<TweenSequence> contTS;

  // Hides every line; then shows and flashes the winning lines (flashingLines) or leaves them
  // hidden, and puts particles on or removes them from every winning symbol.
  void WinEffectsShow(bool flashingLines, bool showSymbolParticles);

  // Sets winLineFlashing, then starts the show of the style: jumps once, zoom and light
  // repeating. Every callback is optional; completeCallBack runs at the end of the first pass.
  void WinSymbolShow(WinShowType winShowType, bool flashLine, LineWinCallback lineWinCallBack,
                     Callback scatterWinCallBack, Callback jackPotWinCallBack, Callback completeCallBack);
  // Keeps the current winLineFlashing.
  void WinSymbolShow(WinShowType winShowType, LineWinCallback lineWinCallBack, Callback scatterWinCallBack,
                     Callback jackPotWinCallBack, Callback completeCallBack);

  // One pass each.
  void WinSymbolJumpsShow(LineWinCallback lineWinCallBack, Callback scatterWinCallBack, Callback jackPotWinCallBack,
                          Callback completeCallBack);
  void WinSymbolZoomShow(LineWinCallback lineWinCallBack, Callback scatterWinCallBack, Callback jackPotWinCallBack,
                         Callback completeCallBack);
  void WinSymbolLightShow(LineWinCallback lineWinCallBack, Callback scatterWinCallBack, Callback jackPotWinCallBack,
                          Callback completeCallBack);
  // A first pass, then a new pass every kRepeatPeriod seconds until cancelled.
  void WinSymbolZoomShowContinuous(LineWinCallback lineWinCallBack, Callback scatterWinCallBack,
                                   Callback jackPotWinCallBack, Callback completeCallBack);
  void WinSymbolLightShowCont(LineWinCallback lineWinCallBack, Callback scatterWinCallBack, Callback jackPotWinCallBack,
                              Callback completeCallBack);

  // Stop a show at once, repetition included, without any of its callbacks; every symbol it
  // animated is left as it was before (a zoomed one at scale (1, 1, 1)).
  void WinZoomCancel();
  void WinLightCancel();
  void WinJumpCancel();

  // Ends the show last started at once, repetition included, without any of its callbacks: its
  // symbols are back at rest, no pay read-out shows, and the lines are as a finished first pass
  // leaves them (lit in All mode, put out when they were lit one by one).
  void FinishShow();

  // Stops every line's flashing and burn, which hides its dots.
  void HideAllLines();
  // Shows every selected line and sets every line's flashing.
  void ShowSelectedLines(bool flashing);

private:
  struct ShowCallbacks {
    LineWinCallback lineWin;
    Callback scatterWin;
    Callback jackPotWin;
    Callback complete;
  };

  WinController* Wins() const;
  JumpSetup Jump() const;
  void RunPass(WinShowType style, ShowCallbacks callbacks);
  void RunContinuous(WinShowType style, ShowCallbacks callbacks);
  // The line step of a pass: light the line (one by one), animate its symbols, put it out.
  void ShowLineStep(LineEvaluator& line, WinShowType style, const LineWinCallback& lineWin, TweenSequence::Next next);
  void CancelShow(WinShowType style);
  void SetLinesLit(LineEvaluator& line, bool lit);

  WinShowType showStyle_ = WinShowType::JumpSymbols;  // of the show last started
};

}  // namespace Zelto
