/*
 * Runs a window through two one-way steps, opening and closing. Each step sets its flag right
 * after its guard, so a repeated call returns at once, and then schedules the sound and hands the
 * rest to the fader as a completion callback. Visibility and the events change only in that
 * callback, so listeners hear of an end after the animation, or within the call itself when there
 * is no fader.
 */
#include "slot_ui/popups/PopUpsController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/log/Debug.h"
#include "slot_ui/popups/ControlActivity.h"
#include "slot_ui/popups/GuiFader.h"
#include "slot_ui/sound/SoundMaster.h"

namespace Zelto {

namespace {

// The window's animation, or none: a window without a fader (a fault of its template) opens
// and closes at once rather than never.
void Animate(GuiFader* fader, bool opening, std::function<void()> done) {
  if (fader == nullptr) {
    done();
  } else if (opening) {
    fader->ShowAnimation(std::move(done));
  } else {
    fader->HideAnimation(std::move(done));
  }
}

// Window sounds start a little after the window so they land with its motion.
constexpr float kWindowSoundDelay = 0.2f;

}  // namespace

SoundMaster* PopUpsController::Sound() const { return SoundMaster::Instance(); }

GuiFader* PopUpsController::Fader() const {
  GuiFader* fader = gameObject().GetComponentInChildren<GuiFader>(true);
  if (fader == nullptr)
    Debug::LogError("Window '" + gameObject().name() + "' has no fader: it shows without animation");
  return fader;
}

void PopUpsController::ShowWindow(bool playSound) {
  if (open) return;
  open = true;
  // The content is filled before the animation starts, so an override of RefreshWindow runs while
  // IsVisible() is still false.
  RefreshWindow();
  playOpen = playSound;
  if (SoundMaster* sound = Sound(); sound != nullptr && playSound) {
    if (openClip) {
      sound->PlayClip(kWindowSoundDelay, openClip);
    } else {
      sound->SoundPlayOpenWindow(kWindowSoundDelay);
    }
  }
  // The callback can run after the window is gone. The Ref then yields null and the callback
  // returns, where a captured this would dangle.
  Ref<PopUpsController> self(this);
  Animate(Fader(), true, [self] {
    PopUpsController* window = self.get();
    if (window == nullptr) return;
    window->SetControlActivity(true);
    window->isVisible_ = true;
    window->OpenEvent.Raise(*window);
  });
}

void PopUpsController::CloseWindow(bool playSound) {
  if (close) return;
  close = true;
  Debug::Log("close window");
  // Controls go off before the closing animation starts, the mirror of opening, where they come on
  // only after it has ended.
  SetControlActivity(false);
  playClose = playSound;
  if (SoundMaster* sound = Sound(); sound != nullptr && playSound) {
    if (closeClip) {
      sound->PlayClip(kWindowSoundDelay, closeClip);
    } else {
      sound->SoundPlayCloseWindow(kWindowSoundDelay);
    }
  }
  Ref<PopUpsController> self(this);
  Animate(Fader(), false, [self] {
    PopUpsController* window = self.get();
    if (window == nullptr) return;
    window->isVisible_ = false;
    window->CloseEvent.Raise(*window);
  });
}

void PopUpsController::SetControlActivity(bool activity) { SetControlsInteractable(gameObject(), activity); }

// Without a fader OpenEvent is raised inside ShowWindow, so the handlers must be added before that
// call to hear it. An empty handler is not added.
void PopUpsController::PopUpInit(WindowHandler openDel, WindowHandler closeDel) {
  if (openDel) OpenEvent.Add(std::move(openDel));
  if (closeDel) CloseEvent.Add(std::move(closeDel));
}

}  // namespace Zelto
