/*
 * Checks the loading screen that brings in another scene: the pace of its bar, the order of the
 * last step, completion and arrival, and what happens to requests that fail or come twice. The rig
 * registers a scene holding the loader and an empty target, opens the first, and sets how long a
 * background load takes. Tests then request a load and advance the manual clock. Loads are told
 * apart by the active scene's name, the loader's progress and its log lines.
 */
#include "slot_ui/lobby/SceneLoader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../popups/PopupRig.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/log/LogCapture.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "slot_ui/lobby/SimpleSlider.h"

namespace {

using Zelto::GuiFader;
using Zelto::SceneLoader;
using Zelto::SimpleSlider;

// A scene holding a loading screen (a bar and a window that fades in and out in 0.25 s) and a
// second scene to load, headless on the manual clock at 60 frames a second.
bool LoaderLogged(const LogCapture& log, const std::string& text) {
  for (const LogCapture::Line& line : log.Lines()) {
    if (line.message.find(text) != std::string::npos) return true;
  }
  return false;
}

struct LoaderRig {
  Engine engine;
  SceneLoader* loader = nullptr;
  GuiFader* screen = nullptr;
  Image* fill = nullptr;
  int targetIndex = -1;

  // The scene "Here" is built through Build() during the frame, so loader, screen and fill are
  // null until then. The load time is set only afterwards, so it applies to the load under test
  // and not to this first one.
  explicit LoaderRig(double loadSeconds, bool withScreen = true) {
    SceneManager::Register("Here", [this, withScreen](Scene&) { Build(withScreen); });
    SceneManager::Register("There", [](Scene&) { GameObject::Create("ThereMarker"); });
    targetIndex = engine.FindScene("There");
    SceneManager::LoadScene("Here");
    engine.Frame();
    engine.SetBackgroundLoadSeconds(loadSeconds);
  }

  void Build(bool withScreen) {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& root = GameObject::Create("Loader");
    root.transform().SetParent(&canvas.transform(), false);
    loader = &root.AddComponent<SceneLoader>();
    // Without a screen the loader keeps no bar and no window, and the rig's screen and fill stay
    // null.
    if (!withScreen) return;
    GameObject& group = PopupRig::Child(root, "LoadGroup");
    group.AddComponent<RectTransform>().SetAnchorsStretch();
    GameObject& panel = PopupRig::Child(group, "panel");
    panel.AddComponent<RectTransform>().SetAnchoredRect({0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 200.0f});
    screen = &group.AddComponent<GuiFader>();
    screen->panel = panel.GetComponent<RectTransform>();
    // Starts hidden, so a test can see that it is the loader which shows it.
    group.SetActive(false);
    fill = &PopupRig::Child(panel, "bar").AddComponent<Image>();
    // Starts full, so an empty bar after a request proves that the loader reset it.
    fill->fillAmount = 1.0f;
    auto& bar = PopupRig::Child(panel, "slider").AddComponent<SimpleSlider>();
    bar.fillImage = fill;
    loader->simpleSlider = &bar;
    loader->LoadGroup = screen;
  }

