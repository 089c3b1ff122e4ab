#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "slot/spin/SpinServices.h"
#include "slot_ui/autoplay/AutoplayLimits.h"

namespace Zelto {

class SlotController;
class SlotMenuController;

// The auto series of a slot scene, beyond the count of the spin button's hold: the autoplay
// window's rules (number of spins, win and balance limits, stops on free spins and jackpots),
// a press anywhere on the screen that ends a running series after its spin, and the reality
// check that interrupts play at the interval of the settings.
//
// A series begins with its first spin, from the window (StartSeries) or from the spin button's
// hold, which plays the HUD's count under the stored rules. The machine reports each paid spin
// (SpinSettled); the first rule met returns the spin button to single mode, so no spin follows,
// and a message names the rule. A reality check falling due in a series holds the next spin
// until the player answers it.
class AutoplayController final : public Component {
public:
  static AutoplayController* Instance() { return instance; }

  static constexpr float kStopMessageTime = 3.0f;
  static constexpr const char* kStopCaption = "AUTOPLAY STOPPED";

  Ref<SlotController> machine;
  Ref<SlotMenuController> hud;
  std::string autoplayWindow;      // template of the autoplay window (a popup layer path)
  std::string realityCheckWindow;  // template of the reality check, a message with Yes and No

  // The rules the window shows and a hold uses; stored whenever the window starts a series.
  const AutoplayRules& Rules() const { return rules_; }
  bool SeriesRunning() const { return seriesRunning_; }
  bool RealityCheckShown() const { return realityCheckShown_; }

  void OpenAutoplayWindow();
  // Starts a series under `rules` unless a spin holds the machine; the series' count is the
  // rules' own, not the HUD's.
  void StartSeries(const AutoplayRules& rules);
  // Ends a running series once the spin under way is over.
  void StopSeries();

  // --- From the machine, through AutoplaySpinObserver
  void SpinSettled(const SettledSpin& spin);
  bool MayGoOn();

  // --- The reality check's answers
  void ContinuePlaying();
  void LeaveForLobby();

protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

private:
  void EndSeries(AutoplayStop stop);
  // False when the popup layer could not show it.
  bool ShowRealityCheck();
  // True when a press at the screen point lands on the panel of an open window.
  static bool OnPopupLayer(Vector2 screenPoint);

  static AutoplayController* instance;

  AutoplayRules rules_;
  AutoplayLimits limits_;
  bool seriesRunning_ = false;
  bool windowSeries_ = false;  // the series started from the window (else from a hold)
  bool held_ = false;          // a reality check holds the next spin of the series
  bool realityCheckShown_ = false;
};

// The machine's view of the scene's AutoplayController; does nothing once it is gone.
class AutoplaySpinObserver final : public ISpinObserver {
public:
  explicit AutoplaySpinObserver(AutoplayController& autoplay) : autoplay_(&autoplay) {}
  void SpinSettled(const SettledSpin& spin) override {
    if (AutoplayController* autoplay = autoplay_.get()) autoplay->SpinSettled(spin);
  }
  bool MayGoOn() override {
    AutoplayController* autoplay = autoplay_.get();
    return autoplay == nullptr || autoplay->MayGoOn();
  }

private:
  Ref<AutoplayController> autoplay_;
};

}  // namespace Zelto
