/*
 * Runs a prize wheel from the random draw to the reported result. StartSpin fixes the sector,
 * silences the button and hands RotateWheel a closing callback; RotateWheel chains wind-up, main
 * turn, settle and result as steps of the sequence tS, each starting when the one before calls its
 * next. Every rotation goes through Turn, which keeps the running angle. The presence of tS marks
 * a spin in progress, so it must be set and cleared together with the spin. The sector light
 * blinks in a sequence of its own, lightTS.
 */
#include "wheel/WheelController.h"

#include <algorithm>
#include <numbers>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Singleton.h"
#include "platform/log/Debug.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "slot_ui/sound/SlotSoundController.h"
#include "wheel/ArrowBeviour.h"
#include "wheel/LampsController.h"
#include "wheel/MiniGameInstantiator.h"
#include "wheel/PointerAnimation.h"
#include "wheel/PointerBehavior.h"
#include "wheel/Sector.h"
#include "wheel/SpinButton.h"

namespace ZeltoFW {

namespace {

constexpr float kArrowFirstDelay = 0.1f;
constexpr float kArrowAfterSpinDelay = 3.0f;
// Used both as the wait before a fade and as its length, so one fade takes 0.4 s and one blink, up
// and down, 0.8 s.
constexpr float kLightFade = 0.2f;

}  // namespace

WheelController* WheelController::m_Instance = nullptr;

Zelto::SlotSoundController* WheelController::SSound() { return Zelto::SlotSoundController::Instance(); }

void WheelController::Awake() { ClaimSingleton<SingletonPolicy::MostRecentWins>(m_Instance, this); }

void WheelController::OnDestroy() {
  // The spin is stopped first, while the components it touches can still be reached through their
  // handles.
  CancelSpin();
  ReleaseSingleton(m_Instance, this);
}

void WheelController::ReadSectors() {
  sectors.clear();
  for (Sector* sector : gameObject().GetComponentsInChildren<Sector>(true)) sectors.emplace_back(sector);
  sectorsCount = static_cast<std::int32_t>(sectors.size());
}

// With no sectors the draw stays at 0 and the random range is not asked for an empty span.
void WheelController::DrawRand() { rand = sectorsCount > 0 ? Random::Range(0, sectorsCount) : 0; }

void WheelController::Start() {
  ReadSectors();
  if (debug) Debug::Log(fmt::format("sectorsCount: {}", sectorsCount));
  // Eight sectors give 45 degrees, or about 0.785 radians, each. Without sectors both angles stay
  // 0, which avoids a division by zero.
  if (sectorsCount > 0) {
    sectorAngleDeg = 360.0f / static_cast<float>(sectorsCount);
    sectorAngleRad = sectorAngleDeg * std::numbers::pi_v<float> / 180.0f;
  }
  StopPointer();
  SetLamps(lampsFlashAtStart);
  DrawRand();
  if (ArrowBeviour* arrow = arrowBeviour.get()) arrow->Show(arrowBlinkCount, kArrowFirstDelay);
}

// A fresh draw each frame means the prize depends on the frame in which StartSpin is called.
void WheelController::Update() { DrawRand(); }

void WheelController::Validate() {
  inRotTime = std::clamp(inRotTime, 0.0f, 1.0f);
  inRotAngle = std::clamp(inRotAngle, 0.0f, 10.0f);
  mainRotTime = std::max(mainRotTime, 0.1f);
  outRotTime = std::clamp(outRotTime, 0.0f, 1.0f);
  outRotAngle = std::clamp(outRotAngle, 0.0f, 10.0f);
  spinStartDelay = std::max(spinStartDelay, 0.0f);
  spinSpeedMultiplier = std::max(spinSpeedMultiplier, 1);
  lightBlinkCount = std::max(lightBlinkCount, 0);
  if (simulate) {
    ReadSectors();
    // The inner max keeps the upper limit from becoming -1 when there are no sectors, as clamp
    // needs its low bound not above its high one.
    simPos = std::clamp(simPos, 0, std::max(sectorsCount - 1, 0));
  }
}

void WheelController::SetLamps(LampsFlash mode) {
  if (LampsController* lamps = lampsController.get()) lamps->lampFlash = mode;
}

void WheelController::StopPointer() {
  if (PointerAnimation* pointer = pointerAnimator.get()) pointer->Stop();
}

// The full angle is summed as a double and never wrapped, since RotateWheel computes its target
// from it.
void WheelController::Turn(double degrees) {
  reelAngle_ += degrees;
  if (GameObject* reel = Reel.get()) {
    // Only the angle modulo a turn reaches the transform, so long play keeps float precision.
    const double shown = std::fmod(reelAngle_, 360.0);
    reel->transform().SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(shown)});
  }
}

