/*
 * Adds up the play time and coins of one run and tells when a reality check is due. Update
 * advances the clock only while `playing` is set, and Count adds what each settled spin took and
 * paid. RealityCheckDue measures the time since the last answered check against the interval,
 * which it reads from the settings on each call, so a changed setting applies at once.
 */
#include "slot_ui/autoplay/PlaySession.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/core/Singleton.h"
#include "platform/settings/Settings.h"
#include "platform/time/Time.h"

namespace Zelto {

PlaySession* PlaySession::instance = nullptr;

int RealityCheckSetting::Minutes() {
  const int stored = Settings::GetInt(kKey, kDefaultMinutes);
  return std::find(kChoices.begin(), kChoices.end(), stored) != kChoices.end() ? stored : kDefaultMinutes;
}

void RealityCheckSetting::SetMinutes(int minutes) {
  if (std::find(kChoices.begin(), kChoices.end(), minutes) != kChoices.end()) Settings::SetInt(kKey, minutes);
}

int RealityCheckSetting::Next(int minutes) {
  const auto* at = std::find(kChoices.begin(), kChoices.end(), minutes);
  // The last choice and a value that is no choice both lead to the first: 120 and 45 give 0, while
  // 15 gives 30. The end test must come first, since `at + 1` is not valid from the end.
  if (at == kChoices.end() || at + 1 == kChoices.end()) return kChoices.front();
  return *(at + 1);
}

std::string RealityCheckSetting::Caption(int minutes) {
  return minutes <= 0 ? std::string("OFF") : fmt::format("{} MIN", minutes);
}

void PlaySession::Awake() {
  // A later instance returns here, before it could be kept across scene loads.
  if (!ClaimSingleton<SingletonPolicy::FirstWinsDestroyNewcomer>(instance, this)) return;
  DontDestroyOnLoad(gameObject());
}

void PlaySession::OnDestroy() { ReleaseSingleton(instance, this); }

void PlaySession::Update() {
  if (playing) playedSeconds_ += static_cast<double>(Time::deltaTime());
}

void PlaySession::Count(const SettledSpin& spin) {
  coinsBet_ += spin.betTaken;
  coinsWon_ += spin.winCoins;
}

bool PlaySession::RealityCheckDue() const {
  const int minutes = RealityCheckSetting::Minutes();
  // At 15 minutes the check falls due 900 seconds after the last one and stays due until
  // RealityCheckDone moves lastCheckAt_.
  return minutes > 0 && playedSeconds_ - lastCheckAt_ >= minutes * 60.0;
}

std::string PlaySession::RealityCheckMessage(double playedSeconds, std::int64_t net) {
  // Whole minutes only: 3900 seconds are 65 minutes, shown as "1 h 05 min", and 59 seconds show as
  // "0 min".
  const auto minutes = static_cast<std::int64_t>(std::floor(std::max(playedSeconds, 0.0) / 60.0));
  const std::string played =
      minutes < 60 ? fmt::format("{} min", minutes) : fmt::format("{} h {:02} min", minutes / 60, minutes % 60);
  const auto amount = [](std::int64_t coins) { return fmt::format("{} {}", coins, coins == 1 ? "coin" : "coins"); };
  const std::string result = "You have played for " + played + " in this session and ";
  if (net > 0) return result + "won " + amount(net) + ".";
  if (net < 0) return result + "lost " + amount(-net) + ".";
  return result + "neither won nor lost coins.";
}

}  // namespace Zelto
