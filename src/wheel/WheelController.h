#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/event/ChangeEvent.h"
#include "platform/tween/EaseAnim.h"
#include "platform/tween/TweenSequence.h"
#include "wheel/LampsFlash.h"

class AudioSource;
class GameObject;
class SpriteRenderer;

namespace Zelto {
class SlotSoundController;
}  // namespace Zelto

namespace ZeltoFW {

class ArrowBeviour;
class LampsController;
class PointerAnimation;
class Sector;
class SpinButton;

// The prize wheel. Its sectors are the Sector components below it, in child order, laid out in
// the direction it turns; sector 0 starts under the pointer. Every frame it draws a sector
// uniformly at random (prizes play no part), and a spin stops on the one drawn last: a wind-up
// backwards, the main turn forwards past the sector by the overshoot, and a settle back onto it,
// so the net rotation is exactly the angle to that sector plus whole turns.
//
// A spin's prize reaches only the callback given to StartSpin; a spin from the wheel's own
// button pays nothing. Destroying the wheel during a spin cancels it: its callback never runs.
class WheelController final : public Component {
public:
  using CompleteCallBack = std::function<void(std::int32_t coins, bool isBigWin)>;

  // The wheel made last.
  static WheelController* Get() { return m_Instance; }

  Ref<GameObject> Reel;
  Ref<PointerAnimation> pointerAnimator;
  Ref<LampsController> lampsController;
  Ref<SpinButton> spinButton;
  Ref<ArrowBeviour> arrowBeviour;
  Ref<SpriteRenderer> sectorLight;

  float inRotTime = 0.2f;    // 0..1
  float inRotAngle = 5.0f;   // 0..10
  float mainRotTime = 1.0f;  // at least 0.1
  EaseAnim mainRotEase = EaseAnim::EaseLinear;
  float outRotTime = 0.2f;               // 0..1
  float outRotAngle = 5.0f;              // 0..10
  float spinStartDelay = 0.0f;           // at least 0
  std::int32_t spinSpeedMultiplier = 1;  // at least 1
  LampsFlash lampsFlashAtStart = LampsFlash::Random;
  LampsFlash lampsFlashDuringSpin = LampsFlash::Sequence;
  LampsFlash lampsFlashEnd = LampsFlash::All;
  std::int32_t lightBlinkCount = 4;  // at least 0
  std::int32_t arrowBlinkCount = 2;
  AudioClipPtr spinSound;
  ChangeEvent<> resultEvent;
  bool simulate = false;
  std::int32_t simPos = 0;  // 0 .. sectors - 1
  bool debug = false;

  std::vector<Ref<Sector>> sectors;
  std::int32_t rand = 0;
  std::int32_t sectorsCount = 0;
  float angleSpeed = 0.0f;
  float sectorAngleRad = 0.0f;
  float sectorAngleDeg = 0.0f;
  std::int32_t currSector = 0;
  std::int32_t nextSector = 0;
  std::optional<TweenSequence> tS;
  std::optional<TweenSequence> lightTS;
  Ref<AudioSource> audioSource;

  // The slot scene's sound component; null when there is none.
  static Zelto::SlotSoundController* SSound();

  // Corrects the configuration to its limits; in test mode it also re-reads the sectors and
  // keeps simPos on one of them.
  void Validate();

  void StartSpin(CompleteCallBack completeCallBack);
  void StartSpin() { StartSpin(CompleteCallBack{}); }
  void RotateWheel(std::function<void()> rotCallBack);
  // The coins and big-win flag of the sector under the pointer; 0 and false without one.
  std::int32_t GetWin(bool& isBigWin) const;
  // Degrees forwards from the current sector to `nextOrderPosition`; the same sector is a full turn.
  float GetAngleToNextSector(std::int32_t nextOrderPosition) const;
  void CancelSpin();
  void CancelLight();
  // Blinks the highlight lightBlinkCount times, then runs the callback (at once without a
  // highlight or while it blinks already).
  void SectorLightShow(std::function<void()> completeCallBack);

  bool IsSpinning() const { return tS.has_value(); }
  // The wheel's turn since it was made, in degrees forwards.
  double ReelAngle() const { return reelAngle_; }

protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

private:
  void ReadSectors();
  void Turn(double degrees);
  void TurnTween(float degrees, float time, EaseAnim ease, float delay, bool main, TweenSequence::Next next);
  void StopPointer();
  void SetLamps(LampsFlash mode);
  void CheckResult();
  void SetLightAlpha(float alpha);
  void DrawRand();

  double reelAngle_ = 0.0;
  static WheelController* m_Instance;
};

}  // namespace ZeltoFW