// Turns the reel by a relative angle over time and calls next at the end. Only a tween flagged
// main publishes its speed to angleSpeed and the pointer; the short wind-up and settle leave both
// alone.
void WheelController::TurnTween(float degrees, float time, EaseAnim ease, float delay, bool main,
                                TweenSequence::Next next) {
  Ref<WheelController> self(this);
  float previous = 0.0f;
  Tweens::Value(gameObject(), 0.0f, degrees, time)
      .SetEase(ease)
      .SetDelay(delay)
      .SetOnUpdate([self, previous, main](float value) mutable {
        WheelController* wheel = self.get();
        if (wheel == nullptr) return;
        // Each update turns by the change since the last, so the whole tween turns exactly `degrees`.
        const float step = value - previous;
        previous = value;
        wheel->Turn(step);
        if (main) {
          // This is degrees per update, not per second, so it varies with the frame time.
          wheel->angleSpeed = step;
          if (PointerAnimation* pointer = wheel->pointerAnimator.get()) pointer->speed = std::abs(step);
        }
      })
      .SetOnComplete(std::move(next));
}

float WheelController::GetAngleToNextSector(std::int32_t nextOrderPosition) const {
  // With eight sectors of 45 degrees, going from 6 to 1 takes 1 - 6 + 8 = 3 steps, or 135 degrees.
  // Going from 3 to 3 takes 8 steps, so the result is never zero while there are sectors.
  const std::int32_t steps =
      nextOrderPosition > currSector ? nextOrderPosition - currSector : nextOrderPosition - currSector + sectorsCount;
  return static_cast<float>(steps) * sectorAngleDeg;
}

