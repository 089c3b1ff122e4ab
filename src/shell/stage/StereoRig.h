#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Camera;

// A side-by-side stereo camera pair: the left camera draws the left half of the screen, the
// right one the right half, both 2 x separation apart on the rig's x axis and looking the same
// way (they are not turned towards each other).
class StereoRig : public Component {
public:
  static constexpr float DefaultSeparation = 0.067f;
  static constexpr float MinSeparation = 0.01f;
  static constexpr float MaxSeparation = 0.1f;
  static constexpr float DefaultConvergence = 5.0f;
  static constexpr float MinConvergence = 0.01f;
  static constexpr float MaxConvergence = 10.0f;

  Ref<Camera> leftCamera;
  Ref<Camera> rightCamera;
  float separation = DefaultSeparation;
  float convergence = DefaultConvergence;
  float previousSeparation = 0.0f;
  float previousConvergence = 0.0f;

  // Both cameras become perspective with aspect 2 and take their halves of the screen, then
  // ApplyLayout. A missing camera is left out.
  void Initialize();
  // Places the cameras at -separation and +separation on x, the right one at the left one's
  // height and depth, and records the values applied.
  void ApplyLayout();
  // The checks of an edit: separation within 0.01..0.1, convergence within 0.01..10.
  void OnValidate();
  // Back to separation 0.067 and convergence 5.
  void Reset();

protected:
  StereoRig() = default;
};
