#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Camera;

// Turns its object to face a camera (its forward axis towards the camera, upright): once before
// its first frame when lookOnlyOnAwake, else every frame. Without a camera set it takes the main
// camera then.
class LookAtCamera final : public Component {
public:
  Ref<Camera> lookAtCamera;
  bool lookOnlyOnAwake = false;

  void LookCam();

protected:
  void Start() override;
  void Update() override;
};