void WheelController::RotateWheel(std::function<void()> rotCallBack) {
  // The limits are applied before any angle or time is read, and in test mode simPos is settled
  // before it is used below.
  Validate();
  SetLamps(lampsFlashDuringSpin);
  // Test mode overrides the sector that StartSpin took from the draw.
  if (simulate) nextSector = simPos;
  const float angle = GetAngleToNextSector(nextSector);
  if (debug) Debug::Log(fmt::format("next: {} ;angle: {}", nextSector, angle));

  Ref<WheelController> self(this);
  // The turn is aimed at this angle and lands on it exactly, whatever rounding the steps add up.
  const double target = reelAngle_ + angle + 360.0 * spinSpeedMultiplier;
  // From here on IsSpinning is true and StartSpin turns further calls away.
  tS.emplace();
  tS->Add([self](TweenSequence::Next next) {
    if (WheelController* wheel = self.get())
      wheel->TurnTween(-wheel->inRotAngle, wheel->inRotTime, EaseAnim::EaseLinear, wheel->spinStartDelay, false,
                       std::move(next));
  });
  tS->Add([self, angle](TweenSequence::Next next) {
    WheelController* wheel = self.get();
    // Returning without calling next ends the chain, so nothing after this step runs once the
    // wheel is gone.
    if (wheel == nullptr) return;
    if (PointerAnimation* pointer = wheel->pointerAnimator.get()) pointer->SetEnabled(true);
    // With angle 135, one extra turn and both small angles at 5, the main turn is 135 + 360 + 5 +
    // 5 = 505 degrees. Together with the wind-up and the settle that is -5 + 505 - 5 = 495,
    // exactly the angle plus the whole turn.
    const float turn = angle + static_cast<float>(wheel->spinSpeedMultiplier) * 360.0f;
    wheel->TurnTween(turn + wheel->outRotAngle + wheel->inRotAngle, wheel->mainRotTime, wheel->mainRotEase, 0.0f, true,
                     [self, next = std::move(next)] {
                       if (WheelController* w = self.get()) {
                         w->StopPointer();
                         w->SetLamps(w->lampsFlashEnd);
                       }
                       next();
                     });
  });
  tS->Add([self, target](TweenSequence::Next next) {
    WheelController* wheel = self.get();
    if (wheel == nullptr) return;
    wheel->TurnTween(-wheel->outRotAngle, wheel->outRotTime, EaseAnim::EaseLinear, 0.0f, false,
                     [self, target, next = std::move(next)] {
                       if (WheelController* w = self.get()) {
                         // Applies whatever tiny remainder is left between the summed steps and
                         // the target, so errors do not build up from spin to spin.
                         w->Turn(target - w->reelAngle_);
                         if (PointerAnimation* pointer = w->pointerAnimator.get()) pointer->ResetRotation();
                         // Has to come before CheckResult, which reads currSector to find the
                         // sector that was hit.
                         w->currSector = w->nextSector;
                         w->CheckResult();
                       }
                       next();
                     });
  });
  tS->Add([self, rotCallBack = std::move(rotCallBack)](TweenSequence::Next) {
    WheelController* wheel = self.get();
    if (wheel == nullptr) return;
    // The sequence is still set while these listeners run, so a StartSpin from one of them is
    // refused; only the callback below can start the next spin.
    wheel->resultEvent.Raise();
    // Cleared before the callback, so that a callback may start the next spin.
    wheel->tS.reset();
    if (rotCallBack) rotCallBack();
  });
  tS->Start();
}

// Plays the hit on the sector reached and logs it in debug mode. It reports no prize; that is read
// through GetWin.
void WheelController::CheckResult() {
  if (currSector < 0 || currSector >= sectorsCount) return;
  Sector* sector = sectors[static_cast<std::size_t>(currSector)].get();
  if (sector == nullptr) return;
  sector->PlayHit(transform().position());
  if (debug) Debug::Log(fmt::format("Coins: {} ;IsBigWin: {}", sector->Coins(), sector->BigWin()));
}

std::int32_t WheelController::GetWin(bool& isBigWin) const {
  // Cleared first, so each early return leaves the flag false.
  isBigWin = false;
  if (currSector < 0 || currSector >= static_cast<std::int32_t>(sectors.size())) return 0;
  const Sector* sector = sectors[static_cast<std::size_t>(currSector)].get();
  if (sector == nullptr) return 0;
  isBigWin = sector->BigWin();
  return sector->Coins();
}

