#pragma once

#include <string>

#include "slot/config/SlotEnums.h"
#include "slot_ui/popups/GuiController.h"

namespace Zelto {

// The popup service of a slot scene or the lobby: the game's window templates and one
// operation per kind of window. The first one created serves; a later one removes itself.
class SlotGuiController final : public GuiController {
public:
  static SlotGuiController* Instance() { return instance; }

  // The frame rate the game asks the engine for.
  static constexpr int kTargetFrameRate = 35;

  WindowTemplate MainMenuWindowPrefab;
  WindowTemplate SettingsWindowPrefab;
  WindowTemplate LevelXPWindowPrefab;
  WindowTemplate LevelUpCongratulationPrefab;
  WindowTemplate AboutPrefab;
  WindowTemplate BigDealPrefab;
  WindowTemplate BigWinPrefab;
  WindowTemplate DailyRewardPrefab;
  WindowTemplate ShopWindowPrefab;
  WindowTemplate HistoryWindowPrefab;
  WindowTemplate MiniJackpotPrefab;
  WindowTemplate MaxiJackpotPrefab;
  WindowTemplate MegaJackpotPrefab;

  void ShowMainMenu() { ShowPopUp(MainMenuWindowPrefab); }
  void ShowSettings() { ShowPopUp(SettingsWindowPrefab); }
  void ShowShop() { ShowPopUp(ShopWindowPrefab); }
  void ShowRateUs() {}
  // The level window with the progress written as "00.0" (7.5 reads 07.5).
  void ShowLevelXP(float xp);

  void ShowMessageLevelUpCongratulation(const std::string& caption, const std::string& message, Action yesCallBack,
                                        Action cancelCallBack, Action noCallBack);
  void ShowMessageAbout(const std::string& caption, const std::string& message, Action yesCallBack,
                        Action cancelCallBack, Action noCallBack);
  void ShowMessageBigDeal(const std::string& caption, const std::string& message, Action yesCallBack,
                          Action cancelCallBack, Action noCallBack);
  void ShowMessageBigWin(const std::string& caption, const std::string& message, float showTime,
                         Action completeCallBack);
  void ShowMessageDailyReward(const std::string& caption, const std::string& message, float showTime,
                              Action completeCallBack);
  // Timed jackpot window; with None no window shows and completeCallBack runs at once.
  void ShowMessageJackpot(float showTime, const std::string& message, JackPotType jackPotType, Action completeCallBack);
  // Jackpot window without a timer or answer buttons; it stays until the player closes it.
  void ShowMessageJackpot(const std::string& message, JackPotType jackPotType);

  // The text the level window shows for a progress value.
  static std::string FormatLevelXP(float xp);

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  // The jackpot window template of a hit, or nothing for None and unknown values.
  const WindowTemplate* JackpotTemplate(JackPotType jackPotType) const;

  static SlotGuiController* instance;
};

}  // namespace Zelto
