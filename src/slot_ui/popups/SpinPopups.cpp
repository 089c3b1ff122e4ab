/*
 * Passes the spin cycle's popup requests on to the scene's controller, looking it up through the
 * Ref on every call. Once the controller is gone, a request to show something is dropped and its
 * callback does not run.
 */
#include "slot_ui/popups/SpinPopups.h"

#include "slot_ui/popups/SlotGuiController.h"

namespace Zelto {

// A missing controller counts as no popup, so code that waits for the popups to clear can go on.
bool SpinPopups::HasNoPopUp() const { return !gui_ || gui_->HasNoPopUp(); }

void SpinPopups::ShowMessage(const std::string& caption, const std::string& message, float showTime,
                             std::function<void()> callback) {
  if (SlotGuiController* gui = gui_.get()) gui->ShowMessage(caption, message, showTime, std::move(callback));
}

void SpinPopups::ShowBigWin(const std::string& caption, const std::string& message, float showTime) {
  // The interface takes no callback for a big win, so the spin cycle gets no completion call from
  // this window.
  if (SlotGuiController* gui = gui_.get()) gui->ShowMessageBigWin(caption, message, showTime, nullptr);
}

void SpinPopups::ShowMessageJackpot(float showTime, const std::string& message, JackPotType type,
                                    std::function<void()> callback) {
  if (SlotGuiController* gui = gui_.get()) gui->ShowMessageJackpot(showTime, message, type, std::move(callback));
}

void SpinPopups::ShowMessageJackpot(const std::string& message, JackPotType type) {
  if (SlotGuiController* gui = gui_.get()) gui->ShowMessageJackpot(message, type);
}

}  // namespace Zelto