// A call during a spin still cancels the arrow's tween but then returns, and its callback is
// dropped without being run.
void WheelController::StartSpin(CompleteCallBack completeCallBack) {
  if (ArrowBeviour* arrow = arrowBeviour.get()) arrow->CancelTween();
  if (tS) return;
  // Copied because Update goes on drawing into rand while the wheel turns.
  nextSector = rand;
  Debug::Log(fmt::format("rand: {}", nextSector));
  if (SpinButton* button = spinButton.get()) button->interactable = false;
  CancelLight();

  // Read once, so the hit sound at the end follows the setting as it was when the spin began,
  // while the volume is read again then.
  const bool soundOn = WheelSoundOn();
  if (AudioSource* source = audioSource.get()) {
    source->Stop();
    if (spinSound && soundOn) {
      source->SetVolume(WheelSoundVolume());
      source->clip = spinSound;
      source->loop = true;
      source->Play();
    }
  }

  Ref<WheelController> self(this);
  RotateWheel([self, soundOn, completeCallBack = std::move(completeCallBack)] {
    WheelController* wheel = self.get();
    if (wheel == nullptr) return;
    if (SpinButton* button = wheel->spinButton.get()) button->interactable = true;
    if (ArrowBeviour* arrow = wheel->arrowBeviour.get()) arrow->Show(wheel->arrowBlinkCount, kArrowAfterSpinDelay);
    // The light show is only started here; the result below does not wait for the blinking to
    // finish.
    wheel->SectorLightShow({});
    if (AudioSource* source = wheel->audioSource.get()) {
      source->Stop();
      source->loop = false;
      const bool inRange = wheel->currSector >= 0 && wheel->currSector < wheel->sectorsCount;
      const Sector* sector = inRange ? wheel->sectors[static_cast<std::size_t>(wheel->currSector)].get() : nullptr;
      if (sector != nullptr && sector->hitSound && soundOn) source->PlayOneShot(sector->hitSound, WheelSoundVolume());
    }
    bool isBigWin = false;
    const std::int32_t coins = wheel->GetWin(isBigWin);
    // Called last, when the button, arrow and sound have been put back. A callback that starts
    // another spin therefore has its own changes kept, and that spin cancels the light show just
    // begun.
    if (completeCallBack) completeCallBack(coins, isBigWin);
  });
  if (MiniGameInstantiator* instantiator = MiniGameInstantiator::Get()) instantiator->DeleteMiniGame();
}

void WheelController::CancelSpin() {
  CancelLight();
  if (tS) tS->Break();
  tS.reset();
  // Breaking the sequence stops later steps from following, while the tween of the current step
  // runs on this object and needs its own cancel.
  Tweens::Cancel(gameObject(), false);
  StopPointer();
}

void WheelController::SetLightAlpha(float alpha) {
  if (SpriteRenderer* light = sectorLight.get()) light->color.a = alpha;
}

void WheelController::CancelLight() {
  // The fades run on the light's own object, so cancelling the wheel's tweens would not reach
  // them.
  if (SpriteRenderer* light = sectorLight.get()) Tweens::Cancel(light->gameObject(), false);
  // A blink cut off halfway would otherwise leave the highlight partly visible.
  SetLightAlpha(0.0f);
  if (lightTS) lightTS->Break();
  lightTS.reset();
}

void WheelController::SectorLightShow(std::function<void()> completeCallBack) {
  SpriteRenderer* light = sectorLight.get();
  // A finished sequence stays in lightTS, so its presence alone does not mean that it is blinking.
  if (light == nullptr || (lightTS && lightTS->IsRunning())) {
    if (completeCallBack) completeCallBack();
    return;
  }
  Ref<WheelController> self(this);
  // Builds one step of the sequence, a single fade between two alpha values. Like the spin steps,
  // it ends the chain silently when the wheel or the light is gone.
  const auto fade = [self](float from, float to) {
    return [self, from, to](TweenSequence::Next next) {
      WheelController* wheel = self.get();
      SpriteRenderer* target = wheel != nullptr ? wheel->sectorLight.get() : nullptr;
      if (target == nullptr) return;
      Tweens::Value(target->gameObject(), from, to, kLightFade)
          .SetDelay(kLightFade)
          .SetEase(EaseAnim::EaseInOutSine)
          .SetOnUpdate([self](float alpha) {
            if (WheelController* w = self.get()) w->SetLightAlpha(alpha);
          })
          .SetOnComplete(std::move(next));
    };
  };
  lightTS.emplace();
  // Each blink is two steps; the default count of 4 gives 8 steps of 0.4 s, or 3.2 s in all.
  for (std::int32_t i = 0; i < lightBlinkCount; ++i) {
    lightTS->Add(fade(0.0f, 1.0f));
    lightTS->Add(fade(1.0f, 0.0f));
  }
  lightTS->Start(std::move(completeCallBack));
}

}  // namespace ZeltoFW
