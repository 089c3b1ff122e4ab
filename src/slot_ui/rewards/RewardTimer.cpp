/*
 * Runs one GlobalTimer after another, each set to the time left until the reward controller's due
 * moment. Update drives the current timer, whose tick event fills the rest fields and whose
 * passing raises TimePassEvent and builds the next timer. Without a controller nothing runs.
 */
#include "slot_ui/rewards/RewardTimer.h"

#include "platform/core/Singleton.h"
#include "platform/log/Debug.h"
#include "slot_ui/rewards/DailyRewardController.h"
#include "slot_ui/rewards/GlobalTimer.h"

namespace Zelto {

RewardTimer* RewardTimer::instance_ = nullptr;

void RewardTimer::Awake() { ClaimSingleton<SingletonPolicy::FirstWinsDestroyNewcomer>(instance_, this); }

void RewardTimer::OnDestroy() { ReleaseSingleton(instance_, this); }

void RewardTimer::Start() {
  isWork_ = false;
  StartTimer();
}

void RewardTimer::Update() {
  if (!isWork_) return;
  const std::shared_ptr<GlobalTimer> running = gTimer;
  running->Update();
}

void RewardTimer::StartTimer() {
  DailyRewardController* controller = rewardController.get();
  if (controller == nullptr) {
    Debug::LogWarning("RewardTimer " + gameObject().name() + ": no reward controller, the timer does not run");
    return;
  }
  // An overdue moment has negative parts, which the timer clamps to a zero span: it passes at
  // its first update.
  const TimeSpan rest = controller->GetTimeRest();
  // The old keys are removed because the due moment kept by the controller decides the length; a
  // continued run would count from its own earlier start.
  gTimer = std::make_shared<GlobalTimer>(timerName, rest.Days(), rest.Hours(), rest.Minutes(), rest.Seconds(), true);
  gTimer->TickRestDaysHourMinSecEvent.Add(
      [this](int d, int h, int m, float s) { TickRestDaysHourMinSecHandler(d, h, m, s); });
  gTimer->TimePassedEvent.Add([this] { TimePassedHandler(); });
  isWork_ = true;
}

void RewardTimer::TickRestDaysHourMinSecHandler(int d, int h, int m, float s) {
  restDays_ = static_cast<float>(d);
  restHours_ = static_cast<float>(h);
  restMinutes_ = static_cast<float>(m);
  restSeconds_ = s;
}

void RewardTimer::TimePassedHandler() {
  isWork_ = false;
  // Raised before StartTimer, so that a handler which pays the reward can move the due moment
  // first and the new timer measures the new period.
  TimePassEvent.Raise();
  StartTimer();
}

}  // namespace Zelto
