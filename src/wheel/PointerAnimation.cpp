#include "wheel/PointerAnimation.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace ZeltoFW {

void PointerAnimation::Update() {
  if (!std::isfinite(speed) || tickDegrees <= 0.0f) return;
  phase_ += std::abs(speed);
  // A long frame may pass several pegs; each is a tick of its own.
  while (phase_ >= tickDegrees) {
    phase_ -= tickDegrees;
    tick.Raise();
  }
  transform().SetLocalEulerAngles({0.0f, 0.0f, -swingDegrees * phase_ / tickDegrees});
}

void PointerAnimation::Stop() {
  SetEnabled(false);
  speed = 0.0f;
  ResetRotation();
}

void PointerAnimation::ResetRotation() {
  phase_ = 0.0f;
  transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

}  // namespace ZeltoFW
