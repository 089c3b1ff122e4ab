/*
 * Checks how the two stereo rigs lay out their cameras, limit edited values and turn the sky. The
 * layout check is written once as a template and run on StereoCamera and StereoCameraA, so both
 * have to give the same result. Cameras are attached after the rig component is added, and the
 * layout tests then call Initialize themselves. The sky test alone depends on game time, and steps
 * the engine to move it.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"
#include "shell/scene/SkyRotation.h"
#include "shell/stage/StereoCamera.h"
#include "shell/stage/StereoCameraA.h"

namespace {

// Builds a rig object with two child cameras and hands the cameras back through the pointer
// references. The rig lives in the engine's scene, so the caller needs an Engine before calling
// and must keep it while using the results.
template <class Rig>
Rig& MakeRig(Camera*& left, Camera*& right) {
  GameObject& rigObject = GameObject::Create("Rig");
  GameObject& leftObject = GameObject::Create("Left");
  GameObject& rightObject = GameObject::Create("Right");
  leftObject.transform().SetParent(&rigObject.transform(), false);
  rightObject.transform().SetParent(&rigObject.transform(), false);
  // The two cameras start at unlike positions on purpose, so the layout test can tell which values
  // are replaced and which are taken over.
  leftObject.transform().SetLocalPosition({3.0f, 1.5f, -10.0f});
  rightObject.transform().SetLocalPosition({7.0f, -2.0f, 4.0f});
  left = &leftObject.AddComponent<Camera>();
  right = &rightObject.AddComponent<Camera>();
  Rig& rig = rigObject.AddComponent<Rig>();
  rig.leftCamera = left;
  rig.rightCamera = right;
  return rig;
}

template <class Rig>
void ExpectSideBySideLayout() {
  Engine engine;
  Camera* left = nullptr;
  Camera* right = nullptr;
  Rig& rig = MakeRig<Rig>(left, right);
  // Values other than the defaults, so the recorded previous values can only match if Initialize
  // copied them from the rig.
  rig.separation = 0.08f;
  rig.convergence = 7.0f;
  rig.Initialize();
  for (Camera* camera : {left, right}) {
    EXPECT_FALSE(camera->orthographic);
    EXPECT_EQ(camera->aspect(), 2.0f);
    EXPECT_EQ(camera->rect.y, 0.0f);
    EXPECT_EQ(camera->rect.width, 0.5f);
    EXPECT_EQ(camera->rect.height, 1.0f);
  }
  EXPECT_EQ(left->rect.x, 0.0f);
  EXPECT_EQ(right->rect.x, 0.5f);
  // x becomes minus and plus the separation, replacing 3 and 7. Height and depth come from the
  // left camera: the right one started at -2 and 4 and ends at 1.5 and -10.
  EXPECT_EQ(left->transform().localPosition(), Vector3(-0.08f, 1.5f, -10.0f));
  EXPECT_EQ(right->transform().localPosition(), Vector3(0.08f, 1.5f, -10.0f));
  EXPECT_EQ(left->transform().localRotation(), right->transform().localRotation());
  EXPECT_EQ(rig.previousSeparation, 0.08f);
  EXPECT_EQ(rig.previousConvergence, 7.0f);
}

TEST(StereoRig, InitializeLaysTheCamerasOutSideBySideOnBothRigs) {
  ExpectSideBySideLayout<StereoCamera>();
  ExpectSideBySideLayout<StereoCameraA>();
}

TEST(StereoRig, EditsAreClampedAndResetRestoresTheDefaults) {
  struct Edit {
    float separation, convergence, clampedSeparation, clampedConvergence;
  };
  // Separation is held to 0.01 to 0.1 and convergence to 0.01 to 10. The rows go above, to zero,
  // below zero and within the range; the last must come through unchanged.
  const Edit edits[] = {
      {0.5f, 20.0f, 0.1f, 10.0f}, {0.0f, 0.0f, 0.01f, 0.01f}, {-1.0f, -3.0f, 0.01f, 0.01f}, {0.05f, 3.0f, 0.05f, 3.0f}};
  Engine engine;
  auto& rig = GameObject::Create("Rig").AddComponent<StereoCamera>();
  for (const Edit& edit : edits) {
    rig.separation = edit.separation;
    rig.convergence = edit.convergence;
    rig.OnValidate();
    EXPECT_EQ(rig.separation, edit.clampedSeparation);
    EXPECT_EQ(rig.convergence, edit.clampedConvergence);
  }
  // The last edit left 0.05 and 3, so the default values below can only come from Reset.
  rig.Reset();
  EXPECT_EQ(rig.separation, 0.067f);
  EXPECT_EQ(rig.convergence, 5.0f);
}

TEST(StereoRig, ALayoutWithoutCamerasDoesNothingButRecord) {
  Engine engine;
  auto& rig = GameObject::Create("Rig").AddComponent<StereoCamera>();
  // No camera is assigned, so this call must cope with both being absent and still store the
  // separation.
  rig.Initialize();
  EXPECT_EQ(rig.previousSeparation, StereoRig::DefaultSeparation);
}

TEST(StereoRig, TheSecondRigTurnsItsSkyWithGameTime) {
  Engine engine;
  GameObject& object = GameObject::Create("Rig");
  auto& rig = object.AddComponent<StereoCameraA>();
  auto& sky = GameObject::Create("Sky").AddComponent<SpriteRenderer>();
  rig.m_Sky = sky;
  rig.SkyboxSpeed = 4.0f;
  engine.Step(2.0);
  const float expected = Time::time() * 4.0f;
  // Guards against an empty pass: if the clock had not moved, an unturned sky would match an
  // expected angle of zero.
  ASSERT_GT(expected, 7.0f);
  ASSERT_NE(sky.sharedMaterial(), nullptr);
  // About 2 s at a speed of 4 gives a value near 8. The tolerance is one frame's turn, 4 / 60,
  // plus a little for rounding.
  EXPECT_NEAR(sky.sharedMaterial()->GetFloat(kSkyRotationParameter), expected, 4.0f / 60.0f + 1e-4f);
}

}  // namespace
