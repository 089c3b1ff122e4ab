/*
 * Checks how simulated mouse and touch input finds its target and which events the target gets. A
 * test lays out widgets or colliders, queues input in canvas coordinates converted by Screen, and
 * runs a frame so that the event system handles it. Results are read from click counters, from a
 * log of event names or from a button's state and colour. Input queued before one frame is handled
 * in order within that frame, while tests that need to see a state in between run a frame after
 * each input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderLayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

namespace {

// Counts the clicks of a button.
struct ClickCount {
  int count = 0;
  explicit ClickCount(Button& button) {
    // The button keeps a callback that points at this counter, so the counter must not be moved
    // and must outlive any click on the button.
    button.onClick.Add([this] { ++count; });
  }
};

// Records every pointer event it receives, by name.
class PointerLog : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
  std::vector<std::string> events;
  void OnPointerDown(const PointerEventData&) override { events.push_back("down"); }
  void OnPointerUp(const PointerEventData&) override { events.push_back("up"); }
  void OnPointerClick(const PointerEventData&) override { events.push_back("click"); }
  void OnPointerEnter(const PointerEventData&) override { events.push_back("enter"); }
  void OnPointerExit(const PointerEventData&) override { events.push_back("exit"); }
  void OnBeginDrag(const PointerEventData&) override { events.push_back("begin-drag"); }
  void OnDrag(const PointerEventData&) override { events.push_back("drag"); }
  void OnEndDrag(const PointerEventData&) override { events.push_back("end-drag"); }
};

using Events = std::vector<std::string>;

struct EventSystemTest : UiFixture {};

TEST_F(EventSystemTest, AClickReachesOnlyTheTopmostElementUnderThePointer) {
  Button& below = Widget<Button>("Below", {0, 0});
  Button& above = Widget<Button>("Above", {100, 0});  // later sibling: drawn on top
  ClickCount belowClicks(below), aboveClicks(above);

  Click({50, 0});  // where both overlap
  EXPECT_EQ(aboveClicks.count, 1);
  EXPECT_EQ(belowClicks.count, 0);

  Click({-80, 0});  // only the lower one there
  EXPECT_EQ(belowClicks.count, 1);
  EXPECT_EQ(aboveClicks.count, 1);
}

TEST_F(EventSystemTest, ALaterCanvasSortingOrderLiesOnTop) {
  GameObject& overlay = GameObject::Create("Overlay");
  overlay.AddComponent<Canvas>().sortingOrder = 5;
  overlay.AddComponent<RectTransform>().SetAnchorsStretch();
  Button& top = Widget<Button>("Top", {0, 0}, {200, 80}, &overlay);
  Button& under = Widget<Button>("Under", {0, 0});  // created later, but on the lower canvas
  ClickCount topClicks(top), underClicks(under);
  Click({0, 0});
  EXPECT_EQ(topClicks.count, 1);
  EXPECT_EQ(underClicks.count, 0);
}

TEST_F(EventSystemTest, ANonInteractableButtonGetsNoClickAndShowsItsDisabledLook) {
  Button& behind = Widget<Button>("Behind", {0, 0});
  Button& button = Widget<Button>("Disabled", {0, 0});
  button.SetBaseColor({1.0f, 0.5f, 0.0f, 1.0f});
  button.SetInteractable(false);
  ClickCount clicks(button), behindClicks(behind);

  Click({0, 0});
  EXPECT_EQ(clicks.count, 0);
  EXPECT_EQ(behindClicks.count, 0);  // it still covers what lies behind it
  EXPECT_EQ(button.currentSelectionState(), SelectionState::Disabled);
  // The disabled look multiplies the base colour: red 1.0 * 0.78 = 0.78, green 0.5 * 0.78 = 0.39,
  // and alpha 1.0 * 0.5 = 0.5.
  const Color& c = button.targetGraphic->color;
  EXPECT_FLOAT_EQ(c.r, 0.78f);
  EXPECT_FLOAT_EQ(c.g, 0.39f);
  EXPECT_FLOAT_EQ(c.a, 0.5f);

  button.SetInteractable(true);  // the pointer still rests on it: highlighted
  // The highlight is again applied to the base red of 1.0. Tinting the already disabled colour
  // would give about 0.75 instead.
  EXPECT_FLOAT_EQ(button.targetGraphic->color.r, 0.96f);
  EXPECT_FLOAT_EQ(button.targetGraphic->color.a, 1.0f);
}

TEST_F(EventSystemTest, SpriteSwapShowsTheDisabledSprite) {
  Button& button = Widget<Button>("Swap", {0, 0});
  const Sprite normal = Sprite::Create(Pixels(4, 4));
  const Sprite disabled = Sprite::Create(Pixels(4, 4));
  button.transition = SelectableTransition::SpriteSwap;
  // Remembered as the normal look, which is what the button must go back to once it is
  // interactable again.
  button.SetBaseSprite(normal);
  button.spriteState.disabledSprite = disabled;
  button.SetInteractable(false);
  EXPECT_EQ(button.gameObject().GetComponent<Image>()->sprite, disabled);
  button.SetInteractable(true);
  EXPECT_EQ(button.gameObject().GetComponent<Image>()->sprite, normal);
}

TEST_F(EventSystemTest, LeavingDuringAPressEndsItWithoutAClick) {
  Button& button = Widget<Button>("Button", {0, 0});
  ClickCount clicks(button);
  InputSimulator::MoveMouse(Screen({0, 0}));
  engine.Frame();
  InputSimulator::PressMouse(Screen({0, 0}));
  // A frame of its own, so that the pressed state can be seen before the pointer leaves.
  engine.Frame();
  EXPECT_EQ(button.currentSelectionState(), SelectionState::Pressed);

  // Moves away with the mouse button still held. Leaving ends the press for good, which is why the
  // release back over the widget at the end gives no click.
  InputSimulator::MoveMouse(Screen({500, 0}));
  engine.Frame();
  EXPECT_FALSE(button.isPointerDown());
  EXPECT_NE(button.currentSelectionState(), SelectionState::Pressed);

  InputSimulator::MoveMouse(Screen({0, 0}));  // coming back does not revive the press
  engine.Frame();
  EXPECT_EQ(button.currentSelectionState(), SelectionState::Highlighted);
  InputSimulator::ReleaseMouse(Screen({0, 0}));
  engine.Frame();
  EXPECT_EQ(clicks.count, 0);
}

TEST_F(EventSystemTest, PressAndReleaseWithinOneFrameStillClick) {
  Button& button = Widget<Button>("Button", {0, 0});
  ClickCount clicks(button);
  // Both changes are queued before a single frame. Looking only at the button's position at the
  // end of the frame would miss the press altogether.
  InputSimulator::PressMouse(Screen({0, 0}));
  InputSimulator::ReleaseMouse(Screen({0, 0}));
  engine.Frame();
  EXPECT_EQ(clicks.count, 1);
}

// One row of the table below: the settings of a canvas group, and who should get a single click at
// the centre, the button inside the group or the one behind it.
struct GroupCase {
  const char* name;
  float alpha;
  bool interactable;
  bool blocksRaycasts;
  bool childClicks;
  bool behindClicks;
};

TEST_F(EventSystemTest, CanvasGroupsDecideWhetherTheirChildrenAndWhatIsBehindGetClicks) {
  // A visible group that is not interactable swallows the click, so neither button gets it. Fading
  // to zero lets the click through only when the group is also not interactable. With
  // blocksRaycasts off the pointer passes even though the group is visible and interactive.
  const GroupCase cases[] = {
      {"visible and interactive", 1.0f, true, true, true, false},
      {"faded out and not interactable", 0.0f, false, true, false, true},
      {"visible but not interactable", 1.0f, false, true, false, false},
      {"transparent to the pointer", 1.0f, true, false, false, true},
      {"faded out but interactable", 0.0f, true, true, true, false},
  };
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(c.name);
    Button& behind = Widget<Button>("Behind", {0, 0}, {600, 600});
    GameObject& panel = Element("Panel", {0, 0}, {400, 400});
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    group.alpha = c.alpha;
    group.interactable = c.interactable;
    group.blocksRaycasts = c.blocksRaycasts;
    GameObject& inner = Element("Inner", {0, 0}, {400, 400}, &panel);  // deeper nesting still counts
    Button& child = Widget<Button>("Child", {0, 0}, {200, 80}, &inner);
    ClickCount childClicks(child), behindClicks(behind);

    Click({0, 0});
    EXPECT_EQ(childClicks.count, c.childClicks ? 1 : 0);
    EXPECT_EQ(behindClicks.count, c.behindClicks ? 1 : 0);
    // The disabled look of the child follows the group's interactable flag alone; neither fading
    // nor blocksRaycasts changes it.
    EXPECT_EQ(child.currentSelectionState() == SelectionState::Disabled, !c.interactable);

    // Removes this row's widgets at once, since they would otherwise still be there to catch the
    // click of the next row. The button behind is not part of the panel and has to go separately.
    DestroyImmediate(panel);
    DestroyImmediate(behind.gameObject());
  }
}

TEST_F(EventSystemTest, ALabelPassesItsPointerEventsToTheButtonAbove) {
  Button& button = Widget<Button>("Button", {0, 0});
  GameObject& label = Element("Label", {0, 0}, {150, 40}, &button.gameObject());
  // The text lies over the middle of the button and is what the pointer meets there. It does not
  // handle the click itself, so the click travels up to its parent.
  label.AddComponent<Text>().text = "Spin";
  ClickCount clicks(button);
  Click({0, 0});
  EXPECT_EQ(clicks.count, 1);
}

TEST_F(EventSystemTest, RaycastTargetOffAndInactiveElementsLetThePointerThrough) {
  Button& button = Widget<Button>("Button", {0, 0});
  GameObject& decoration = Element("Decoration", {0, 0}, {300, 300});
  // This image is created later than the button and covers it, so it would take the click if it
  // were a raycast target.
  decoration.AddComponent<Image>().raycastTarget = false;
  Button& hidden = Widget<Button>("Hidden", {0, 0});
  hidden.gameObject().SetActive(false);
  ClickCount clicks(button), hiddenClicks(hidden);
  Click({0, 0});
  EXPECT_EQ(clicks.count, 1);
  EXPECT_EQ(hiddenClicks.count, 0);
}

TEST_F(EventSystemTest, EnterExitDownUpAndClickArriveInOrder) {
  GameObject& element = Element("Target", {0, 0}, {200, 200});
  element.AddComponent<Image>();
  PointerLog& log = element.AddComponent<PointerLog>();
  Click({0, 0});
  // After a click the mouse still rests on the element, so "exit" comes only when it is moved off.
  InputSimulator::MoveMouse(Screen({800, 0}));
  engine.Frame();
  EXPECT_EQ(log.events, (Events{"enter", "down", "up", "click", "exit"}));
}

TEST_F(EventSystemTest, EnterAndExitFollowUiMovingUnderAStillPointer) {
  GameObject& element = Element("Target", {0, 0}, {200, 200});
  element.AddComponent<Image>();
  PointerLog& log = element.AddComponent<PointerLog>();
  InputSimulator::MoveMouse(Screen({0, 0}));
  engine.Frame();
  // No input is queued for the second frame: the element moves away and the pointer stays. The
  // frame must look again at what lies under the pointer to notice the exit.
  element.GetComponent<RectTransform>()->anchoredPosition = {500, 0};
  engine.Frame();
  EXPECT_EQ(log.events, (Events{"enter", "exit"}));
}

TEST_F(EventSystemTest, DragStartsPastTheThresholdAndEndsAtRelease) {
  GameObject& element = Element("Handle", {0, 0}, {400, 400});
  element.AddComponent<Image>();
  PointerLog& log = element.AddComponent<PointerLog>();
  // The whole gesture is queued for one frame, and the individual moves must still be seen. The
  // move to 30 passes the threshold and gives both "begin-drag" and the first "drag"; the move to
  // 60 gives the second.
  InputSimulator::PressMouse(Screen({0, 0}));
  InputSimulator::MoveMouse(Screen({4, 0}));  // under the threshold: no drag yet
  InputSimulator::MoveMouse(Screen({30, 0}));
  InputSimulator::MoveMouse(Screen({60, 0}));
  InputSimulator::ReleaseMouse(Screen({60, 0}));
  engine.Frame();
  // Dragging does not cancel the click by itself: the release is still over the pressed element,
  // so "click" comes, and "end-drag" closes the sequence.
  EXPECT_EQ(log.events, (Events{"enter", "down", "begin-drag", "drag", "drag", "up", "click", "end-drag"}));
}

// A drag handler above a button that cancels the press's click: letting go over the button after
// the drag presses nothing, while a plain click on it still does.
class ClickCancellingDrag : public Component, public IDragHandler {
public:
  // Cancels by pointer id, so it concerns the press of the pointer that is dragging.
  void OnDrag(const PointerEventData& data) override { EventSystem::current()->CancelClick(data.pointerId); }
};

TEST_F(EventSystemTest, ADragHandlerCanCancelTheClickOfThePressItMoves) {
  GameObject& area = Element("Area", {0, 0}, {600, 600});
  area.AddComponent<Image>();
  area.AddComponent<ClickCancellingDrag>();
  Button& button = Widget<Button>("Button", {0, 0}, {200, 80}, &area);
  ClickCount clicks(button);
  InputSimulator::PressMouse(Screen({0, 0}));
  InputSimulator::MoveMouse(Screen({30, 0}));
  // Comes back almost to where the press began, so the release is over the button and would click
  // it if the drag had not cancelled that.
  InputSimulator::MoveMouse(Screen({2, 0}));
  InputSimulator::ReleaseMouse(Screen({2, 0}));
  engine.Frame();
  EXPECT_EQ(clicks.count, 0);
  // The cancellation belongs to the earlier press only, so a fresh press clicks again.
  Click({0, 0});
  EXPECT_EQ(clicks.count, 1);
}

TEST_F(EventSystemTest, FingersClickAndLeaveWhenLifted) {
  GameObject& element = Element("Target", {0, 0}, {200, 200});
  element.AddComponent<Image>();
  PointerLog& log = element.AddComponent<PointerLog>();
  InputSimulator::BeginTouch(1, Screen({0, 0}));
  engine.Frame();
  // Unlike a mouse, a lifted finger no longer points anywhere, so "exit" follows the click without
  // any further move.
  InputSimulator::EndTouch(1, Screen({0, 0}));
  engine.Frame();
  EXPECT_EQ(log.events, (Events{"enter", "down", "up", "click", "exit"}));
}

TEST_F(EventSystemTest, CollidersGetThePointerWhereNoUiCatchesIt) {
  GameObject& cameraObject = GameObject::Create("Camera");
  cameraObject.transform().SetPosition({0, 0, -10});
  // An orthographic size of 5 shows 10 units from top to bottom; at 108 pixels each that is 1080
  // pixels, and the tile at x = 2 appears 216 pixels right of the centre.
  cameraObject.AddComponent<Camera>();  // orthographic size 5: 108 pixels per unit
  GameObject& tile = GameObject::Create("Tile");
  tile.transform().SetPosition({2, 0, 0});
  tile.AddComponent<BoxCollider2D>();
  PointerLog& log = tile.AddComponent<PointerLog>();

  Click({216, 0});  // two units right of the centre
  EXPECT_EQ(log.events, (Events{"enter", "down", "up", "click"}));

  // Clears only the log. The pointer still counts as being over the tile, which is why covering it
  // yields "exit" and none of the press events.
  log.events.clear();
  Widget<Button>("Cover", {216, 0});
  Click({216, 0});
  EXPECT_EQ(log.events, (Events{"exit"}));
}

TEST_F(EventSystemTest, ThroughACameraThePointerMeetsOnlyTheCollidersItDraws) {
  GameObject& cameraObject = GameObject::Create("Camera");
  cameraObject.transform().SetPosition({0, 0, -10});
  Camera& camera = cameraObject.AddComponent<Camera>();
  // Mask turns the registered layer into the bit used in the culling mask, so the same tile can be
  // left out of the camera's view and then be the only layer in it.
  const int apart = RenderLayer::Register("PointerTestApart");
  GameObject& tile = GameObject::Create("Tile");
  tile.transform().SetPosition({2, 0, 0});
  tile.AddComponent<BoxCollider2D>();
  tile.SetLayer(apart);
  PointerLog& log = tile.AddComponent<PointerLog>();

  camera.cullingMask = RenderLayer::kEverything & ~RenderLayer::Mask(apart);
  Click({216, 0});
  // Not even "enter" arrives: a collider the camera does not draw is not met by the pointer at
  // all.
  EXPECT_EQ(log.events, Events{});
  camera.cullingMask = RenderLayer::Mask(apart);
  Click({216, 0});
  EXPECT_EQ(log.events, (Events{"enter", "down", "up", "click"}));
}

// What a camera's canvas lays out past the camera's viewport is not drawn, so it takes no clicks.
TEST_F(EventSystemTest, ACameraCanvasCatchesThePointerOnlyInsideItsViewport) {
  Camera& camera = GameObject::Create("UiCamera").AddComponent<Camera>();
  camera.rect = {0, 0, 0.5f, 1};
  GameObject& root = GameObject::Create("CameraCanvas");
  root.AddComponent<Canvas>().worldCamera = camera;
  root.AddComponent<RectTransform>().SetAnchorsStretch();
  GameObject& panel = GameObject::Create("Panel");
  panel.transform().SetParent(&root.transform(), false);
  // Anchored from 0 to 2 across a viewport that is the left half of the screen, the panel's layout
  // covers the right half as well. Only the viewport's edge can then keep out the second click.
  panel.AddComponent<RectTransform>().SetAnchorsStretch({0, 0}, {2, 1});  // twice the viewport's width
  panel.AddComponent<Image>();
  ClickCount clicks(panel.AddComponent<Button>());

  Click({-480, 0});  // the middle of the left half
  EXPECT_EQ(clicks.count, 1);
  Click({480, 0});  // the right half, where the panel reaches but is not drawn
  EXPECT_EQ(clicks.count, 1);
}

TEST_F(EventSystemTest, APressSelectsTheWidgetAndAPressElsewhereDeselects) {
  Button& button = Widget<Button>("Button", {0, 0});
  Click({0, 0});
  EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), &button.gameObject());
  EXPECT_TRUE(button.hasSelection());
  // Nothing lies under this point, and pressing there still has to clear the selection.
  Click({800, 400});
  EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), nullptr);
  EXPECT_FALSE(button.hasSelection());
}

TEST(EventSystemOfEngine, AnEngineStartsWithoutTheEventSystemsOfAnEarlierOne) {
  for (int run = 0; run < 2; ++run) {
    Engine engine;
    // In the second run this shows that the first engine's event system did not stay current after
    // that engine was destroyed.
    EXPECT_EQ(EventSystem::current(), nullptr);
    EventSystem& events = GameObject::Create("EventSystem").AddComponent<EventSystem>();
    engine.Frame();
    EXPECT_EQ(EventSystem::current(), &events);
  }
  EXPECT_EQ(EventSystem::current(), nullptr);
}

}  // namespace
