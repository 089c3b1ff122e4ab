/*
 * Creates the wheel from a template, grows it in with a tween, and later destroys it and restarts
 * the bonus wait. Create replaces the wheel held in miniGame_ and, with autoStart, schedules a
 * spin whose callback credits the wallet. DeleteMiniGame schedules a removal, and pendingResets_
 * counts those still waiting so that OnDestroy can restart the bonus wait in their place. The
 * delayed callbacks hold Refs and check them, since the objects may be gone by then.
 */
#include "wheel/MiniGameInstantiator.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Singleton.h"
#include "platform/core/Templates.h"
#include "platform/log/Debug.h"
#include "platform/settings/Settings.h"
#include "platform/time/DateTime.h"
#include "platform/tween/Tweens.h"
#include "shell/GameEnums.h"
#include "shell/GameManager.h"
#include "shell/stage/ClipPlayer.h"
#include "shell/stage/GameCanvas.h"
#include "shell/stage/StereoCamera.h"
#include "slot/wallet/SlotPlayer.h"
#include "wheel/WheelController.h"

namespace ZeltoFW {

namespace {

constexpr Vector3 kWheelPosition{0.0f, -0.1f, -3.0f};

void PlayCanvasClip(const char* clip) {
  if (GameCanvas* canvas = GameCanvas::Get(); canvas != nullptr && canvas->m_Animation) canvas->m_Animation->Play(clip);
}

}  // namespace

MiniGameInstantiator* MiniGameInstantiator::m_Instance = nullptr;

int AddPrize(int balance, int prize) {
  // Summed in 64 bits, as an int sum could overflow before the clamp: 2147483647 + 1 stays
  // 2147483647, and 5 + (-10) gives 0.
  const std::int64_t sum = std::int64_t{balance} + std::int64_t{prize};
  return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

void MiniGameInstantiator::Awake() { ClaimSingleton<SingletonPolicy::FirstWinsKeepNewcomer>(m_Instance, this); }

void MiniGameInstantiator::OnDestroy() {
  // Leaving the screen before a pending removal would keep the free bonus marked taken, and with
  // it the bonus clock standing still for good: the new wait starts now instead.
  if (pendingResets_ > 0) ResetBonusTime();
  pendingResets_ = 0;
  ReleaseSingleton(m_Instance, this);
}

WheelController* MiniGameInstantiator::MiniGame() const {
  GameObject* wheel = miniGame_.get();
  return wheel != nullptr ? wheel->GetComponent<WheelController>() : nullptr;
}

void MiniGameInstantiator::Create(bool autoStart) {
  // Checked before the old wheel is destroyed, so an unusable path leaves the shown wheel in
  // place. An empty path returns without an error message.
  if (fortuneWheelPrefab.empty() || !Templates::Has(fortuneWheelPrefab)) {
    if (!fortuneWheelPrefab.empty())
      Debug::LogError("MiniGameInstantiator: no wheel template '" + fortuneWheelPrefab + "'");
    return;
  }
  if (GameObject* old = miniGame_.get()) Destroy(*old);
  GameObject* wheel = Templates::Instantiate(fortuneWheelPrefab);
  if (wheel == nullptr) return;
  miniGame_ = Ref<GameObject>(wheel);
  wheel->transform().SetPosition(kWheelPosition);
  wheel->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
  Tweens::Scale(*wheel, {kScale, kScale, kScale}, kGrowTime).SetEase(ease);
  PlayCanvasClip("GameCanvasAnimation1");
  if (StereoCamera* rig = StereoCamera::Get()) rig->SetMax();
  if (!autoStart) return;
  // The callback keeps this very wheel instead of reading miniGame_ later, so a wheel that
  // replaces it within the delay is not spun by the older call.
  Ref<GameObject> shown = miniGame_;
  Invoke(
      [shown] {
        GameObject* object = shown.get();
        WheelController* controller = object != nullptr ? object->GetComponent<WheelController>() : nullptr;
        if (controller == nullptr) return;
        controller->StartSpin([](std::int32_t coins, bool) {
          if (Zelto::SlotPlayer* wallet = Zelto::SlotPlayer::Instance()) {
            wallet->SetCoinsCount(AddPrize(wallet->Coins(), coins));
          }
        });
      },
      kAutoStartDelay);
}

void MiniGameInstantiator::DeleteMiniGame() {
  Ref<MiniGameInstantiator> self(this);
  Ref<GameObject> wheel = miniGame_;
  ++pendingResets_;
  Invoke(
      [self, wheel] {
        MiniGameInstantiator* instantiator = self.get();
        if (instantiator == nullptr) return;
        --instantiator->pendingResets_;
        // Does nothing if another wheel has taken over by now; the bonus wait starts over either
        // way.
        instantiator->Remove(wheel);
        instantiator->ResetBonusTime();
      },
      kRemoveDelay);
}

void MiniGameInstantiator::DeleteBonusGame() { Remove(miniGame_); }

// Only the wheel the removal was scheduled for goes: a wheel shown since then (a pay-table win
// while the last one was still up) finishes its own spin and pays.
void MiniGameInstantiator::Remove(const Ref<GameObject>& wheel) {
  // The empty case is turned away first: a null `wheel` would match an empty miniGame_ and reach
  // the dereference below.
  if (!wheel || wheel.get() != miniGame_.get()) return;
  PlayCanvasClip("GameCanvasAnimation2");
  if (StereoCamera* rig = StereoCamera::Get()) rig->SetMin();
  Destroy(*miniGame_, kDestroyDelay);
  // Dropped at once although the object lasts for kDestroyDelay more, so MiniGame() reports no
  // wheel during the exit and a second removal does nothing. DeleteBonusGame passes miniGame_
  // itself, so `wheel` may be empty from here on.
  miniGame_ = {};
}

void MiniGameInstantiator::ResetBonusTime() {
  if (GameManager* manager = GameManager::Get()) {
    manager->ResetBonusTime();
    return;
  }
  // With no manager present, the current time is stored directly, in the format GameManager
  // defines.
  Settings::SetString(std::string(EnumName(EKeyType::TimeOffset)), DateTime::Now().ToString(GameManager::kTimeFormat));
}

}  // namespace ZeltoFW
