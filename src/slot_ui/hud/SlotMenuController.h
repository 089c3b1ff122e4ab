#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/event/ChangeEvent.h"
#include "platform/tween/TweenHandle.h"

class Button;
class Image;
class Text;

namespace Zelto {

class LinesController;
class SlotPlayer;

// The slot screen's controls and read-outs. Every value it shows comes from the scene's wallet,
// followed through the wallet's change events; the spin cycle drives the info line and the
// buttons' activity through SetWinInfo, ResetAuto and SetControlActivity. The click handlers are
// what the screen's buttons are bound to.
//
// Any text reference may be left empty and is then skipped. The spin button must lie below
// this object and be active when it starts, so that it is one of `buttons`.
class SlotMenuController final : public Component {
public:
  static constexpr const char* kSpinHint = "Click to SPIN to start!";
  static constexpr const char* kSelectLineHint = "Select any slot line!";
  static constexpr float kLevelBarTweenTime = 0.3f;

  Ref<Image> levelSlider;  // filled to LevelProgress / 100
  Ref<Text> LevelNumberText;
  Ref<Text> BalanceSumText;
  Ref<Text> LineBetSumText;
  Ref<Text> TotalBetSumText;
  Ref<Text> LinesCountText;
  Ref<Text> AutoSpinsCountText;
  Ref<Text> FreeSpinText;  // caption; its object is shown only while free spins are left
  Ref<Text> FreeSpinCountText;
  Ref<Text> InfoText;
  Ref<Text> MiniJackpotSumText;
  Ref<Text> MaxiJackpotSumText;
  Ref<Text> MegaJackpotSumText;
  Ref<Button> spinButton;  // carries the StartButtonBehavior

  std::int32_t winCoins = 0;     // last amount given to SetWinInfo
  std::int32_t oldWinCoins = 0;  // what the info line shows during a count-up
  TweenHandle coinsTweenId;
  float levelxp = 0.0f;     // progress the bar is moving to
  float oldLevelxp = 0.0f;  // progress the bar shows
  TweenHandle levelTweenId;
  // Every button below this object that was active when it started (the only ones switched).
  std::vector<Ref<Button>> buttons;
  Ref<LinesController> linesController;
  std::string lobbyScene;          // the scene the lobby button opens, named by the scene's builder
  float winCoinsTweenTime = 1.0f;  // seconds of the info line's count-up; never below 0

  static SlotPlayer* SPlayer();

  // --- Called by the spin cycle
  // 0 at a spin start (back to the hint); the amount won when a spin pays, counted up from
  // what the line showed before.
  // With turbo on the count-up takes that share of winCoinsTweenTime.
  void SetWinInfo(std::int32_t coins);
  // A count-up still running shows its final amount at once.
  void FinishCountUp();
  void ResetAuto();
  void SetControlActivity(bool activity);
  // The same, then the spin button alone gets `startButtonAcivity`.
  void SetControlActivity(bool activity, bool startButtonAcivity);

  void Refresh();
  void RefreshLevel();
  void RefreshBalance();
  void RefreshJackPots();
  void RefreshBetLines();
  void RefreshSpins();
  void RefreshInfo();

  static std::string GetMoneyName(std::int32_t count);

  // --- Click handlers of the screen's buttons
  void LinesPlus_Click();
  void LinesMinus_Click();
  void LineBetPlus_Click();
  void LineBetMinus_Click();
  void AutoSpinPlus_Click();
  void AutoSpinMinus_Click();
  void MaxBet_Click();
  void MainMenu_Click();
  // Shows the window template the button names (a resource path of the popup layer).
  void GameInfo_Click(const std::string& popup);
  void Lobby_Click();
  void Level_Click();
  void Shop_Click();

  // Editing the configuration: keeps winCoinsTweenTime at 0 or more.
  void OnValidate();

protected:
  void Start() override;
  void OnDestroy() override;

private:
  void WireSpinButton();
  void CollectButtons();
  void Subscribe(SlotPlayer& wallet);
  void Unsubscribe(SlotPlayer& wallet);
  void ShowLevelUpReward(std::int32_t newLevel, std::int32_t reward);
  void ShowFreeSpins(std::int32_t count);

  // The wallet subscribed to and the tokens of the eleven handlers, in subscription order.
  Ref<SlotPlayer> subscribedWallet_;
  std::array<ChangeEventToken, 11> subscriptions_{};
};

}  // namespace Zelto
