#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/routine/Routine.h"
#include "slot/config/SlotEnums.h"
#include "slot/config/SlotRecords.h"

namespace Zelto {

// What the spin cycle asks of the screen around the machine. The popups, sounds, HUD, win
// presentation and stage live in libraries above the machine, so the scene hands the machine
// these narrow views of them (see SlotSpinServices). Every call has a default that does
// nothing: a scene that leaves a service out is told so when it wires the others, and then
// spins all the same.

// The popup layer.
class ISpinPopups {
public:
  virtual ~ISpinPopups() = default;
  // True when no popup window is open; the spin waits on it before paying.
  virtual bool HasNoPopUp() const { return true; }
  // The default message window; `showTime` > 0 closes it by itself after that many seconds.
  virtual void ShowMessage(const std::string& caption, const std::string& message, float showTime,
                           std::function<void()> callback) {
    (void)caption, (void)message, (void)showTime, (void)callback;
  }
  // The big-win window (template BigWinPrefab), closing by itself after `showTime` seconds.
  virtual void ShowBigWin(const std::string& caption, const std::string& message, float showTime) {
    (void)caption, (void)message, (void)showTime;
  }
  // The jackpot window of `type`, closing by itself after `showTime` seconds.
  virtual void ShowMessageJackpot(float showTime, const std::string& message, JackPotType type,
                                  std::function<void()> callback) {
    (void)showTime, (void)message, (void)type, (void)callback;
  }
  // The jackpot window of `type` without a timer: it stays until the player closes it.
  virtual void ShowMessageJackpot(const std::string& message, JackPotType type) { (void)message, (void)type; }
};

// The slot sounds and the sound master.
class ISpinSounds {
public:
  virtual ~ISpinSounds() = default;
  virtual void SoundPlayRotation(float delay) { (void)delay; }  // loops until StopLoopClip
  virtual void StopLoopClip() {}
  virtual void SoundPlayWinCoins(float delay) { (void)delay; }
  virtual void SoundPlayWinFreeSpin(float delay) { (void)delay; }
  virtual void SoundPlaySlotLoose(float delay) { (void)delay; }
  virtual void StopAllClip(bool stopMusic) { (void)stopMusic; }
  virtual void PlayCurrentMusic() {}
};

// The player's controls: the HUD read-outs and buttons, the spin button's mode and the touch
// pad of the slot field.
class ISpinControls {
public:
  virtual ~ISpinControls() = default;
  virtual void SetWinInfo(int coins) { (void)coins; }
  // A count-up of the info line still running jumps to the amount it counts to.
  virtual void FinishCountUp() {}
  // Returns the spin button to single mode, which clears the machine's auto mode.
  virtual void ResetAuto() {}
  // Every HUD button, the spin button included.
  virtual void SetControlActivity(bool activity) { (void)activity; }
  // Every HUD button but the spin button, which gets `spinButtonActive`.
  virtual void SetControlActivity(bool activity, bool spinButtonActive) { (void)activity, (void)spinButtonActive; }
  // The touch pad through which the pay-line badges are pressed.
  virtual void SetTouchActivity(bool activity) { (void)activity; }
};

// The win presentation.
class IWinPresentation {
public:
  using LineWinCallback = std::function<void(const WinData& win)>;
  using Callback = std::function<void()>;

