#pragma once

#include <string>

#include "slot_ui/popups/PopUpsController.h"

namespace Zelto {

// The main menu: rate the game, settings, the spin history, about.
class MainMenuController final : public PopUpsController {
public:
  std::string ANDROID_RATE_URL;
  std::string IOS_RATE_URL;
  std::string SUPPORT_URL;

  // Opens the store-rating link, when there is one.
  void RateUsButton_Click();
  void SettingsButton_Click();
  // Closes the menu and opens the spin history in its place.
  void HistoryButton_Click();
};

}  // namespace Zelto
