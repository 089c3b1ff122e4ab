#include "shell/scene/LookAtCamera.h"

#include <cmath>

#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

void LookAtCamera::Start() {
  if (!lookAtCamera) lookAtCamera = Ref<Camera>(Camera::main());
  if (lookOnlyOnAwake) LookCam();
}

void LookAtCamera::Update() {
  if (!lookOnlyOnAwake) LookCam();
}

void LookAtCamera::LookCam() {
  const Camera* camera = lookAtCamera.get();
  if (camera == nullptr) return;
  const Vector3 towards = camera->transform().position() - transform().position();
  if (glm::length(towards) < 1e-6f) return;  // on the camera itself: no direction to face
  const Vector3 forward = glm::normalize(towards);
  // Straight above or below, "upright" is undefined: the world's forward serves as up instead.
  const Vector3 up = std::abs(forward.y) > 0.9999f ? Vector3(0.0f, 0.0f, 1.0f) : Vector3(0.0f, 1.0f, 0.0f);
  transform().SetRotation(glm::quatLookAtLH(forward, up));
}
