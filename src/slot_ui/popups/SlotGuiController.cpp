/*
 * Picks the window template for each kind of popup and passes it, with the caller's texts and
 * callbacks, to the show operations inherited from the base. The message functions differ in their
 * template and in whether they take answer callbacks or a display time. Jackpot windows first go
 * through a lookup from type to template. A static instance, claimed on awake and released on
 * destroy, is how other code reaches the service.
 */
#include "slot_ui/popups/SlotGuiController.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/core/Singleton.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "slot_ui/popups/LevelXPController.h"
#include "slot_ui/popups/PopUpsController.h"

namespace Zelto {

SlotGuiController* SlotGuiController::instance = nullptr;

void SlotGuiController::Awake() {
  // The frame rate is set only by the instance that wins the claim; a newcomer that loses it
  // leaves the engine's setting alone.
  if (ClaimSingleton<SingletonPolicy::FirstWinsDestroyNewcomer>(instance, this))
    Time::SetTargetFrameRate(kTargetFrameRate);
}

void SlotGuiController::OnDestroy() { ReleaseSingleton(instance, this); }

// Formats the absolute value so that the padding counts no sign. The width of 4 includes the point
// and the decimal: 12.34 reads 12.3, and 123.4 is already longer than the width and gets no
// padding.
std::string SlotGuiController::FormatLevelXP(float xp) {
  // At least two integer digits and one decimal; the sign stays in front of the padding.
  const std::string digits = fmt::format("{:04.1f}", std::fabs(xp));
  // For -7.5 the digits are 07.5 and the result is -07.5. A value such as -0.04 rounds to 00.0,
  // and the test on the digits then drops the sign, so -00.0 is never returned.
  return std::signbit(xp) && digits != "00.0" ? "-" + digits : digits;
}

void SlotGuiController::ShowLevelXP(float xp) {
  PopUpsController* window = ShowPopUp(LevelXPWindowPrefab);
  if (window == nullptr) return;
  // The window is already showing by the time its value is written. One without a
  // LevelXPController or a value text stays up with its texts untouched.
  if (auto* level = window->gameObject().GetComponent<LevelXPController>()) {
    if (Text* value = level->XPValue.get()) value->text = FormatLevelXP(xp);
  }
}

void SlotGuiController::ShowMessageLevelUpCongratulation(const std::string& caption, const std::string& message,
                                                         Action yesCallBack, Action cancelCallBack, Action noCallBack) {
  ShowMessageWithYesNoCloseButton(LevelUpCongratulationPrefab, caption, message, std::move(yesCallBack),
                                  std::move(cancelCallBack), std::move(noCallBack));
}

void SlotGuiController::ShowMessageAbout(const std::string& caption, const std::string& message, Action yesCallBack,
                                         Action cancelCallBack, Action noCallBack) {
  ShowMessageWithYesNoCloseButton(AboutPrefab, caption, message, std::move(yesCallBack), std::move(cancelCallBack),
                                  std::move(noCallBack));
}

void SlotGuiController::ShowMessageBigDeal(const std::string& caption, const std::string& message, Action yesCallBack,
                                           Action cancelCallBack, Action noCallBack) {
  ShowMessageWithYesNoCloseButton(BigDealPrefab, caption, message, std::move(yesCallBack), std::move(cancelCallBack),
                                  std::move(noCallBack));
}

void SlotGuiController::ShowMessageBigWin(const std::string& caption, const std::string& message, float showTime,
                                          Action completeCallBack) {
  ShowMessage(BigWinPrefab, caption, message, showTime, std::move(completeCallBack));
}

void SlotGuiController::ShowMessageDailyReward(const std::string& caption, const std::string& message, float showTime,
                                               Action completeCallBack) {
  ShowMessage(DailyRewardPrefab, caption, message, showTime, std::move(completeCallBack));
}

// The result points at a member of this controller, so the caller does not own it and may use it
// only while the controller lives.
const WindowTemplate* SlotGuiController::JackpotTemplate(JackPotType jackPotType) const {
  switch (jackPotType) {
    case JackPotType::Mini: return &MiniJackpotPrefab;
    case JackPotType::Maxi: return &MaxiJackpotPrefab;
    case JackPotType::Mega: return &MegaJackpotPrefab;
    case JackPotType::None: break;
  }
  return nullptr;
}

void SlotGuiController::ShowMessageJackpot(float showTime, const std::string& message, JackPotType jackPotType,
                                           Action completeCallBack) {
  // None has to be handled before the lookup: its null template would skip the callback too, and a
  // caller waiting for the completion would wait for good.
  if (jackPotType == JackPotType::None) {
    if (completeCallBack) completeCallBack();
    return;
  }
  if (const WindowTemplate* tmpl = JackpotTemplate(jackPotType)) {
    ShowMessage(*tmpl, "", message, showTime, std::move(completeCallBack));
  }
}

// With None the lookup gives null and nothing happens. Unlike the timed version there is no
// callback to run, so None needs no case of its own.
void SlotGuiController::ShowMessageJackpot(const std::string& message, JackPotType jackPotType) {
  if (const WindowTemplate* tmpl = JackpotTemplate(jackPotType)) {
    ShowMessageWithYesNoCloseButton(*tmpl, "", message, nullptr, nullptr, nullptr);
  }
}

}  // namespace Zelto
