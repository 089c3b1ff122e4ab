#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/event/ChangeEvent.h"

class Button;
class Image;
class Text;

namespace Zelto {

class GlobalTimer;
class SlotPlayer;

// The lobby's read-outs and menu buttons: level bar, level number and balance follow the
// lobby's own wallet through its change events (a level-up here shows no reward message: the
// reward belongs to the slot screen), and the deal countdown runs on a persistent timer whose
// start is stored, so leaving the lobby or closing the game does not stop it.
//
// The countdown is written as "HH:MM:SS" of the time left, once a wall-clock second, and only
// while enableTimer is set; when a period is over the next starts from that moment. Its time is
// the engine's wall clock, which follows the server's clock once the server has answered.
//
// Text and image references may be left empty and are then skipped. The menu buttons are the
// ones below this object that are active when it starts. The wallet (SlotPlayer::Instance())
// must exist when the lobby menu starts for the read-outs to follow it.
//
// The first lobby menu created is Instance(); a later one destroys its own object.
class LobbyMenuController final : public Component {
public:
  static constexpr const char* kBigDealCaption = "10000";

  static LobbyMenuController* Instance() { return instance; }
  static SlotPlayer* SP();

  Ref<Image> levelSlider;  // filled to LevelProgress / 100
  Ref<Text> LevelNumberText;
  Ref<Text> BalanceSumText;
  Ref<Text> DealTimeText;
  bool enableTimer = false;
  // Starts the deal afresh at every lobby start instead of continuing the stored one.
  bool createNewTimer = false;
  int dealTimerDays = 0;
  int dealTimerHours = 3;
  int dealTimerMinutes = 0;
  int dealTimerSeconds = 0;
  // The timer's stored keys are this name followed by "_startTick", "_lastTick", "_initTime".
  std::string dealTimerName = "dealTimer";
  // Clears the scene's log console; the scene binds it when it has one (the console lives in a
  // layer above this one). Empty: nothing to clear.
  std::function<void()> clearLogConsole;

  // Set before the first frame.
  std::vector<Ref<Button>> buttons;
  std::unique_ptr<GlobalTimer> gT;

  void Refresh();
  void RefreshLevel();
  void RefreshBalance();
  void SetControlActivity(bool activity);

  // --- Click handlers of the lobby's buttons
  void ButtonQuit();
  void ResetPlayer();
  void MainMenu_Click();
  void Shop_Click();
  // The big-deal offer: Yes opens the shop, Cancel just closes. The argument is not used.
  void Deal_Click(int level);
  void Level_Click();
  void GameIcon_Click(int level);
  void FaceBook_Click();

  // --- Wallet change handlers
  void ChangeBalanceHandler(int newBalance);
  void ChangeLevelHandler(int newLevel, int reward, bool useLevelReward);
  void ChangeLevelProgressHandler(float newProgress);

  // The countdown text for a time left: hours, minutes and seconds of it rounded to whole
  // seconds, two digits each (days are not shown), so 59.6 s reads as a full minute.
  static std::string FormatDealTime(int days, int hours, int minutes, float seconds);

  LobbyMenuController();
  ~LobbyMenuController() override;

protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

private:
  void Subscribe(SlotPlayer& wallet);

  static LobbyMenuController* instance;

  Ref<SlotPlayer> subscribedWallet_;
  std::array<ChangeEventToken, 3> subscriptions_{};
};

}  // namespace Zelto
