/*
 * Handles the main menu's buttons, which open the rating link or show another window through the
 * scene's GUI controller.
 */
#include "slot_ui/popups/MainMenuController.h"

#include "platform/application/Application.h"
#include "slot_ui/popups/SlotGuiController.h"

namespace Zelto {

void MainMenuController::RateUsButton_Click() {
  if (!ANDROID_RATE_URL.empty()) Application::OpenURL(ANDROID_RATE_URL);
}

void MainMenuController::SettingsButton_Click() {
  if (SlotGuiController* gui = SlotGuiController::Instance()) gui->ShowPopUp(gui->SettingsWindowPrefab);
}

}  // namespace Zelto

namespace Zelto {

void MainMenuController::HistoryButton_Click() {
  SlotGuiController* gui = SlotGuiController::Instance();
  if (gui == nullptr) return;
  // The controller is looked up first, so without one the menu stays open.
  CloseWindow();
  gui->ShowPopUp(gui->HistoryWindowPrefab);
}

}  // namespace Zelto
