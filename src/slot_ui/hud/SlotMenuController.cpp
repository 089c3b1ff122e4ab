/*
 * Connects the player's buttons to the machine and the wallet, and shows the wallet's state on the
 * screen. Start wires the spin button, collects the child buttons, subscribes to the wallet's
 * events and draws everything once; after that an event redraws just the read-outs it concerns.
 * The click handlers write no text themselves but ask the wallet, the lines controller, the popups
 * or the scene manager to act. The spin cycle comes in through SetWinInfo, FinishCountUp,
 * ResetAuto and SetControlActivity, which share the win count-up and the button list.
 */
#include "slot_ui/hud/SlotMenuController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "slot/SlotController.h"
#include "slot/spin/SpinOptions.h"
#include "slot/wallet/SlotPlayer.h"
#include "slot_ui/lines/LinesController.h"
#include "slot_ui/popups/SlotGuiController.h"
#include "slot_ui/spin/StartButtonBehavior.h"

namespace Zelto {
namespace {

// An unassigned text is skipped, so a HUD may leave out any read-out.
void Show(const Ref<Text>& text, const std::string& value) {
  if (Text* label = text.get()) label->text = value;
}

void Show(const Ref<Text>& text, std::int32_t value) { Show(text, std::to_string(value)); }

// The amount a count-up from `from` to `to` shows once the share `done` of it has passed: whole
// coins reached so far, never beyond `to`, and `to` itself once it is done.
std::int32_t CountUpValue(std::int32_t from, std::int32_t to, float done) {
  // Written as a negation so that a NaN share also ends on `to` instead of reaching the cast
  // below.
  if (!(done < 1.0f)) return to;
  const double span = static_cast<double>(to) - static_cast<double>(from);
  // Rounding down keeps a rising count behind the win until the end: from 0 to 250, a share of 0.5
  // shows 125 and 0.999 shows 249. Doubles hold every 32-bit amount exactly, so large wins lose no
  // coins here.
  const double reached = std::floor(span * static_cast<double>(std::max(done, 0.0f)));
  return static_cast<std::int32_t>(static_cast<double>(from) + reached);
}

}  // namespace

// Looked up at each use and not cached; the result can be null, so callers test it.
SlotPlayer* SlotMenuController::SPlayer() { return SlotPlayer::Instance(); }

void SlotMenuController::Start() {
  WireSpinButton();
  CollectButtons();
  // Events report changes only, so the Refresh that follows is what puts the first values on the
  // screen.
  if (SlotPlayer* wallet = SPlayer()) Subscribe(*wallet);
  Refresh();
}

void SlotMenuController::OnDestroy() {
  // The handlers are removed from the wallet they were added to, which need not be the one SPlayer
  // returns by now. The reference is empty when nothing was subscribed or that wallet is gone.
  if (SlotPlayer* wallet = subscribedWallet_.get()) Unsubscribe(*wallet);
  subscribedWallet_.reset();
}

void SlotMenuController::WireSpinButton() {
  Button* button = spinButton.get();
  if (button == nullptr) return;
  auto* behavior = button->gameObject().GetComponent<StartButtonBehavior>();
  if (behavior == nullptr) return;
  // Both delegates look the machine up at the moment of the press and capture nothing, so they
  // hold no pointer that could outlive the HUD or the machine.
  behavior->ClickDelegate = [] {
    if (SlotController* machine = SlotController::Instance()) machine->SpinPress();
  };
  behavior->ChangeStateDelegate = [](bool autoMode) {
    if (SlotController* machine = SlotController::Instance()) machine->SetAutoPlay(autoMode);
  };
}

void SlotMenuController::CollectButtons() {
  // Cleared first so that a repeated call does not list buttons twice. A button added under the
  // HUD later is not switched by SetControlActivity until the list is collected again.
  buttons.clear();
  for (Button* button : gameObject().GetComponentsInChildren<Button>()) buttons.emplace_back(button);
}

void SlotMenuController::Subscribe(SlotPlayer& wallet) {
  const Ref<SlotMenuController> self(this);
  // Each handler finds nothing to do once the HUD is gone, though the destroy path removes them.
  auto with = [self](auto action) {
    return [self, action](auto... args) {
      if (SlotMenuController* hud = self.get()) action(*hud, args...);
    };
  };
  // The position of each id matters: Unsubscribe hands them back by index, 0 for coins up to 10
  // for the mega jackpot. A new event needs the same place in both lists, or an id goes to an
  // event that did not issue it.
  subscriptions_ = {
      wallet.ChangeCoinsEvent.Add(with([](SlotMenuController& hud, int coins) { Show(hud.BalanceSumText, coins); })),
      wallet.ChangeLevelProgressEvent.Add(with([](SlotMenuController& hud, float) { hud.RefreshLevel(); })),
      wallet.ChangeLevelEvent.Add(with([](SlotMenuController& hud, int level, int reward, bool useLevelReward) {
        hud.RefreshLevel();
        // The level read-outs follow every level change, but the message appears only for a change
        // that asks for its reward and has one above 0.
        if (useLevelReward && reward > 0) hud.ShowLevelUpReward(level, reward);
      })),
      wallet.ChangeFreeSpinsEvent.Add(with([](SlotMenuController& hud, int count) { hud.ShowFreeSpins(count); })),
      wallet.ChangeAutoSpinsEvent.Add(
          with([](SlotMenuController& hud, int count) { Show(hud.AutoSpinsCountText, count); })),
      wallet.ChangeTotalBetEvent.Add(with([](SlotMenuController& hud, int bet) { Show(hud.TotalBetSumText, bet); })),
      wallet.ChangeLineBetEvent.Add(with([](SlotMenuController& hud, int bet) { Show(hud.LineBetSumText, bet); })),
      wallet.ChangeSelectedLinesEvent.Add(
          with([](SlotMenuController& hud, int count) { Show(hud.LinesCountText, count); })),
      wallet.ChangeMiniJackPotEvent.Add(
          with([](SlotMenuController& hud, int sum) { Show(hud.MiniJackpotSumText, sum); })),
      wallet.ChangeMaxiJackPotEvent.Add(
          with([](SlotMenuController& hud, int sum) { Show(hud.MaxiJackpotSumText, sum); })),
      wallet.ChangeMegaJackPotEvent.Add(
          with([](SlotMenuController& hud, int sum) { Show(hud.MegaJackpotSumText, sum); })),
  };
  subscribedWallet_ = Ref<SlotPlayer>(wallet);
}

void SlotMenuController::Unsubscribe(SlotPlayer& wallet) {
  wallet.ChangeCoinsEvent.Remove(subscriptions_[0]);
  wallet.ChangeLevelProgressEvent.Remove(subscriptions_[1]);
  wallet.ChangeLevelEvent.Remove(subscriptions_[2]);
  wallet.ChangeFreeSpinsEvent.Remove(subscriptions_[3]);
  wallet.ChangeAutoSpinsEvent.Remove(subscriptions_[4]);
  wallet.ChangeTotalBetEvent.Remove(subscriptions_[5]);
  wallet.ChangeLineBetEvent.Remove(subscriptions_[6]);
  wallet.ChangeSelectedLinesEvent.Remove(subscriptions_[7]);
  wallet.ChangeMiniJackPotEvent.Remove(subscriptions_[8]);
  wallet.ChangeMaxiJackPotEvent.Remove(subscriptions_[9]);
  wallet.ChangeMegaJackPotEvent.Remove(subscriptions_[10]);
  // Forgets the ids, which mean nothing once their handlers are removed.
  subscriptions_ = {};
}

void SlotMenuController::ShowLevelUpReward(std::int32_t newLevel, std::int32_t reward) {
  SlotGuiController* popups = SlotGuiController::Instance();
  if (popups == nullptr) return;
  // The reward reaches the coins only through this Yes: the wallet never credits it itself.
  popups->ShowMessageLevelUpCongratulation(std::to_string(reward), std::to_string(newLevel),
                                           [reward] {
                                             // The answer comes after this function has returned,
                                             // so the reward is captured by value and the wallet
                                             // is looked up only then.
                                             if (SlotPlayer* wallet = SPlayer()) wallet->AddCoins(reward);
                                           },
                                           {}, {});
}

void SlotMenuController::ShowFreeSpins(std::int32_t count) {
  // At 0 both the caption and the number vanish; at 3 the caption shows beside "3".
  if (Text* caption = FreeSpinText.get()) caption->gameObject().SetActive(count > 0);
  Show(FreeSpinCountText, count > 0 ? std::to_string(count) : std::string());
}

// --- Spin cycle

void SlotMenuController::SetWinInfo(std::int32_t coins) {
  winCoinsTweenTime = std::max(0.0f, winCoinsTweenTime);
  // The earlier count-up must stop first, or two tweens would write oldWinCoins and InfoText in
  // turn. oldWinCoins keeps the amount last shown, so the new count goes on from there: stopped at
  // 120 on the way to 200, a new win of 300 counts from 120 to 300.
  Tweens::Cancel(coinsTweenId, false);
  coinsTweenId = {};
  winCoins = coins;
  if (winCoins <= 0) {
    // No win resets the starting point, so the next win counts up from 0.
    oldWinCoins = 0;
  } else {
    const Ref<SlotMenuController> self(this);
    // Both ends are fixed copies: each update moves oldWinCoins, and reading it as the start again
    // would make the count run ahead.
    const std::int32_t from = oldWinCoins;
    const std::int32_t to = winCoins;
    // The tween runs over the share of the count-up done rather than over the coins: a float
    // holds whole coins only up to 2^24, and its last update (exactly 1) lands on the win itself.
    coinsTweenId = Tweens::Value(gameObject(), 0.0f, 1.0f, winCoinsTweenTime * SpinOptions::TimeShare())
                       .SetOnUpdate([self, from, to](float done) {
                         SlotMenuController* hud = self.get();
                         if (hud == nullptr) return;
                         hud->oldWinCoins = CountUpValue(from, to, done);
                         Show(hud->InfoText, hud->oldWinCoins);
                       })
                       .id();
  }
  // With no win, this replaces the last amount with a hint.
  RefreshInfo();
}

void SlotMenuController::FinishCountUp() {
  // With no count-up running, nothing may be written: after a spin without a win InfoText holds a
  // hint, which a plain 0 would replace.
  if (!Tweens::IsTweening(coinsTweenId)) return;
  Tweens::Cancel(coinsTweenId, false);
  coinsTweenId = {};
  // Records the full win as shown, so a following SetWinInfo counts from it and not from the point
  // where the tween was cut short.
  oldWinCoins = winCoins;
  Show(InfoText, winCoins);
}

void SlotMenuController::ResetAuto() {
  Button* button = spinButton.get();
  if (button == nullptr) return;
  // The auto mode is kept by the button's StartButtonBehavior, so the HUD only passes the request
  // on.
  if (auto* behavior = button->gameObject().GetComponent<StartButtonBehavior>()) behavior->ResetAuto();
}

void SlotMenuController::SetControlActivity(bool activity) {
  for (const Ref<Button>& button : buttons) {
    if (Button* b = button.get()) b->SetInteractable(activity);
  }
}

void SlotMenuController::SetControlActivity(bool activity, bool startButtonAcivity) {
  // The order matters when the spin button is among the collected buttons: the general state goes
  // first and the spin button's own state then overrides it. With (false, true) all the others
  // lock and the spin button stays usable.
  SetControlActivity(activity);
  if (Button* button = spinButton.get()) button->SetInteractable(startButtonAcivity);
}

// --- Read-outs

void SlotMenuController::Refresh() {
  RefreshLevel();
  RefreshBalance();
  RefreshJackPots();
  RefreshBetLines();
  RefreshSpins();
  RefreshInfo();
}

void SlotMenuController::RefreshLevel() {
  // Cancelled before anything else, since a running animation would go on writing the bar and
  // oldLevelxp towards an outdated progress.
  Tweens::Cancel(levelTweenId, false);
  levelTweenId = {};
  SlotPlayer* wallet = SPlayer();
  if (wallet == nullptr) return;
  if (Image* bar = levelSlider.get()) {
    levelxp = wallet->LevelProgress();
    // oldLevelxp follows the value drawn, so a gain during an animation continues from where the
    // bar stands: at 40 on the way to 50, a new progress of 60 animates from 40 to 60.
    if (levelxp > oldLevelxp) {
      const Ref<SlotMenuController> self(this);
      levelTweenId = Tweens::Value(gameObject(), oldLevelxp, levelxp, kLevelBarTweenTime)
                         .SetEase(EaseAnim::EaseLinear)
                         .SetOnUpdate([self](float value) {
                           SlotMenuController* hud = self.get();
                           if (hud == nullptr) return;
                           hud->oldLevelxp = value;
                           // Progress is a percentage and the fill a share of 1: 45 fills 0.45 of
                           // the bar.
                           if (Image* slider = hud->levelSlider.get()) slider->fillAmount = value / 100.0f;
                         })
                         .id();
    } else {
      // Down (a level-up starts the bar again from 0) or unchanged: no animation.
      bar->fillAmount = levelxp / 100.0f;
      // Kept level with the bar, so the next gain animates from the value set here and not from
      // the higher one before it.
      oldLevelxp = levelxp;
    }
  }
  // Outside the bar's block, so a HUD without a level bar still shows the level number.
  Show(LevelNumberText, wallet->Level());
}

void SlotMenuController::RefreshBalance() {
  if (SlotPlayer* wallet = SPlayer()) Show(BalanceSumText, wallet->Coins());
}

void SlotMenuController::RefreshJackPots() {
  SlotPlayer* wallet = SPlayer();
  if (wallet == nullptr) return;
  Show(MiniJackpotSumText, wallet->MiniJackPot());
  Show(MaxiJackpotSumText, wallet->MaxiJackPot());
  Show(MegaJackpotSumText, wallet->MegaJackPot());
}

void SlotMenuController::RefreshBetLines() {
  SlotPlayer* wallet = SPlayer();
  if (wallet == nullptr) return;
  Show(LineBetSumText, wallet->LineBet());
  Show(TotalBetSumText, wallet->TotalBet());
  Show(LinesCountText, wallet->SelectedLinesCount());
}

void SlotMenuController::RefreshSpins() {
  SlotPlayer* wallet = SPlayer();
  if (wallet == nullptr) return;
  Show(AutoSpinsCountText, wallet->AutoSpinCount());
  // Goes through ShowFreeSpins, as the event does, so the caption's visibility is right from the
  // first draw.
  ShowFreeSpins(wallet->FreeSpins());
}

void SlotMenuController::RefreshInfo() {
  SlotPlayer* wallet = SPlayer();
  if (wallet == nullptr) return;
  // A win holds the info line against the hints. Without one, a total bet of 0 asks for a line,
  // and a bet above 0 invites a spin.
  if (winCoins != 0) {
    Show(InfoText, winCoins);
  } else {
    Show(InfoText, wallet->TotalBet() > 0 ? kSpinHint : kSelectLineHint);
  }
}

std::string SlotMenuController::GetMoneyName(std::int32_t count) { return count > 1 ? "coins" : "coin"; }

// SetWinInfo applies the same lower bound again before it uses the time as a duration.
void SlotMenuController::OnValidate() { winCoinsTweenTime = std::max(0.0f, winCoinsTweenTime); }

// --- Click handlers

void SlotMenuController::LinesPlus_Click() {
  // Only the selection changes here; LinesCountText is redrawn when the wallet raises
  // ChangeSelectedLinesEvent.
  if (LinesController* lines = linesController.get()) lines->IncSelectedLines();
}

void SlotMenuController::LinesMinus_Click() {
  if (LinesController* lines = linesController.get()) lines->DecSelectedLines();
}

void SlotMenuController::LineBetPlus_Click() {
  // The step is passed on without a range check, so the limits of the line bet are the wallet's to
  // keep.
  if (SlotPlayer* wallet = SPlayer()) wallet->AddLineBet(1);
}

void SlotMenuController::LineBetMinus_Click() {
  if (SlotPlayer* wallet = SPlayer()) wallet->AddLineBet(-1);
}

void SlotMenuController::AutoSpinPlus_Click() {
  if (SlotPlayer* wallet = SPlayer()) wallet->AddAutoSpins(1);
}

void SlotMenuController::AutoSpinMinus_Click() {
  if (SlotPlayer* wallet = SPlayer()) wallet->AddAutoSpins(-1);
}

void SlotMenuController::MaxBet_Click() {
  // Two independent steps, all lines and then the highest line bet; if the lines controller or the
  // wallet is absent, the other step still runs.
  if (LinesController* lines = linesController.get()) lines->SelectAllLines(true);
  if (SlotPlayer* wallet = SPlayer()) wallet->SetMaxLineBet();
}

void SlotMenuController::MainMenu_Click() {
  if (SlotGuiController* popups = SlotGuiController::Instance()) popups->ShowMainMenu();
}

void SlotMenuController::GameInfo_Click(const std::string& popup) {
  if (SlotGuiController* popups = SlotGuiController::Instance()) popups->ShowPopUp(popup);
}

// No loading screen: the scene manager reports a scene it does not know and stays here.
void SlotMenuController::Lobby_Click() { SceneManager::LoadScene(lobbyScene); }

void SlotMenuController::Level_Click() {
  SlotPlayer* wallet = SPlayer();
  if (wallet == nullptr) return;
  // Reads the progress from the wallet, because oldLevelxp may still be partway through the bar's
  // animation.
  if (SlotGuiController* popups = SlotGuiController::Instance()) popups->ShowLevelXP(wallet->LevelProgress());
}

void SlotMenuController::Shop_Click() {
  if (SlotGuiController* popups = SlotGuiController::Instance()) popups->ShowShop();
}

}  // namespace Zelto
