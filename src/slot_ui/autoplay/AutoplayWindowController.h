#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "slot_ui/autoplay/AutoplayLimits.h"
#include "slot_ui/popups/PopUpsController.h"

class Button;
class Text;

namespace Zelto {

// The autoplay window: the number of spins as a row of choices, each limit as a value stepped
// through its choices (the first is off), the two stops as on/off switches, and START, which
// hands the rules to the scene's AutoplayController and closes the window. It opens on the
// rules last used.
class AutoplayWindowController final : public PopUpsController {
public:
  static constexpr std::array<std::int32_t, 7> kWinChoices{0, 5, 10, 25, 50, 100, 500};
  static constexpr std::array<std::int32_t, 8> kCoinChoices{0, 100, 250, 500, 1000, 2500, 5000, 10000};
  static constexpr const char* kOnCaption = "ON";
  static constexpr const char* kOffCaption = "OFF";

  // One per AutoplayRules::kSpinChoices, in that order.
  std::array<Ref<Button>, AutoplayRules::kSpinChoices.size()> spinButtons;
  Sprite spinChosenSprite;
  Sprite spinOtherSprite;
  Ref<Text> winLimitText;
  Ref<Text> balanceBelowText;
  Ref<Text> balanceDropText;
  Ref<Button> freeSpinsButton;
  Ref<Button> jackpotButton;
  Sprite onSprite;
  Sprite offSprite;

  AutoplayRules rules;

  void RefreshWindow() override;

  void Spins_Click(std::size_t choice);
  // `direction` +1 steps to the next choice, -1 to the one before.
  void WinLimit_Click(int direction);
  void BalanceBelow_Click(int direction);
  void BalanceDrop_Click(int direction);
  void FreeSpins_Click();
  void Jackpot_Click();
  void Start_Click();

  // The choice `direction` steps from `current`, held at the first and the last; a value that is
  // no choice steps from the nearest choice below it.
  static std::int32_t Step(std::span<const std::int32_t> choices, std::int32_t current, int direction);
  // "10", "UNTIL STOPPED"; "OFF", "10 x BET"; "OFF", "1000 COINS".
  static std::string SpinsCaption(std::int32_t spins);
  static std::string WinCaption(std::int32_t bets);
  static std::string CoinsCaption(std::int32_t coins);

  void Show();

private:
  void ShowSwitch(const Ref<Button>& button, bool on) const;
};

}  // namespace Zelto
