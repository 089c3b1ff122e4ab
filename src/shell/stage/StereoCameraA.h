#pragma once

#include "platform/core/Ref.h"
#include "shell/stage/StereoRig.h"

class SpriteRenderer;

// A stereo rig that also turns its sky every frame (TurnSky at SkyboxSpeed).
class StereoCameraA final : public StereoRig {
public:
  float SkyboxSpeed = 5.0f;
  Ref<SpriteRenderer> m_Sky;

  // A hook of the scene content; the rig does nothing here.
  void LoadScene() {}

protected:
  void Update() override;
};
