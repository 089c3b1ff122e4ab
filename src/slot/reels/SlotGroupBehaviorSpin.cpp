#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/random/Random.h"
#include "platform/tween/Tweens.h"
#include "slot/config/MachineLimits.h"
#include "slot/reels/SlotGroupBehavior.h"

// The three-phase spin of a reel and its cancellation.
namespace Zelto {

TweenHandle SlotGroupBehavior::TurnTween(float to, float time, EaseAnim ease, float delay, bool relabel,
                                         Callback onComplete) {
  Ref<SlotGroupBehavior> self(this);
  float previous = 0.0f;
  return Tweens::Value(gameObject(), 0.0f, to, time)
      .SetEase(ease)
      .SetDelay(delay)
      .SetOnUpdate([self, previous, relabel](float value) mutable {
        SlotGroupBehavior* reel = self.get();
        if (reel == nullptr) return;
        // Each step turns by the change since the last, so the whole tween turns exactly `to`.
        const double change = static_cast<double>(value) - static_cast<double>(previous);
        previous = value;
        reel->spinTurnRemaining_ -= change;
        if (relabel) {
          reel->TurnAndRelabel(change);
        } else {
          reel->Turn(change);
        }
      })
      .SetOnComplete(std::move(onComplete))
      .id();
}

// ChangeIcon relabels one tile per call. A turn of at most half a tile brings at most one tile
// past the turned-away line, so relabelling after every such part keeps up with a turn of any
// size: a long frame (up to a third of a second) in the fast middle of an eased main phase
// turns the drum by dozens of tiles, and with one relabel per frame the tiles would come round
// into the window still showing the symbols of the turn before. Splitting the turn keeps the
// work proportional to the tiles that pass, not to the frames, and allocates nothing.
//
// A turn of whole drum revolutions brings the drum back where it was; downwards, once the tile
// next to be relabelled is the next to pass the turned-away line, every tile passes it once per
// revolution and takes the strip symbol a whole drum further on. Until then tiles pass without
// being relabelled: a drum just built, or turned upwards without relabelling, has its next tile
// up to a revolution short of the line. So the first revolution of a long turn goes in parts,
// which brings that tile to the line; the whole revolutions after it are applied at once
// (AdvanceLabels), and a frame never splits into more parts than two revolutions have, however
// far a main phase of many strips turns in it. Whole revolutions upwards (only an easing that
// overshoots backwards turns that way) leave the labels as they are.
void SlotGroupBehavior::TurnAndRelabel(double degrees) {
  if (!std::isfinite(degrees)) return;
  if (degrees <= -720.0 && tileCount > 0) {
    TurnInParts(-360.0);
    const double revolutions = std::trunc((degrees + 360.0) / 360.0);
    AdvanceLabels(static_cast<std::int64_t>(-revolutions) * tileCount);
    degrees += 360.0 - revolutions * 360.0;
  } else if (degrees >= 360.0) {
    degrees = std::fmod(degrees, 360.0);
  }
  TurnInParts(degrees);
}

void SlotGroupBehavior::TurnInParts(double degrees) {
  const double part = static_cast<double>(anglePerTileDeg) / 2.0;
  const int parts = part > 0 ? std::max(1, static_cast<int>(std::ceil(std::abs(degrees) / part))) : 1;
  const double each = degrees / parts;
  for (int i = 0; i < parts; ++i) {
    Turn(each);
    ChangeIcon();
  }
}

void SlotGroupBehavior::NextRotateCylinderEase(EaseAnim mainRotType, EaseAnim inRotType, EaseAnim outRotType,
                                               float mainRotTime, float mainRotateTimeRandomize, float inRotTime,
                                               float outRotTime, float inRotAngle, float outRotAngle,
                                               std::int32_t nextOrderPosition, Callback rotCallBack, float timeShare) {
  nextOrderPosition_ = simulate ? simPos : nextOrderPosition;
  const float share = std::isfinite(timeShare) ? std::clamp(timeShare, 0.0f, 1.0f) : 1.0f;

  spinStartDelay = std::clamp(spinStartDelay, 0.0f, MachineLimits::kPhaseSeconds);
  const float spread = std::clamp(static_cast<float>(spinStartRandomize) / 100.0f, 0.0f, 0.2f);
  const float startDelay = Random::Range(spinStartDelay * (1.0f - spread), spinStartDelay * (1.0f + spread)) * share;

  inRotTime = std::clamp(inRotTime, 0.0f, 1.0f) * share;
  outRotTime = std::clamp(outRotTime, 0.0f, 1.0f) * share;
  inRotAngle = std::clamp(inRotAngle, 0.0f, 10.0f);
  outRotAngle = std::clamp(outRotAngle, 0.0f, 10.0f);

  // A spin started over a running one takes its place: the sequence of the one replaced runs on,
  // but its end no longer finishes anything.
  const std::uint32_t spin = ++spinNumber_;
  spinning_ = true;
  spinDone_ = std::move(rotCallBack);
  spinTurnKnown_ = nextOrderPosition_ != -1;
  spinTurnRemaining_ = spinTurnKnown_ ? -static_cast<double>(SpinTravel()) : 0.0;

  Ref<SlotGroupBehavior> self(this);
  tS.emplace();
  tS->Add([self, inRotAngle, inRotTime, inRotType, startDelay](TweenSequence::Next step) {
    if (SlotGroupBehavior* reel = self.get())
      reel->TurnTween(inRotAngle, inRotTime, inRotType, startDelay, false, step);
  });
  if (nextOrderPosition_ == -1) {
    tS->Add([self, mainRotTime, share](TweenSequence::Next step) {
      if (SlotGroupBehavior* reel = self.get()) reel->RecurRotation(mainRotTime * share, step);
    });
  }
  tS->Add([self, mainRotType, mainRotTime, mainRotateTimeRandomize, inRotAngle, outRotAngle,
           share](TweenSequence::Next step) {
    if (SlotGroupBehavior* reel = self.get()) {
      reel->RunMainPhase(mainRotType, mainRotTime, mainRotateTimeRandomize, inRotAngle, outRotAngle, share, step);
    }
  });
  tS->Add([self, outRotAngle, outRotTime, outRotType](TweenSequence::Next step) {
    if (SlotGroupBehavior* reel = self.get()) reel->TurnTween(outRotAngle, outRotTime, outRotType, 0.0f, false, step);
  });
  tS->Add([self, spin](TweenSequence::Next) {
    SlotGroupBehavior* reel = self.get();
    if (reel != nullptr && reel->spinNumber_ == spin) reel->FinishSpin();
  });
  tS->Start();
}

float SlotGroupBehavior::SpinTravel() {
  spinSpeedMultiplier = std::clamp(spinSpeedMultiplier, 0, MachineLimits::kSpinSpeedMultiplier);
  const float strip = anglePerTileDeg * static_cast<float>(symbOrder.size());
  return GetAngleToNextSymb(nextOrderPosition_) + strip * static_cast<float>(spinSpeedMultiplier);
}

void SlotGroupBehavior::RunMainPhase(EaseAnim mainRotType, float mainRotTime, float spread, float inRotAngle,
                                     float outRotAngle, float timeShare, Callback onDone) {
  addRotateTime = std::clamp(addRotateTime, 0.0f, MachineLimits::kPhaseSeconds);
  const float f = std::clamp(spread, 0.0f, 0.2f);
  const float duration =
      (addRotateTime + Random::Range((1.0f - f) * mainRotTime, (1.0f + f) * mainRotTime)) * timeShare;
  const float travel = SpinTravel();
  // The wind-up has turned the drum up by inRotAngle; a target given late is known only now.
  spinTurnRemaining_ = -(static_cast<double>(travel) + static_cast<double>(inRotAngle));
  spinTurnKnown_ = true;
  TurnTween(-(travel + outRotAngle + inRotAngle), duration, mainRotType, 0.0f, true, std::move(onDone));
}

void SlotGroupBehavior::FinishSpin() {
  currOrderPosition = nextOrderPosition_;
  spinning_ = false;
  spinTurnKnown_ = false;
  spinTurnRemaining_ = 0;
  // Moved out first: the completion may start the next spin of this reel.
  Callback done = std::move(spinDone_);
  spinDone_ = {};
  if (done) done();
}

bool SlotGroupBehavior::QuickStop() {
  if (!spinning_ || !spinTurnKnown_) return false;
  Tweens::Cancel(gameObject(), false);
  if (tS) tS->Break();
  // Downwards the tiles pass the turned-away line and take their strip symbols as in the main
  // phase; the short way back up of a settle-back relabels nothing, as the settle-back does not.
  if (spinTurnRemaining_ < 0) {
    TurnAndRelabel(spinTurnRemaining_);
  } else {
    Turn(spinTurnRemaining_);
  }
  FinishSpin();
  return true;
}

void SlotGroupBehavior::RecurRotation(float rotTime, Callback completeCallBack) {
  Ref<SlotGroupBehavior> self(this);
  const float strip = anglePerTileDeg * static_cast<float>(symbOrder.size());
  TurnTween(-strip, rotTime, EaseAnim::EaseLinear, 0.0f, true, [self, rotTime, completeCallBack]() {
    SlotGroupBehavior* reel = self.get();
    if (reel == nullptr) return;
    if (reel->nextOrderPosition_ == -1) {
      reel->RecurRotation(rotTime, completeCallBack);
    } else if (completeCallBack) {
      completeCallBack();
    }
  });
}

void SlotGroupBehavior::SetNextOrder(std::int32_t r) {
  if (nextOrderPosition_ == -1) nextOrderPosition_ = r;
}

void SlotGroupBehavior::CancelRotation() {
  Tweens::Cancel(gameObject(), false);
  if (tS) tS->Break();
  spinning_ = false;
  spinDone_ = {};
}

void SlotGroupBehavior::OnDisable() { CancelRotation(); }

void SlotGroupBehavior::OnDestroy() { CancelRotation(); }

}  // namespace Zelto
