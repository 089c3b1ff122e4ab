#pragma once

#include "platform/core/Component.h"
#include "platform/event/ChangeEvent.h"

namespace ZeltoFW {

// The pointer's flap animation. Its clip time runs at `speed` per frame (the wheel sets it to
// the degrees it turned in the last step), so the flap bends once per `tickDegrees` of wheel
// travel and snaps back at each tick moment, where `tick` is raised. It runs only while enabled.
class PointerAnimation final : public Component {
public:
  float speed = 0.0f;
  float tickDegrees = 45.0f;   // travel between two pegs of the rim
  float swingDegrees = 18.0f;  // how far a peg bends the flap

  ChangeEvent<> tick;

  // Disabled, speed 0, flap at rest.
  void Stop();
  // The flap at rest (rotation zero); the clip starts over.
  void ResetRotation();

protected:
  void Update() override;

private:
  float phase_ = 0.0f;  // clip time within one tick, in degrees of wheel travel
};

}  // namespace ZeltoFW
