/*
 * Measures the on-screen size of touchable controls and requires 44 pixels on the shorter side at
 * 1280 x 720. CollectTargets gathers widgets and, for a whole scene, press-taking colliders;
 * ExpectFingerSized then judges the list. The tests run this over the slot scenes, the lobby and
 * one popup after another. The screen size must be set before a scene is loaded, and a few frames
 * run before anything is measured.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/popups/PopupTemplates.h"
#include "content/shell/ShellScenes.h"
#include "content/slots/SlotScenes.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/resources/Resources.h"
#include "platform/ui/EventDispatch.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "slot_ui/popups/PopUpsController.h"
#include "slot_ui/popups/SlotGuiController.h"

// Every control a player can touch on a slot screen is at least a finger wide on a 1280 x 720
// screen: the widgets of the HUD and of every window, and the colliders that take presses (the
// pay-line badges); so is every control of the lobby.
namespace {

// Compared with the smaller of width and height, so a long thin control does not pass.
constexpr float kFinger = 44.0f;  // pixels
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct Target {
  std::string name;
  Vector2 pixels;
};

// The on-screen extent of a collider, through the topmost camera that shows its centre.
std::optional<Vector2> ColliderPixels(const BoxCollider2D& collider) {
  const Transform& t = collider.transform();
  // Opposite corners in the collider's own space, half a size either way from the offset. With
  // offset (0, 0) and size (2, 1) they are (-1, -0.5) and (1, 0.5), before the transform moves and
  // scales them.
  const Vector3 low = t.TransformPoint(Vector3(collider.offset - collider.size * 0.5f, 0.0f));
  const Vector3 high = t.TransformPoint(Vector3(collider.offset + collider.size * 0.5f, 0.0f));
  const Vector3 centre = t.TransformPoint(Vector3(collider.offset, 0.0f));
  const std::vector<Camera*> cameras = Camera::allCameras();
  // Walked from the back, because the last camera in the list is the one drawn on top.
  for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
    const auto c = (*it)->WorldToScreenPoint(centre);
    // A camera that cannot project the centre, or whose viewport does not hold it, does not show
    // the collider, so the next one below is tried.
    if (!c || !(*it)->pixelRect().Contains(c->pixel)) continue;
    const auto a = (*it)->WorldToScreenPoint(low);
    const auto b = (*it)->WorldToScreenPoint(high);
    // The choice of camera is final once it shows the centre; if a corner cannot be projected
    // there is no size to give.
    if (!a || !b) return std::nullopt;
    // The absolute difference makes the result independent of which corner lands further right or
    // down: (100, 300) and (160, 250) give 60 x 50.
    return glm::abs(b->pixel - a->pixel);
  }
  return std::nullopt;
}

// The widgets that take input below `root` (all of the scene when null) and the colliders with
// a press handler, with their on-screen sizes.
std::vector<Target> CollectTargets(const Scene& scene, const GameObject* root) {
  std::vector<Target> targets;
  for (Selectable* widget : scene.FindObjectsOfType<Selectable>()) {
    // Controls that are hidden or switched off cannot be touched, so their size does not matter at
    // this moment. This is why callers wait for a window to open first.
    if (!widget->isActiveAndEnabled() || !widget->IsInteractable()) continue;
    if (root != nullptr && !widget->transform().IsChildOf(root->transform())) continue;
    if (const auto* rect = widget->gameObject().GetComponent<RectTransform>()) {
      const Rect r = rect->screenRect();
      targets.push_back({widget->gameObject().name(), {r.width, r.height}});
    }
  }
  // With a root given, the list ends with the widgets; colliders are gathered for whole scenes
  // only.
  if (root != nullptr) return targets;
  for (BoxCollider2D* collider : scene.FindObjectsOfType<BoxCollider2D>()) {
    // A collider counts only if its object handles pointer-down; others are there for different
    // purposes, such as ray casts.
    if (!collider->isActiveAndEnabled() || !HasHandler<IPointerDownHandler>(collider->gameObject())) continue;
    const auto pixels = ColliderPixels(*collider);
    // A collider without a measurable size is listed as 0 x 0, which makes the size check fail
    // instead of dropping it silently.
    targets.push_back({collider->gameObject().name(), pixels.value_or(Vector2(0.0f))});
  }
  return targets;
}

void ExpectFingerSized(const std::vector<Target>& targets, const std::string& where) {
  for (const Target& target : targets) {
    // A control of 120 x 40 fails here, as its smaller side is 40. The check is not fatal, so one
    // run reports all controls that are too small.
    EXPECT_GE(std::min(target.pixels.x, target.pixels.y), kFinger)
        << where << ": " << target.name << " is " << target.pixels.x << " x " << target.pixels.y << " px";
  }
}

struct TouchTargets : ::testing::TestWithParam<const char*> {
  Engine engine;
  TouchTargets() {
    Resources::SetRoots({SLOTS_ASSETS_DIR});
    Screen::SetSize(kWidth, kHeight);
    RegisterSlotScenes();
  }
};

TEST_P(TouchTargets, EveryControlOfTheMachineScreenIsFingerSized) {
  ASSERT_TRUE(SceneManager::LoadScene(GetParam()));
  engine.RunFrames(3);
  const std::vector<Target> targets = CollectTargets(SceneManager::GetActiveScene(), nullptr);
  // Guards against a vacuous pass: an empty list would satisfy the size check without measuring
  // anything.
  EXPECT_GT(targets.size(), 10u) << "the HUD's buttons at least";
  ExpectFingerSized(targets, GetParam());
}

INSTANTIATE_TEST_SUITE_P(SevenMachines, TouchTargets,
                         ::testing::Values("Slot_3X3", "Slot_3X3_Bonusgame", "Slot_3X5", "Slot_3X5All",
                                           "Slot_3X5Jackpot", "Slot_4X5", "Slot_12321"));

TEST(TouchTargetsOfTheLobby, EveryControlOfTheLobbyIsFingerSized) {
  Engine engine;
  Resources::SetRoots({SLOTS_ASSETS_DIR});
  Screen::SetSize(kWidth, kHeight);
  RegisterShellScenes();
  ASSERT_TRUE(SceneManager::LoadScene("Lobby"));
  engine.RunFrames(3);
  const std::vector<Target> targets = CollectTargets(SceneManager::GetActiveScene(), nullptr);
  EXPECT_GE(targets.size(), 14u) << "seven tiles and the bars' buttons at least";
  ExpectFingerSized(targets, "Lobby");
}

TEST(TouchTargetsOfWindows, EveryControlOfEveryWindowIsFingerSized) {
  Engine engine;
  Resources::SetRoots({SLOTS_ASSETS_DIR});
  Screen::SetSize(kWidth, kHeight);
  RegisterSlotScenes();
  ASSERT_TRUE(SceneManager::LoadScene("Slot_3X5"));
  engine.RunFrames(3);
  Zelto::SlotGuiController* gui = Zelto::SlotGuiController::Instance();
  ASSERT_NE(gui, nullptr);
  using namespace PopupPaths;
  // The windows are opened one at a time in the same scene, so each is closed again before the
  // next one is measured.
  for (const char* path : {kMessage, kMainMenu, kSettings, kLevelXP, kLevelUp, kAbout, kBigDeal, kBigWin, kDailyReward,
                           kShop, kMiniJackpot, kMaxiJackpot, kMegaJackpot, kPayTable}) {
    Zelto::PopUpsController* window = gui->ShowPopUp(path);
    ASSERT_NE(window, nullptr) << path;
    engine.Step(0.6);  // opened: its controls are on
    // Limits the list to widgets below the window, leaving out the HUD behind it, which has its
    // own test.
    const std::vector<Target> targets = CollectTargets(SceneManager::GetActiveScene(), &window->gameObject());
    ExpectFingerSized(targets, path);
    window->CloseWindow();
    // Gives the closing window time to finish before the next is shown.
    engine.Step(0.6);
  }
}

}  // namespace
