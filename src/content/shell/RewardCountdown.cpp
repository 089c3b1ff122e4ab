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
  // Before its first tick the timer reports nothing left; that is not the time left.
  if (!countdown.IsTimePassed() && countdown.RestTime() == Zelto::TimerParts{} && countdown.InitTime() > 0.0) return;
  const Zelto::TimerParts rest = countdown.RestTime();
  label->text = fmt::format("{:02}:{:02}:{:02}", rest.days * 24 + rest.hours, rest.minutes,
                            std::min(59L, std::lround(rest.seconds)));
}
