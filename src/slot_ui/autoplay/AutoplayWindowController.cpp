/*
 * Edits a working copy of the autoplay rules and draws it. RefreshWindow takes the copy from the
 * scene's AutoplayController; each click on a choice, limit or switch then changes one field of it
 * and calls Show, which redraws the controls from the copy. Nothing goes back to the controller
 * until Start_Click passes the copy to StartSeries, so closing the window any other way drops the
 * edits.
 */
#include "slot_ui/autoplay/AutoplayWindowController.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "slot_ui/autoplay/AutoplayController.h"

namespace Zelto {
namespace {

// Sets the Image and the button's base sprite together, so the two never name different pictures
// after a change.
void SetAutoplayButtonLook(Button& button, const Sprite& picture) {
  if (auto* image = button.gameObject().GetComponent<Image>()) image->sprite = picture;
  button.SetBaseSprite(picture);
}

void SetAutoplayCaption(const Ref<Text>& text, const std::string& value) {
  if (Text* label = text.get()) label->text = value;
}

}  // namespace

void AutoplayWindowController::RefreshWindow() {
  // With no controller in the scene the window keeps the rules it already holds and still draws
  // them.
  if (const AutoplayController* autoplay = AutoplayController::Instance()) rules = autoplay->Rules();
  Show();
}

void AutoplayWindowController::Spins_Click(std::size_t choice) {
  if (choice >= AutoplayRules::kSpinChoices.size()) return;
  rules.spins = AutoplayRules::kSpinChoices[choice];
  Show();
}

void AutoplayWindowController::WinLimit_Click(int direction) {
  rules.winOverBets = Step(kWinChoices, rules.winOverBets, direction);
  Show();
}

void AutoplayWindowController::BalanceBelow_Click(int direction) {
  rules.balanceBelow = Step(kCoinChoices, rules.balanceBelow, direction);
  Show();
}

void AutoplayWindowController::BalanceDrop_Click(int direction) {
  rules.balanceDropBy = Step(kCoinChoices, rules.balanceDropBy, direction);
  Show();
}

void AutoplayWindowController::FreeSpins_Click() {
  rules.stopOnFreeSpins = !rules.stopOnFreeSpins;
  Show();
}

void AutoplayWindowController::Jackpot_Click() {
  rules.stopOnJackpot = !rules.stopOnJackpot;
  Show();
}

void AutoplayWindowController::Start_Click() {
  // The window closes whether or not a controller was there to take the rules.
  if (AutoplayController* autoplay = AutoplayController::Instance()) autoplay->StartSeries(rules);
  CloseWindow();
}

std::int32_t AutoplayWindowController::Step(std::span<const std::int32_t> choices, std::int32_t current,
                                            int direction) {
  if (choices.empty()) return current;
  // The last choice not above the value: where a stored value that is no choice stands.
  const auto above = std::upper_bound(choices.begin(), choices.end(), current);
  // upper_bound needs the choices in ascending order. For 30 among the win choices it finds 50 at
  // index 4, so the value stands at index 3, which is 25: up gives 50, down gives 10. A value
  // below the first choice stands at index 0.
  const auto at = static_cast<std::ptrdiff_t>(above == choices.begin() ? 0 : above - choices.begin() - 1);
  const std::ptrdiff_t last = static_cast<std::ptrdiff_t>(choices.size()) - 1;
  // Signed arithmetic lets index 0 minus 1 become -1 and be clamped back to 0, where an unsigned
  // index would wrap. Only the sign of `direction` counts, so +5 also moves one choice.
  const std::ptrdiff_t next = std::clamp<std::ptrdiff_t>(at + (direction > 0 ? 1 : direction < 0 ? -1 : 0), 0, last);
  return choices[static_cast<std::size_t>(next)];
}

std::string AutoplayWindowController::SpinsCaption(std::int32_t spins) {
  return spins == AutoplayRules::kUntilStopped ? std::string("UNTIL STOPPED") : std::to_string(spins);
}

std::string AutoplayWindowController::WinCaption(std::int32_t bets) {
  return bets <= 0 ? std::string(kOffCaption) : std::to_string(bets) + " x BET";
}

std::string AutoplayWindowController::CoinsCaption(std::int32_t coins) {
  return coins <= 0 ? std::string(kOffCaption) : std::to_string(coins) + " COINS";
}

void AutoplayWindowController::Show() {
  for (std::size_t i = 0; i < spinButtons.size(); ++i) {
    if (Button* button = spinButtons[i].get()) {
      // Matching by value marks one button, as the choices are all different; an unassigned button
      // is skipped without shifting the others.
      SetAutoplayButtonLook(*button,
                            AutoplayRules::kSpinChoices[i] == rules.spins ? spinChosenSprite : spinOtherSprite);
    }
  }
  SetAutoplayCaption(winLimitText, WinCaption(rules.winOverBets));
  SetAutoplayCaption(balanceBelowText, CoinsCaption(rules.balanceBelow));
  SetAutoplayCaption(balanceDropText, CoinsCaption(rules.balanceDropBy));
  ShowSwitch(freeSpinsButton, rules.stopOnFreeSpins);
  ShowSwitch(jackpotButton, rules.stopOnJackpot);
}

void AutoplayWindowController::ShowSwitch(const Ref<Button>& button, bool on) const {
  Button* target = button.get();
  if (target == nullptr) return;
  SetAutoplayButtonLook(*target, on ? onSprite : offSprite);
  // The label is found by the child name "Caption", so renaming that child leaves the ON/OFF text
  // unchanged while the picture still switches.
  if (Transform* caption = target->transform().Find("Caption")) {
    if (auto* text = caption->gameObject().GetComponent<Text>()) text->text = on ? kOnCaption : kOffCaption;
  }
}

}  // namespace Zelto
