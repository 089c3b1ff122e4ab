/*
 * Turns window templates into open windows and follows them until they close. Create copies and
 * places a window, PopUpInit gives it its handlers, and ShowWindow starts it. The open handler
 * puts the window in PopupsList; the close handler takes it out and destroys it. Message windows
 * take the same path, with one close handler that also picks the action matching the answer. The
 * handlers reach the controller through a Ref, so a window that outlives it still runs the
 * caller's callbacks.
 */
#include "slot_ui/popups/GuiController.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/log/Debug.h"
#include "platform/ui/RectTransform.h"
#include "slot_ui/popups/ControlActivity.h"
#include "slot_ui/popups/GuiFader.h"
#include "slot_ui/popups/PopUpsController.h"
#include "slot_ui/popups/WarningMessController.h"
#include "slot_ui/popups/WindowPlacement.h"

namespace Zelto {

bool GuiController::HasNoPopUp() const {
  // A window destroyed by someone else while listed is no longer open.
  return std::none_of(PopupsList.begin(), PopupsList.end(), [](const Ref<PopUpsController>& w) { return bool(w); });
}

PopUpsController* GuiController::ShowPopUp(const WindowTemplate& tmpl) { return ShowPopUp(tmpl, nullptr, nullptr); }

PopUpsController* GuiController::ShowPopUp(const WindowTemplate& tmpl, WindowAction openCallBack,
                                           WindowAction closeCallBack) {
  // The window goes under this object, which also puts it in reach of SetControlActivity.
  return ShowPopUp(tmpl, gameObject(), std::move(openCallBack), std::move(closeCallBack));
}

PopUpsController* GuiController::ShowPopUp(const WindowTemplate& tmpl, GameObject& parent, WindowAction openCallBack,
                                           WindowAction closeCallBack) {
  // An empty template is answered with null before any copy is tried, so callers can leave a
  // window unset.
  if (tmpl.empty()) return nullptr;
  return Show(CreateWindow(tmpl, parent), std::move(openCallBack), std::move(closeCallBack));
}

PopUpsController* GuiController::ShowPopUp(const WindowTemplate& tmpl, GameObject& parent, Vector3 position,
                                           WindowAction openCallBack, WindowAction closeCallBack) {
  if (tmpl.empty()) return nullptr;
  return Show(CreateWindow(tmpl, parent, position), std::move(openCallBack), std::move(closeCallBack));
}

// Accepts the null of a failed creation and passes it on, so the overloads need no check of their
// own. The handlers are set before ShowWindow so that no report of the window can come ahead of
// them.
PopUpsController* GuiController::Show(PopUpsController* window, WindowAction openCallBack, WindowAction closeCallBack) {
  if (window == nullptr) return nullptr;
  Ref<GuiController> self(this);
  window->PopUpInit(
      [self, openCallBack = std::move(openCallBack)](PopUpsController& w) {
        // The window is listed before the caller's callback runs, so HasNoPopUp is already false
        // inside openCallBack.
        if (GuiController* controller = self.get()) controller->PopUpOpenEventHandler(w);
        if (openCallBack) openCallBack(w);
      },
      [self, closeCallBack = std::move(closeCallBack)](PopUpsController& w) {
        // The window leaves the list first, so HasNoPopUp asked inside closeCallBack no longer
        // counts it and a follow-up window can be opened from there.
        if (GuiController* controller = self.get()) controller->PopUpCloseEventHandler(w);
        if (closeCallBack) closeCallBack(w);
      });
  window->ShowWindow();
  return window;
}

PopUpsController* GuiController::CreateWindow(const WindowTemplate& tmpl, GameObject& parent) {
  return Create(tmpl, parent, nullptr);
}

PopUpsController* GuiController::CreateWindow(const WindowTemplate& tmpl, GameObject& parent, Vector3 position) {
  return Create(tmpl, parent, &position);
}

// A null position means the caller gave none, and the position in the template's own options stays
// in force.
PopUpsController* GuiController::Create(const WindowTemplate& tmpl, GameObject& parent, const Vector3* position) {
  GameObject* copy = Templates::Instantiate(tmpl, &parent.transform());
  if (copy == nullptr) return nullptr;
  GuiFader* fader = copy->GetComponentInChildren<GuiFader>(true);
  // A caller's position needs options to be stored in, so a fader without them gets default ones.
  // With neither options nor a position the window takes the error branch below, and is still
  // returned, just not placed.
  if (fader != nullptr && !fader->options && position != nullptr) fader->options.emplace();
  if (fader == nullptr || !fader->options) {
    Debug::LogError("Window template '" + tmpl + "' has no fader with window options: it is not placed");
  } else {
    // Overwrites the options of this copy's fader, whatever placement they name; the placement
    // chosen there decides whether the position counts.
    if (position != nullptr) fader->options->position = Vector2{position->x, position->y};
    // The area is the rectangle of the copy's root, while the fader may sit on a child, so the two
    // are looked up separately.
    const RectTransform* area = copy->GetComponent<RectTransform>();
    if (RectTransform* panel = fader->panel.get(); panel != nullptr && area != nullptr) {
      PlacePanel(*panel, *area, fader->options->instantiatePosition, fader->options->position);
    }
  }
  auto* window = copy->GetComponent<PopUpsController>();
  // Controls start switched off so that a window cannot be answered before it has opened.
  if (window != nullptr) window->SetControlActivity(false);
  return window;
}

// Reaches the controls of the windows opened under this object as well as its own, but only those
// active now; a window created later is not affected.
void GuiController::SetControlActivity(bool activity) { SetControlsInteractable(gameObject(), activity); }

WarningMessController* GuiController::ShowMessageWithCloseButton(const std::string& caption, const std::string& message,
                                                                 Action cancelCallBack) {
  // The answers offered follow from which actions are set: an empty cancelCallBack here makes all
  // three flags of SetMessage false.
  return CreateMessage(MessageWindowPrefab, caption, message, nullptr, std::move(cancelCallBack), nullptr);
}

WarningMessController* GuiController::ShowMessageWithYesCloseButton(const std::string& caption,
                                                                    const std::string& message, Action yesCallBack,
                                                                    Action cancelCallBack) {
  return CreateMessage(MessageWindowPrefab, caption, message, std::move(yesCallBack), std::move(cancelCallBack),
                       nullptr);
}

WarningMessController* GuiController::ShowMessageWithYesNoButton(const std::string& caption, const std::string& message,
                                                                 Action yesCallBack, Action noCallBack) {
  // CreateMessage takes yes, cancel, no in that order, so the No action goes last and the cancel
  // slot stays empty.
  return CreateMessage(MessageWindowPrefab, caption, message, std::move(yesCallBack), nullptr, std::move(noCallBack));
}

WarningMessController* GuiController::ShowMessageWithYesNoCloseButton(const std::string& caption,
                                                                      const std::string& message, Action yesCallBack,
                                                                      Action cancelCallBack, Action noCallBack) {
  return CreateMessage(MessageWindowPrefab, caption, message, std::move(yesCallBack), std::move(cancelCallBack),
                       std::move(noCallBack));
}

WarningMessController* GuiController::ShowMessageWithYesNoCloseButton(const WindowTemplate& tmpl,
                                                                      const std::string& caption,
                                                                      const std::string& message, Action yesCallBack,
                                                                      Action cancelCallBack, Action noCallBack) {
  return CreateMessage(tmpl, caption, message, std::move(yesCallBack), std::move(cancelCallBack),
                       std::move(noCallBack));
}

void GuiController::ShowMessage(const std::string& caption, const std::string& message, float showTime,
                                Action completeCallBack) {
  ShowMessage(MessageWindowPrefab, caption, message, showTime, std::move(completeCallBack));
}

void GuiController::ShowMessage(const WindowTemplate& tmpl, const std::string& caption, const std::string& message,
                                float showTime, Action completeCallBack) {
  // Returns at once; the routine does the waiting and closing.
  StartRoutine(TimedMessage(tmpl, caption, message, showTime, std::move(completeCallBack)));
}

// Takes the template and texts by value because the coroutine runs on after ShowMessage has
// returned, when the caller's strings may be gone.
Routine GuiController::TimedMessage(WindowTemplate tmpl, std::string caption, std::string message, float showTime,
                                    Action completeCallBack) {
  // Held as a Ref because the window can be closed and destroyed by other code during the wait. If
  // it could not be created, the wait and completeCallBack still take place.
  Ref<PopUpsController> window(CreateMessage(tmpl, caption, message, nullptr, nullptr, nullptr));
  // The wait starts as soon as the window has been told to show, so showTime includes its opening
  // animation.
  co_await WaitSeconds(showTime);
  if (completeCallBack) completeCallBack();
  if (PopUpsController* w = window.get()) w->CloseWindow();
}

// Builds the window step by step instead of going through Show, because the answer has to be read
// on closing and the texts set before showing. Returns null when there is no copy or no message
// component, and then none of the actions will run.
WarningMessController* GuiController::CreateMessage(const WindowTemplate& tmpl, const std::string& caption,
                                                    const std::string& message, Action yesCallBack,
                                                    Action cancelCallBack, Action noCallBack) {
  PopUpsController* window = CreateWindow(tmpl, gameObject());
  if (window == nullptr) return nullptr;
  auto* messageWindow = window->gameObject().GetComponent<WarningMessController>();
  if (messageWindow == nullptr) {
    Debug::LogError("Message template '" + tmpl + "' has no message window component");
    // Without the component the copy could be neither filled in nor answered, so it is removed
    // again instead of staying on screen.
    Destroy(window->gameObject());
    return nullptr;
  }
  messageWindow->SetControlActivity(false);
  // Must be read before the actions are moved into the close handler below; afterwards the
  // moved-from functions no longer tell which answers were wanted.
  const bool yes = bool(yesCallBack), cancel = bool(cancelCallBack), no = bool(noCallBack);
  Ref<GuiController> self(this);
  messageWindow->PopUpInit(
      [self](PopUpsController& w) {
        if (GuiController* controller = self.get()) controller->PopUpOpenEventHandler(w);
      },
      [self, yesCallBack = std::move(yesCallBack), cancelCallBack = std::move(cancelCallBack),
       noCallBack = std::move(noCallBack)](PopUpsController& w) {
        // The answer is read first because the close handler on the next line destroys the window.
        // The cast holds since this handler is only given to a WarningMessController.
        const MessageAnswer answer = static_cast<WarningMessController&>(w).Answer();
        if (GuiController* controller = self.get()) controller->PopUpCloseEventHandler(w);
        // The last operand is a temporary, so the whole expression yields a copy of the chosen
        // action, which the reference keeps alive to the end of the handler. Any other answer
        // gives an empty action and nothing runs.
        const Action& action = answer == MessageAnswer::Yes      ? yesCallBack
                               : answer == MessageAnswer::Cancel ? cancelCallBack
                               : answer == MessageAnswer::No     ? noCallBack
                                                                 : Action();
        if (action) action();
      });
  // Texts and answer flags are set before ShowWindow so that the window opens with its final
  // content.
  messageWindow->SetMessage(caption, message, yes, cancel, no);
  messageWindow->ShowWindow();
  return messageWindow;
}

void GuiController::PopUpOpenEventHandler(PopUpsController& pUP) {
  const Ref<PopUpsController> window(&pUP);
  // A window reported open twice is listed once, so a single erase on closing is enough to remove
  // it.
  if (std::find(PopupsList.begin(), PopupsList.end(), window) == PopupsList.end()) PopupsList.push_back(window);
}

void GuiController::PopUpCloseEventHandler(PopUpsController& pUP) {
  const auto found = std::find(PopupsList.begin(), PopupsList.end(), Ref<PopUpsController>(&pUP));
  // Only a listed window is destroyed here, so a repeated close report finds no entry and does
  // nothing.
  if (found == PopupsList.end()) return;
  PopupsList.erase(found);
  Destroy(pUP.gameObject());
}

}  // namespace Zelto