  bool Arrived() const { return SceneManager::GetActiveScene().name() == "There"; }
};

struct LoadCase {
  const char* name;
  double loadSeconds;
  bool withScreen;
  double earliestArrival;  // game seconds from the request
};

class SceneLoading : public ::testing::TestWithParam<LoadCase> {};

// The bar fills in exact steps of 0.01 to 0.99 and the scene arrives in the frame of the last
// step; the screen starts closing and the completion runs in that frame, before the arrival.
TEST_P(SceneLoading, ActivatesOnlyOnceTheBarIsNearlyFullAndTheSceneIsBuilt) {
  const LoadCase& c = GetParam();
  LoaderRig rig(c.loadSeconds, c.withScreen);
  std::vector<float> steps;
  int stepFrame = -1, completions = 0, completionFrame = -1;
  bool closingWhenComplete = false;
  // Null in the case without a screen, where the completion has no closing to check.
  GuiFader* screen = rig.screen;
  const double start = Time::timeAsDouble();
  rig.loader->LoadScene(
      rig.targetIndex,
      [&](float progress) {
        steps.push_back(progress);
        stepFrame = Time::frameCount();
      },
      [&] {
        ++completions;
        completionFrame = Time::frameCount();
        closingWhenComplete = screen == nullptr || screen->animating();
      });
  EXPECT_TRUE(rig.loader->IsLoading());
  int arrivalFrame = -1;
  double arrival = 0.0;
  // At most 1200 frames, 20 s of game time: a load that never finishes fails the check below
  // instead of looping for ever.
  for (int frame = 0; frame < 60 * 20 && arrivalFrame < 0; ++frame) {
    rig.engine.Frame();
    if (rig.Arrived()) {
      arrivalFrame = Time::frameCount();
      arrival = Time::timeAsDouble() - start;
    }
  }
  ASSERT_GT(arrivalFrame, 0) << "the scene never arrived";
  // Steps run from 0.01 to 0.99; a full 1.00 is never reported.
  ASSERT_EQ(steps.size(), 99u);
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_FLOAT_EQ(steps[i], static_cast<float>(i + 1) / 100.0f) << "step " << i;
  }
  EXPECT_EQ(completions, 1);
  // Completion and arrival share a frame: the callback runs while the old scene still stands, and
  // the switch follows at the end of that frame.
  EXPECT_EQ(completionFrame, arrivalFrame);
  EXPECT_GE(completionFrame, stepFrame);
  EXPECT_TRUE(closingWhenComplete);
  // The small tolerance absorbs rounding in the summed frame times.
  EXPECT_GE(arrival, c.earliestArrival - 1e-6);
  EXPECT_NE(GameObject::Find("ThereMarker"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, SceneLoading,
                         ::testing::Values(
                             // the first step comes with the request, the other 98 a frame or more apart
                             LoadCase{"LoadedIn0_3sWaitsForTheBar", 0.3, true, 98.0 / 60.0},
                             LoadCase{"WithoutAScreenTheBarAloneSetsThePace", 0.3, false, 98.0 / 60.0},
                             LoadCase{"SlowerThanTheBarHoldsItUntilBuilt", 6.0, true, 6.0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(SceneLoader, TheBarShowsTheProgressAndTheScreenOpensBeforeTheLoad) {
  LoaderRig rig(0.3);
  rig.loader->LoadScene(rig.targetIndex);
  EXPECT_FLOAT_EQ(rig.fill->fillAmount, 0.0f) << "the bar starts empty";
  EXPECT_TRUE(rig.screen->gameObject().activeSelf());
  rig.engine.Step(0.15);  // the window opens in 0.2 s
  EXPECT_FLOAT_EQ(rig.loader->loadProgress, 0.0f) << "no step before the screen has opened";
  // 0.65 s after the request the window has been open for some time, so steps have been made, and
  // the bar must show exactly the loader's progress.
  rig.engine.Step(0.5);
  EXPECT_GT(rig.loader->loadProgress, 0.0f);
  EXPECT_FLOAT_EQ(rig.fill->fillAmount, rig.loader->loadProgress);
}

TEST(SceneLoader, ASlowLoadSlowsTheBarDown) {
  // Progress at 1.5 s into the steps: a load still below half done at half the approximate time
  // lengthens it, one past half shortens it.
  auto progressAfter = [](double loadSeconds) {
    // No screen, so its opening time does not enter the measurement.
    LoaderRig rig(loadSeconds, false);
    rig.loader->LoadScene(rig.targetIndex);
    rig.engine.Step(1.5);
    return rig.loader->loadProgress;
  };
  // 1.5 s are 90 frames, so at one step a frame the quick load can reach about 0.9; the slow one
  // has to lie at least 0.15 lower.
  const float fast = progressAfter(0.3);
  const float slow = progressAfter(6.0);
  EXPECT_GT(fast, 0.8f) << "at most a step a frame";
  EXPECT_LT(slow, fast - 0.15f);
}

TEST(SceneLoader, AFailedLoadEndsTheRoutineAndKeepsTheScene) {
  LoaderRig rig(0.0);
  LogCapture log;
  int completions = 0;
  // No scene has this index. The completion still runs once, so a caller cannot take it as proof
  // that the scene arrived.
  rig.loader->LoadScene(99, [&] { ++completions; });
  rig.engine.Step(1.0);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(rig.loader->IsLoading());
  EXPECT_FALSE(rig.Arrived());
  EXPECT_TRUE(LoaderLogged(log, "99"));

  rig.loader->LoadScene(std::string_view("Nowhere"));
  // Checked without running a frame: the name is turned down within the call itself.
  EXPECT_FALSE(rig.loader->IsLoading()) << "an unknown name starts nothing";
}

TEST(SceneLoader, ASecondRequestWhileLoadingIsRefusedAndAByNameLoadArrives) {
  LoaderRig rig(0.0);
  LogCapture log;
  int completions = 0;
  rig.loader->LoadScene("There");
  // Comes while the by-name load is under way. It is refused with a log line, and its completion
  // never runs, even though the first load goes on to arrive.
  rig.loader->LoadScene(rig.targetIndex, [&] { ++completions; });
  EXPECT_TRUE(LoaderLogged(log, "loading already"));
  rig.engine.Step(5.0);
  EXPECT_TRUE(rig.Arrived());
  EXPECT_EQ(completions, 0);
}

TEST(SceneLoader, TheFirstLoaderStaysInstanceAndReloadsItsScene) {
  LoaderRig rig(0.0, false);
  GameObject& second = GameObject::Create("SecondLoader");
  second.AddComponent<SceneLoader>();
  rig.engine.Frame();
  EXPECT_EQ(SceneLoader::Instance(), rig.loader);
  // The later loader is removed together with its object, and the first stays in charge.
  EXPECT_EQ(GameObject::Find("SecondLoader"), nullptr);
  // Reloading runs Build() again, which points the rig's loader at the new scene's object; a
  // pointer copied before this would refer to the old one.
  rig.loader->ReLoadCurrentScene();
  rig.engine.Step(5.0);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Here");
  EXPECT_NE(SceneLoader::Instance(), nullptr) << "the reloaded scene's loader";
}

}  // namespace
