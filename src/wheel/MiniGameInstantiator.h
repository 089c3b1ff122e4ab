#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/tween/EaseAnim.h"

class GameObject;

namespace ZeltoFW {

class WheelController;

// Shows the prize wheel over the slot screen and takes it away again. A shown wheel is removed
// 3.5 s after its spin starts, and the free-bonus wait starts over at that moment.
class MiniGameInstantiator final : public Component {
public:
  // The first one made.
  static MiniGameInstantiator* Get() { return m_Instance; }

  std::string fortuneWheelPrefab;  // the wheel's template path
  EaseAnim ease = EaseAnim::EaseOutBack;

  // The wheel shown now, or null.
  WheelController* MiniGame() const;

  // Shows a fresh wheel (a wheel still shown goes). With autoStart it spins by itself half a
  // second later and its prize is added to the wallet.
  void Create(bool autoStart);
  // DeleteBonusGame and ResetBonusTime, 3.5 s from now, for the wheel shown now.
  void DeleteMiniGame();
  void DeleteBonusGame();
  void ResetBonusTime();

  static constexpr float kRemoveDelay = 3.5f;
  static constexpr float kAutoStartDelay = 0.5f;
  static constexpr float kGrowTime = 0.25f;
  static constexpr float kScale = 0.8f;
  static constexpr float kDestroyDelay = 0.3f;

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  void Remove(const Ref<GameObject>& wheel);

  Ref<GameObject> miniGame_;
  int pendingResets_ = 0;
  static MiniGameInstantiator* m_Instance;
};

// The prize the wheel's callback credits: coins added to the wallet's, held at the largest
// balance rather than wrapping round.
int AddPrize(int balance, int prize);

}  // namespace ZeltoFW
