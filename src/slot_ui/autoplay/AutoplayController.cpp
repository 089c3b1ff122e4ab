#include "slot_ui/autoplay/AutoplayController.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Singleton.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "slot/SlotController.h"
#include "slot_ui/autoplay/PlaySession.h"
#include "slot_ui/hud/SlotMenuController.h"
#include "slot_ui/popups/GuiFader.h"
#include "slot_ui/popups/PopUpsController.h"
#include "slot_ui/popups/SlotGuiController.h"
#include "slot_ui/spin/StartButtonBehavior.h"

namespace Zelto {
namespace {

StartButtonBehavior* SpinButtonOf(const SlotMenuController& hud) {
  Button* button = hud.spinButton.get();
  return button == nullptr ? nullptr : button->gameObject().GetComponent<StartButtonBehavior>();
}

}  // namespace

AutoplayController* AutoplayController::instance = nullptr;

void AutoplayController::Awake() { ClaimSingleton<SingletonPolicy::FirstWinsDestroyNewcomer>(instance, this); }

void AutoplayController::Start() {
  rules_ = AutoplayRules::Load();
  if (PlaySession* session = PlaySession::Instance()) session->playing = true;
}

void AutoplayController::OnDestroy() {
  // The session outlives the machine: its clock stands still in the lobby.
  if (instance == this) {
    if (PlaySession* session = PlaySession::Instance()) session->playing = false;
  }
  ReleaseSingleton(instance, this);
}

void AutoplayController::OpenAutoplayWindow() {
  if (SlotGuiController* gui = SlotGuiController::Instance()) gui->ShowPopUp(autoplayWindow);
}

void AutoplayController::StartSeries(const AutoplayRules& rules) {
  rules_ = rules;
  rules_.Store();
  SlotController* slot = machine.get();
  SlotMenuController* menu = hud.get();
  if (slot == nullptr || menu == nullptr || slot->SlotsRunned() || slot->auto_) return;
  StartButtonBehavior* spinButton = SpinButtonOf(*menu);
  if (spinButton == nullptr) return;
  windowSeries_ = true;
  // A series without an end is kept going spin by spin (SpinSettled); the machine's own count
  // ends the others, as it ends a series started by a hold.
  slot->autoCount = rules_.spins == AutoplayRules::kUntilStopped ? 1 : rules_.spins;
  spinButton->SetSpinType(SpinTypes::Auto);  // the machine's auto mode follows the button's
  slot->RunSlots();
}

void AutoplayController::StopSeries() {
  if (SlotMenuController* menu = hud.get()) menu->ResetAuto();
}

void AutoplayController::SpinSettled(const SettledSpin& spin) {
  if (PlaySession* session = PlaySession::Instance()) session->Count(spin);
  SlotController* slot = machine.get();
  // A spin that began before the series (a hold during a single spin), or one that finishes a
  // series the player has already stopped, is judged by no rule.
  if (slot == nullptr || !spin.autoSpin || !slot->auto_) return;
  if (!seriesRunning_) {
    AutoplayRules rules = rules_;
    if (!windowSeries_) rules.spins = AutoplayRules::kUntilStopped;  // a hold plays the HUD's count
    limits_.Begin(rules, spin.balanceBefore);
    seriesRunning_ = true;
  }
  const AutoplayStop stop = limits_.Settle(spin);
  if (stop != AutoplayStop::None) return EndSeries(stop);
  if (windowSeries_ && rules_.spins == AutoplayRules::kUntilStopped) slot->autoCount = std::max(slot->autoCount, 1);
}

void AutoplayController::EndSeries(AutoplayStop stop) {
  const std::string message = limits_.StopMessage(stop);
  Debug::Log("Autoplay: the series ends after " + std::to_string(limits_.SpinsPlayed()) + " spins: " + message);
  StopSeries();
  seriesRunning_ = false;
  windowSeries_ = false;
  if (SlotGuiController* gui = SlotGuiController::Instance())
    gui->ShowMessage(kStopCaption, message, kStopMessageTime, {});
}

bool AutoplayController::MayGoOn() {
  PlaySession* session = PlaySession::Instance();
  if (!realityCheckShown_ && session != nullptr && session->RealityCheckDue()) ShowRealityCheck();
  held_ = realityCheckShown_;
  return !held_;
}

void AutoplayController::Update() {
  SlotController* slot = machine.get();
  if (slot == nullptr) return;
  if (!slot->auto_ && !held_) {
    seriesRunning_ = false;
    windowSeries_ = false;
  }
  // Between the spins of a series the machine is never idle, so an idle machine in auto mode
  // is a hold that has not been released yet: its press is not a stop.
  if (slot->auto_ && (held_ || slot->CurrentSpinState() != SpinState::Idle)) {
    for (const PointerEvent& event : Input::pointerEvents()) {
      if (event.kind == PointerEvent::Kind::Down && !OnPopupLayer(event.position)) {
        Debug::Log("Autoplay: a press ends the series after this spin");
        StopSeries();
        break;
      }
    }
  }
  PlaySession* session = PlaySession::Instance();
  if (realityCheckShown_ || session == nullptr || !session->RealityCheckDue()) return;
  // In a series (or free spins that play themselves) the check waits for the end of the spin.
  if (!slot->SlotsRunned() && !slot->auto_ && !slot->playFreeSpins) ShowRealityCheck();
}

bool AutoplayController::ShowRealityCheck() {
  SlotGuiController* gui = SlotGuiController::Instance();
  PlaySession* session = PlaySession::Instance();
  if (gui == nullptr || session == nullptr) return false;
  const Ref<AutoplayController> self(this);
  const auto answer = [self](void (AutoplayController::*action)()) {
    return [self, action] {
      if (AutoplayController* autoplay = self.get()) (autoplay->*action)();
    };
  };
  realityCheckShown_ = gui->ShowMessageWithYesNoCloseButton(realityCheckWindow, "", session->RealityCheckMessage(),
                                                            answer(&AutoplayController::ContinuePlaying), nullptr,
                                                            answer(&AutoplayController::LeaveForLobby)) != nullptr;
  // Without a window to answer, the next interval starts rather than holding play for good.
  if (!realityCheckShown_) session->RealityCheckDone();
  return realityCheckShown_;
}

void AutoplayController::ContinuePlaying() {
  if (PlaySession* session = PlaySession::Instance()) session->RealityCheckDone();
  realityCheckShown_ = false;
  if (!std::exchange(held_, false)) return;
  SlotController* slot = machine.get();
  if (slot == nullptr || !(slot->auto_ || slot->playFreeSpins)) return;
  slot->RunSlots();
}

void AutoplayController::LeaveForLobby() {
  if (PlaySession* session = PlaySession::Instance()) session->RealityCheckDone();
  realityCheckShown_ = false;
  held_ = false;
  SlotMenuController* menu = hud.get();
  if (menu == nullptr) return;
  menu->ResetAuto();
  menu->Lobby_Click();
}

bool AutoplayController::OnPopupLayer(Vector2 screenPoint) {
  const SlotGuiController* gui = SlotGuiController::Instance();
  if (gui == nullptr) return false;
  // By the panels' places, not by a ray: a window whose button was just pressed is already
  // closing, and a closing window lets the pointer through.
  return std::any_of(gui->PopupsList.begin(), gui->PopupsList.end(),
                     [&screenPoint](const Ref<PopUpsController>& window) {
                       const auto* fader = window ? window->gameObject().GetComponent<GuiFader>() : nullptr;
                       const RectTransform* panel = fader != nullptr ? fader->panel.get() : nullptr;
                       return panel != nullptr && panel->ContainsScreenPoint(screenPoint);
                     });
}

}  // namespace Zelto
