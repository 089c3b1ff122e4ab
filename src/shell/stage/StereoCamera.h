#pragma once

#include "shell/stage/StereoRig.h"

// The stereo camera rig of a slot scene. The spin cycle and the prize wheel mark the start and
// end of their action on it (SetMax, SetMin), the jackpot celebration its own (SetValueMax,
// SetValueMin); the rig itself does not change at those moments.
class StereoCamera final : public StereoRig {
public:
  // The last one created.
  static StereoCamera* Get() { return m_Instance; }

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
