/*
 * Checks where a popup's panel stands and how it gets there. The first test calls PanelCenterAt on
 * plain numbers, the next ones create windows and read the panel's canvas rectangle, and the
 * GuiFader tests step through move and scale animations. Coordinates start at the canvas's lower
 * left corner with y growing upwards, so every expected value follows from the 1920 x 1080 area
 * and the 400 x 200 panel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PopupRig.h"
#include "slot_ui/popups/WindowPlacement.h"

using namespace Zelto;

namespace {

// The canvas is 1920 x 1080; the rig's panel is 400 x 200.
constexpr Rect kArea{0.0f, 0.0f, 1920.0f, 1080.0f};
// Half the panel's size, which is the distance from its centre to its edges.
constexpr Vector2 kHalf{200.0f, 100.0f};

TEST(WindowPlacement, PanelCentreForEveryPosition) {
  struct Case {
    Position where;
    Vector2 centre;
  };
  // Out positions put the panel flush against the outside of an edge and In positions flush
  // against the inside. On the right that is 1920 + 200 = 2120 and 1920 - 200 = 1720.
  // CustomPosition gives back the point passed in.
  const std::vector<Case> cases = {
      {Position::LeftMiddleOut, {-200.0f, 540.0f}},   {Position::RightMiddleOut, {2120.0f, 540.0f}},
      {Position::MiddleBottomOut, {960.0f, -100.0f}}, {Position::MiddleTopOut, {960.0f, 1180.0f}},
      {Position::LeftMiddleIn, {200.0f, 540.0f}},     {Position::RightMiddleIn, {1720.0f, 540.0f}},
      {Position::MiddleBottomIn, {960.0f, 100.0f}},   {Position::MiddleTopIn, {960.0f, 980.0f}},
      {Position::CustomPosition, {300.0f, 400.0f}},   {Position::Center, {960.0f, 540.0f}},
  };
  for (const Case& c : cases) {
    const auto centre = PanelCenterAt(c.where, kArea, kHalf, {300.0f, 400.0f});
    ASSERT_TRUE(centre.has_value()) << static_cast<int>(c.where);
    EXPECT_EQ(*centre, c.centre) << static_cast<int>(c.where);
  }
  // AsIs names no point, so the result is an empty optional and not some default centre.
  EXPECT_FALSE(PanelCenterAt(Position::AsIs, kArea, kHalf, {}).has_value());
}

TEST(WindowPlacement, LeftMiddleOutStartsEntirelyLeftOfTheArea) {
  PopupRig rig;  // default options place the panel LeftMiddleOut
  PopUpsController* window = rig.gui->CreateWindow(PopupRig::kPlain, rig.gui->gameObject());
  ASSERT_NE(window, nullptr);
  const Rect panel = PopupRig::Panel(*window).canvasRect();
  // The centre lies at -200 and half the width is 200, so the right edge just touches x = 0.
  EXPECT_FLOAT_EQ(panel.xMax(), 0.0f);
  EXPECT_FLOAT_EQ(panel.center().y, 540.0f);
}

TEST(WindowPlacement, CreateWindowWithAPositionPlacesACustomPanelThere) {
  WindowOpions options;
  options.instantiatePosition = Position::CustomPosition;
  PopupRig rig(options);
  // The position has three components, but the check covers x and y alone.
  PopUpsController* window = rig.gui->CreateWindow(PopupRig::kPlain, rig.gui->gameObject(), {500.0f, 300.0f, 7.0f});
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(PopupRig::Panel(*window).canvasRect().center(), (Vector2{500.0f, 300.0f}));
}

TEST(GuiFader, MoveBringsThePanelToItsTargetAndOut) {
  WindowOpions options(MoveAnim{.toPosition = Position::Center, .time = 0.3f},
                       MoveAnim{.toPosition = Position::RightMiddleOut, .time = 0.3f});
  options.instantiatePosition = Position::MiddleTopOut;
  // This ease overshoots its target before settling, so the exact centre check after the opening
  // shows that the panel ends on the target itself.
  options.inEase = EaseAnim::EaseOutBack;
  PopupRig rig(options);
  // The window is destroyed once closed: read its panel's last place in the close action.
  float leftEdgeWhenClosed = 0.0f;
  PopUpsController* window = rig.gui->ShowPopUp(PopupRig::kPlain, nullptr, [&](PopUpsController& closed) {
    leftEdgeWhenClosed = PopupRig::Panel(closed).canvasRect().xMin();
  });
  RectTransform& panel = PopupRig::Panel(*window);
  // The start centre is at y = 1180; less half the height, the panel's bottom edge lies on the
  // canvas's top edge.
  EXPECT_FLOAT_EQ(panel.canvasRect().yMin(), 1080.0f);
  rig.engine.Step(0.35);
  EXPECT_TRUE(window->IsVisible());
  EXPECT_EQ(panel.canvasRect().center(), (Vector2{960.0f, 540.0f}));
  window->CloseWindow();
  // Just past the 0.3 s closing move, which ends with the centre at 2120 and so the left edge at
  // 1920.
  rig.engine.Step(0.32);
  EXPECT_FLOAT_EQ(leftEdgeWhenClosed, 1920.0f);
}

TEST(GuiFader, ScaleGrowsAlongTheChosenAxesKeepingTheEdge) {
  struct Case {
    ScaleType type;
    Vector3 halfway;  // panel scale halfway through (linear)
    float fixedTop;   // the top edge when it stays put, else NaN
  };
  // The centred panel's top edge is at 540 + 100 = 640. At half scale the panel is 100 high, so
  // for Top its centre has to rise to 590 to hold that edge. The centre types have no fixed top
  // edge to check.
  for (const Case& c : std::vector<Case>{{ScaleType::CenterXY, {0.5f, 0.5f, 1.0f}, NAN},
                                         {ScaleType::CenterX, {0.5f, 1.0f, 1.0f}, NAN},
                                         {ScaleType::Top, {1.0f, 0.5f, 1.0f}, 640.0f}}) {
    WindowOpions options(ScaleAnim{.scaleType = c.type, .time = 1.0f}, ScaleAnim{.scaleType = c.type, .time = 1.0f});
    options.instantiatePosition = Position::Center;
    PopupRig rig(options);
    PopUpsController* window = rig.gui->ShowPopUp(PopupRig::kPlain);
    RectTransform& panel = PopupRig::Panel(*window);
    rig.engine.Step(0.5);
    const Vector3 scale = panel.transform().localScale();
    // The linear scale takes 1 s, so a tolerance of 0.05 allows the animation to be up to 0.05 s
    // off the halfway point.
    EXPECT_NEAR(scale.x, c.halfway.x, 0.05f) << static_cast<int>(c.type);
    EXPECT_NEAR(scale.y, c.halfway.y, 0.05f) << static_cast<int>(c.type);
    if (!std::isnan(c.fixedTop)) {
      EXPECT_NEAR(panel.canvasRect().yMax(), c.fixedTop, 0.01f);
    }
    // At 1.1 s in total the animation is over, and the panel must be back at full size and at the
    // centre, with no shift left from holding an edge.
    rig.engine.Step(0.6);
    EXPECT_EQ(panel.transform().localScale(), (Vector3{1.0f}));
    EXPECT_EQ(panel.canvasRect().center(), (Vector2{960.0f, 540.0f})) << static_cast<int>(c.type);
  }
}

TEST(GuiFader, WithoutBackgroundOrPanelOpensAtOnce) {
  PopupRig rig;
  GameObject& object = GameObject::Create("Bare");
  auto& fader = object.AddComponent<GuiFader>();
  bool done = false;
  fader.ShowAnimation([&] { done = true; });
  // No time is stepped before this check, so the callback has to run inside ShowAnimation;
  // otherwise a window with nothing to animate would wait here.
  EXPECT_TRUE(done);
}

}  // namespace