  virtual ~IWinPresentation() = default;
  virtual void WinEffectsShow(bool flashingLines, bool showSymbolParticles) {
    (void)flashingLines, (void)showSymbolParticles;
  }
  virtual void WinZoomCancel() {}
  virtual void WinLightCancel() {}
  virtual void HideAllLines() {}
  // The share of their length the shows started from now on take (1: as configured).
  virtual void SetTimeShare(float share) { (void)share; }
  // Ends the show under way at once, its repetition included, without its callbacks: every
  // symbol is back at rest and the lines are left as a finished first pass leaves them.
  virtual void FinishShow() {}
  // Shows every win once, then calls `completeCallBack`; a cancel before that means the
  // completion is never called. With nothing to present the show is over at once.
  virtual void WinSymbolShow(WinShowType winShowType, bool flashLine, LineWinCallback lineWinCallBack,
                             Callback scatterWinCallBack, Callback jackPotWinCallBack, Callback completeCallBack) {
    (void)winShowType, (void)flashLine, (void)lineWinCallBack, (void)scatterWinCallBack, (void)jackPotWinCallBack;
    if (completeCallBack) completeCallBack();
  }
};

// The moments of a spin the stage canvas plays a clip for; the scene's builder names the clips.
enum class StageClip { SpinStart, SpinEnd };

// The stage of the slot screen: the canvas clips, the stereo camera rig, the free-bonus
// button, the jackpot celebration and the fortune-wheel mini-game.
class ISpinStage {
public:
  virtual ~ISpinStage() = default;
  // The scene object "GameCanvas" plays its clip for `clip`.
  virtual void PlayGameCanvasClip(StageClip clip) { (void)clip; }
  virtual void StereoSetMax() {}
  virtual void StereoSetMin() {}
  // The free-bonus button's button component is enabled or disabled.
  virtual void SetFreeBonusButtonEnabled(bool enabled) { (void)enabled; }
  // The jackpot celebration, for the machine to run as its own timed routine; empty when the
  // scene has none.
  virtual Routine JackpotCelebration() { return {}; }
  // True while the fortune-wheel mini-game runs.
  virtual bool MiniGameStarted() const { return false; }
  // The banner that tells a replayed spin from a played one, shown for the replay's length.
  virtual void ShowReplayBanner(bool shown) { (void)shown; }
};

// A spin's figures once it is paid: what the rules of an auto series and the session's tally
// read.
struct SettledSpin {
  bool autoSpin = false;           // the spin was started by an auto series
  std::int32_t betTaken = 0;       // coins the spin took: 0 for a free spin
  std::int32_t totalBet = 0;       // the wallet's total bet when the spin started
  std::int32_t balanceBefore = 0;  // coins before the spin took its price
  std::int32_t winCoins = 0;       // coins credited by the spin, a jackpot included
  JackPotType jackPotType = JackPotType::None;
  std::int32_t freeSpinsWon = 0;
  std::int32_t balance = 0;  // coins once the spin is paid

  bool operator==(const SettledSpin&) const = default;
};

// Whoever follows the spins of a machine: the autoplay rules and the play session.
class ISpinObserver {
public:
  virtual ~ISpinObserver() = default;
  // Every spin that starts is settled once, when its wins are paid and before they are shown.
  virtual void SpinSettled(const SettledSpin& spin) { (void)spin; }
  // Asked at the end of a spin that would start the next one by itself (an auto series or
  // free spins that play themselves): false holds that spin back, and whoever held it requests
  // it later (RunSlots).
  virtual bool MayGoOn() { return true; }
};

// The services a slot scene gives its machine. An empty slot stands for a service the scene
// does not have: its calls do nothing.
struct SlotSpinServices {
  std::shared_ptr<ISpinPopups> popups;
  std::shared_ptr<ISpinSounds> sounds;
  std::shared_ptr<ISpinControls> controls;
  std::shared_ptr<IWinPresentation> presentation;
  std::shared_ptr<ISpinStage> stage;
  // Optional: a scene without one spins as before and is not told it left it out.
  std::shared_ptr<ISpinObserver> observer;

  ISpinPopups& Popups() const;
  ISpinSounds& Sounds() const;
  ISpinControls& Controls() const;
  IWinPresentation& Presentation() const;
  ISpinStage& Stage() const;
  ISpinObserver& Observer() const;

  // The names of the empty slots ("popups", "sounds", "controls", "presentation", "stage").
  std::vector<std::string_view> Missing() const;
};

}  // namespace Zelto
