/*
 * Checks the button at the wheel's hub and the two helpers that lay labels and lamps out in a
 * circle. The button tests send simulated touches through a camera, or call OnClickEvent directly,
 * then count clicks and watch the sprite's colour. The layout test needs no frame: SetPostion
 * places the children at once, and their positions are compared with the expected angles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "WheelRig.h"
#include "platform/input/InputSimulator.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"

namespace {

struct Button : ::testing::Test {
  WheelEngine rig;
  Camera* camera = nullptr;
  GameObject& hub = GameObject::Create("WheelSpinButton");
  ZeltoFW::SpinButton& button = hub.AddComponent<ZeltoFW::SpinButton>();
  int clicks = 0;

  Button() {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    camera = &cameraObject.AddComponent<Camera>();
    hub.transform().SetPosition({1.0f, -1.0f, -3.0f});
    button.collider = hub.AddComponent<BoxCollider2D>();
    button.sprite = hub.AddComponent<SpriteRenderer>();
    button.clickEvent.Add([this] { ++clicks; });
    rig.engine.Frame();
  }
  // The point is turned into a pixel because touches arrive in screen space. The touch begins and
  // ends in separate frames, so there is a frame in which it has begun and not yet ended.
  void Touch(Vector3 world) {
    const Vector2 pixel = camera->WorldToScreenPoint(world)->pixel;
    InputSimulator::BeginTouch(1, pixel);
    rig.engine.Frame();
    InputSimulator::EndTouch(1, pixel);
    rig.engine.Frame();
  }
};

TEST_F(Button, ATouchThatBeginsOnItsColliderClicksItAndOneElsewhereDoesNot) {
  Touch({1.3f, -0.8f, 0.0f});
  EXPECT_EQ(clicks, 1);
  Touch({2.0f, -1.0f, 0.0f});
  EXPECT_EQ(clicks, 1);
  button.interactable = false;
  // The touch is on the button's centre, so a miss cannot explain the unchanged count.
  Touch({1.0f, -1.0f, 0.0f});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Button, AClickFlashesItGreyAndBackToWhite) {
  struct Case {
    float v, grey;
  };
  // The grey fits 0.8 + |v|: darkest in the middle of the range, white at both ends.
  for (const Case& c : {Case{-0.2f, 1.0f}, Case{-0.1f, 0.9f}, Case{0.0f, 0.8f}, Case{0.1f, 0.9f}, Case{0.2f, 1.0f}}) {
    EXPECT_FLOAT_EQ(ZeltoFW::SpinButton::FlashLevel(c.v), c.grey) << c.v;
  }
  button.OnClickEvent();
  float darkest = 1.0f;
  // Twenty frames are 0.4 s, enough for the flash to end; a frame may miss its exact middle, hence
  // the 0.03 tolerance below.
  for (int frame = 0; frame < 20; ++frame) {
    rig.engine.Frame();
    darkest = std::min(darkest, button.sprite->color.r);
  }
  EXPECT_NEAR(darkest, 0.8f, 0.03f);
  EXPECT_EQ(button.sprite->color.r, 1.0f);
  EXPECT_EQ(clicks, 1);
}

TEST(WheelLayout, LabelsSitOnTheSectorsMiddleLinesAndLampsBetweenThem) {
  WheelEngine rig;
  struct Case {
    bool lamps;
    int child;
    float degrees;
  };
  GameObject& labels = GameObject::Create("Sectors");
  GameObject& lamps = GameObject::Create("Lamps");
  for (int i = 0; i < 4; ++i) {
    WheelParts::Child(labels, "Label");
    WheelParts::Child(lamps, "Lamp");
  }
  auto& text = labels.AddComponent<ZeltoFW::SetTextPosition>();
  text.dist = 2.0f;
  text.SetPostion();
  auto& lights = lamps.AddComponent<ZeltoFW::LampsPositions>();
  lights.dist = 2.0f;
  lights.SetPostion();
  // With four children the step is 90 degrees clockwise: label i lies at 90 - 90 * i, so label 3
  // at -180, and lamp i half a step on at 45 - 90 * i.
  for (const Case& c : {Case{false, 0, 90}, Case{false, 1, 0}, Case{false, 3, -180}, Case{true, 0, 45},
                        Case{true, 1, -45}, Case{true, 2, -135}}) {
    const Transform& child = *(c.lamps ? lamps : labels).transform().GetChild(c.child);
    const float rad = c.degrees * 3.14159265f / 180.0f;
    EXPECT_NEAR(child.localPosition().x, 2.0f * std::cos(rad), 1e-4f) << c.lamps << c.child;
    EXPECT_NEAR(child.localPosition().y, 2.0f * std::sin(rad), 1e-4f) << c.lamps << c.child;
    // Cosine and sine are compared instead of angles, since -180 and 180 degrees are the same
    // direction.
    const Vector3 facing = child.localRotation() * Vector3(1.0f, 0.0f, 0.0f);
    EXPECT_NEAR(facing.x, std::cos(rad), 1e-4f) << c.lamps << c.child;
    EXPECT_NEAR(facing.y, std::sin(rad), 1e-4f) << c.lamps << c.child;
  }
}

}  // namespace
