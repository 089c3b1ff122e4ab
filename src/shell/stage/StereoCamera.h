#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Camera;

// The side-by-side stereo camera rig of a slot scene. The spin cycle and the prize wheel mark
// the start and end of their action on it (SetMax, SetMin), the jackpot celebration its own
// (SetValueMax, SetValueMin); the rig itself does not change at those moments.
class StereoCamera final : public Component {
public:
  static constexpr float DefaultSeparation = 0.067f;
  static constexpr float MinSeparation = 0.01f;
  static constexpr float MaxSeparation = 0.1f;
  static constexpr float DefaultConvergence = 5.0f;
  static constexpr float MinConvergence = 0.01f;
  static constexpr float MaxConvergence = 10.0f;

  // The last one created.
  static StereoCamera* Get() { return m_Instance; }

  Ref<Camera> leftCamera;
  Ref<Camera> rightCamera;
  float separation = DefaultSeparation;
  float convergence = DefaultConvergence;
  float previousSeparation = 0.0f;
  float previousConvergence = 0.0f;

  // Hooks at the moments named above.
  void SetMax() {}
  void SetMin() {}
  void SetValueMax() {}
  void SetValueMin() {}

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  static StereoCamera* m_Instance;
};
