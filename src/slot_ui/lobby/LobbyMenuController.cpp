/*
 * Connects the lobby's texts, bar and buttons to the wallet, the deal timer and the popup layer.
 * Start wires everything: it collects the buttons, builds the timer, subscribes to the wallet and
 * fills the read-outs once. From then on wallet events push new values into the same two display
 * helpers, while Update drives the timer, whose tick event writes the countdown. OnDestroy undoes
 * the subscriptions, and the click handlers look up the wallet or popup layer anew at each click.
 */
#include "slot_ui/lobby/LobbyMenuController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Singleton.h"
#include "platform/log/Debug.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "slot/wallet/SlotPlayer.h"
#include "slot_ui/popups/SlotGuiController.h"
#include "slot_ui/rewards/GlobalTimer.h"

namespace Zelto {
namespace {

void ShowNumber(const Ref<Text>& text, int value) {
  if (Text* label = text.get()) label->text = std::to_string(value);
}

// Progress is a percentage and fillAmount a fraction, so 45 fills the bar to 0.45.
void ShowFill(const Ref<Image>& image, float progress) {
  if (Image* bar = image.get()) bar->fillAmount = progress / 100.0f;
}

}  // namespace

LobbyMenuController* LobbyMenuController::instance = nullptr;

LobbyMenuController::LobbyMenuController() = default;
LobbyMenuController::~LobbyMenuController() = default;

SlotPlayer* LobbyMenuController::SP() { return SlotPlayer::Instance(); }

void LobbyMenuController::Awake() { ClaimSingleton<SingletonPolicy::FirstWinsDestroyNewcomer>(instance, this); }

void LobbyMenuController::Start() {
  buttons.clear();
  // A snapshot taken once: SetControlActivity does not reach buttons added below this object
  // later.
  for (Button* button : gameObject().GetComponentsInChildren<Button>()) buttons.emplace_back(button);

  // Built before the wallet is looked up, so the countdown also works in a scene without one.
  gT = std::make_unique<GlobalTimer>(dealTimerName, dealTimerDays, dealTimerHours, dealTimerMinutes, dealTimerSeconds,
                                     createNewTimer);
  const Ref<LobbyMenuController> self(this);
  // The handler is added before Update can drive the timer, so the first tick already reaches the
  // text.
  gT->TickRestDaysHourMinSecEvent.Add([self](int days, int hours, int minutes, float seconds) {
    LobbyMenuController* lobby = self.get();
    if (lobby == nullptr) return;
    if (Text* text = lobby->DealTimeText.get()) text->text = FormatDealTime(days, hours, minutes, seconds);
  });

  if (SlotPlayer* wallet = SP()) {
    Subscribe(*wallet);
  } else {
    Debug::LogWarning("LobbyMenuController: the scene has no wallet, the read-outs stay as they are");
  }
  // The events only report later changes, so the current values are read once here.
  RefreshLevel();
  RefreshBalance();
}

void LobbyMenuController::Update() {
  // While enableTimer is off the text keeps its last value, and a period that has run out is not
  // restarted until the flag is set again.
  if (!enableTimer || !gT) return;
  gT->Update();
  if (gT->IsTimePassed()) gT->Restart();
}

void LobbyMenuController::OnDestroy() {
  // Uses the wallet that was subscribed to, not SP(), because the tokens belong to that one. The
  // reference is empty when Start found no wallet or never ran, and then there is nothing to
  // remove.
  if (SlotPlayer* wallet = subscribedWallet_.get()) {
    wallet->ChangeCoinsEvent.Remove(subscriptions_[0]);
    wallet->ChangeLevelProgressEvent.Remove(subscriptions_[1]);
    wallet->ChangeLevelEvent.Remove(subscriptions_[2]);
  }
  subscribedWallet_.reset();
  subscriptions_ = {};
  ReleaseSingleton(instance, this);
}

void LobbyMenuController::Subscribe(SlotPlayer& wallet) {
  const Ref<LobbyMenuController> self(this);
  // The order here is coins, level progress, level; OnDestroy removes the tokens by these indexes,
  // so both places must change together.
  subscriptions_ = {
      wallet.ChangeCoinsEvent.Add([self](int coins) {
        if (LobbyMenuController* lobby = self.get()) lobby->ChangeBalanceHandler(coins);
      }),
      wallet.ChangeLevelProgressEvent.Add([self](float progress) {
        if (LobbyMenuController* lobby = self.get()) lobby->ChangeLevelProgressHandler(progress);
      }),
      wallet.ChangeLevelEvent.Add([self](int level, int reward, bool useLevelReward) {
        if (LobbyMenuController* lobby = self.get()) lobby->ChangeLevelHandler(level, reward, useLevelReward);
      }),
  };
  subscribedWallet_ = Ref<SlotPlayer>(wallet);
}

std::string LobbyMenuController::FormatDealTime(int days, int hours, int minutes, float seconds) {
  // Rounded as a whole, so that a fraction rounding up carries into the minutes instead of
  // showing ":60".
  const double total = static_cast<double>(days) * 86400.0 + hours * 3600.0 + minutes * 60.0 + seconds;
  // A negative rest is shown as zero. For example 2 h 59 min 59.6 s is 10799.6 s, which rounds to
  // 10800 and reads "03:00:00".
  const auto whole = static_cast<long long>(std::llround(std::max(total, 0.0)));
  // The remainder by 24 drops whole days: 1 day 2 h is 93600 s, or 26 hours, and reads "02:00:00".
  return fmt::format("{:02}:{:02}:{:02}", (whole / 3600) % 24, (whole / 60) % 60, whole % 60);
}

// --- Read-outs

void LobbyMenuController::Refresh() {
  RefreshLevel();
  RefreshBalance();
}

void LobbyMenuController::RefreshLevel() {
  SlotPlayer* wallet = SP();
  if (wallet == nullptr) return;
  ShowFill(levelSlider, wallet->LevelProgress());
  ShowNumber(LevelNumberText, wallet->Level());
}

void LobbyMenuController::RefreshBalance() {
  if (SlotPlayer* wallet = SP()) ShowNumber(BalanceSumText, wallet->Coins());
}

void LobbyMenuController::SetControlActivity(bool activity) {
  for (const Ref<Button>& button : buttons) {
    // Buttons destroyed since Start give a null pointer here and are skipped.
    if (Button* b = button.get()) b->SetInteractable(activity);
  }
}

void LobbyMenuController::ChangeBalanceHandler(int newBalance) { ShowNumber(BalanceSumText, newBalance); }

void LobbyMenuController::ChangeLevelHandler(int newLevel, int /*reward*/, bool /*useLevelReward*/) {
  // No reward message in the lobby: the slot screen offers it.
  ShowNumber(LevelNumberText, newLevel);
}

void LobbyMenuController::ChangeLevelProgressHandler(float newProgress) { ShowFill(levelSlider, newProgress); }

// --- Click handlers

void LobbyMenuController::ButtonQuit() { Engine::Current()->Quit(); }

void LobbyMenuController::ResetPlayer() {
  if (SlotPlayer* wallet = SP()) wallet->SetDefaultData();
}

void LobbyMenuController::MainMenu_Click() {
  if (SlotGuiController* popups = SlotGuiController::Instance()) popups->ShowMainMenu();
  // Calling an empty std::function throws, so the scene's optional hook is tested first.
  if (clearLogConsole) clearLogConsole();
}

void LobbyMenuController::Shop_Click() {
  if (SlotGuiController* popups = SlotGuiController::Instance()) popups->ShowShop();
}

void LobbyMenuController::Deal_Click(int /*level*/) {
  SlotGuiController* popups = SlotGuiController::Instance();
  if (popups == nullptr) return;
  // A Cancel action that does nothing still shows the Cancel button; no No button.
  popups->ShowMessageBigDeal(
      kBigDealCaption, "",
      [] {
        // Looked up again when Yes is pressed instead of capturing the pointer from when the offer
        // was opened.
        if (SlotGuiController* gui = SlotGuiController::Instance()) gui->ShowShop();
      },
      [] {}, {});
}

void LobbyMenuController::Level_Click() {
  SlotPlayer* wallet = SP();
  if (wallet == nullptr) return;
  // Passes the percentage as it is; only the bar's fill is divided by 100.
  if (SlotGuiController* popups = SlotGuiController::Instance()) popups->ShowLevelXP(wallet->LevelProgress());
}

void LobbyMenuController::GameIcon_Click(int /*level*/) {}

void LobbyMenuController::FaceBook_Click() {}

}  // namespace Zelto
