#include "content/shell/RewardCountdown.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/ui/Text.h"
#include "slot_ui/rewards/GlobalTimer.h"
#include "slot_ui/rewards/RewardTimer.h"

void RewardCountdown::Update() {
  Text* label = text.get();
  const Zelto::RewardTimer* timer = Zelto::RewardTimer::Instance();
  if (label == nullptr || timer == nullptr || timer->Timer() == nullptr) return;
  const Zelto::GlobalTimer& countdown = *timer->Timer();
  // Until its first tick, a second after it started, the timer reports nothing left: it then has
  // all of its span left.
  const bool ticked = countdown.IsTimePassed() || countdown.RestTime() != Zelto::TimerParts{};
  const auto whole = static_cast<long long>(std::llround(countdown.InitTime()));
  const Zelto::TimerParts rest =
      ticked ? countdown.RestTime()
             : Zelto::TimerParts{0, static_cast<int>(whole / 3600), static_cast<int>(whole % 3600 / 60),
                                 static_cast<float>(whole % 60)};
  label->text = fmt::format("{:02}:{:02}:{:02}", rest.days * 24 + rest.hours, rest.minutes,
                            std::min(59L, std::lround(rest.seconds)));
}
