/*
 * Sets up two half-screen cameras and spaces them evenly about the rig's origin. Changing the
 * fields moves nothing until ApplyLayout runs.
 */
#include "shell/stage/StereoRig.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace {

constexpr float kRigAspect = 2.0f;

void MakeHalfScreenCamera(Camera& camera, float x) {
  camera.orthographic = false;
  camera.rect = {x, 0.0f, 0.5f, 1.0f};
  camera.SetAspect(kRigAspect);
}

}  // namespace

void StereoRig::Initialize() {
  if (Camera* left = leftCamera.get()) MakeHalfScreenCamera(*left, 0.0f);
  if (Camera* right = rightCamera.get()) MakeHalfScreenCamera(*right, 0.5f);
  ApplyLayout();
}

void StereoRig::ApplyLayout() {
  Camera* left = leftCamera.get();
  Camera* right = rightCamera.get();
  if (left != nullptr) {
    Transform& t = left->transform();
    // A separation of 0.067 puts the cameras at -0.067 and 0.067, so 0.134 apart.
    t.SetLocalPosition({-separation, t.localPosition().y, t.localPosition().z});
  }
  if (right != nullptr) {
    Transform& t = right->transform();
    // The left camera is already placed, so its height and depth are final; without one the right
    // camera keeps its own.
    const Vector3 level = left != nullptr ? left->transform().localPosition() : t.localPosition();
    t.SetLocalPosition({separation, level.y, level.z});
  }
  previousSeparation = separation;
  previousConvergence = convergence;
}

// Limits the fields only: 0.5 becomes 0.1 for separation, and the cameras stay put.
void StereoRig::OnValidate() {
  separation = std::clamp(separation, MinSeparation, MaxSeparation);
  convergence = std::clamp(convergence, MinConvergence, MaxConvergence);
}

void StereoRig::Reset() {
  separation = DefaultSeparation;
  convergence = DefaultConvergence;
}
