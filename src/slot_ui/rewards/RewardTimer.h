#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/event/ChangeEvent.h"

namespace Zelto {

class DailyRewardController;
class GlobalTimer;

// Counts down to the daily reward's due moment and raises TimePassEvent when it comes (the scene
// binds the reward's payment to it), then counts down the next period. The time left is kept in
// RestDays..RestSeconds for the read-outs bound in the scene.
//
// The first one created is Instance; a later one destroys its own object.
class RewardTimer final : public Component {
public:
  static RewardTimer* Instance() { return instance_; }

  std::string timerName = "dailyreward";
  Ref<DailyRewardController> rewardController;
  ChangeEvent<> TimePassEvent;

  float RestDays() const { return restDays_; }
  float RestHours() const { return restHours_; }
  float RestMinutes() const { return restMinutes_; }
  float RestSeconds() const { return restSeconds_; }
  bool IsWork() const { return isWork_; }
  const GlobalTimer* Timer() const { return gTimer.get(); }

  void StartTimer();
  void TickRestDaysHourMinSecHandler(int d, int h, int m, float s);
  void TimePassedHandler();

protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

private:
  static RewardTimer* instance_;

  // Shared, because the timer's own event starts the next one: the running timer is held until
  // its Update returns.
  std::shared_ptr<GlobalTimer> gTimer;
  float restDays_ = 0.0f;
  float restHours_ = 0.0f;
  float restMinutes_ = 0.0f;
  float restSeconds_ = 0.0f;
  bool isWork_ = false;
};

}  // namespace Zelto
