/*
 * Checks the in-game debug tools by pressing their keys and reading what they drew from a
 * recording GUI instead of a screen. A stored setting decides whether the tools collect logs at
 * all, one key toggles them, and others open the console window and the table viewer. Tests that
 * need the setting write it before Install, because the tools take it up when they start. Loading
 * scenes shows which parts live on and when the tools give way to a scene's own console.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/debug/DebugContent.h"
#include "content/debug/DebugTools.h"
#include "content/debug/TablesScene.h"
#include "debug/Console.h"
#include "debug/DisplayTables.h"
#include "debug/support/RecordingGui.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/input/InputSimulator.h"
#include "platform/render/Screen.h"
#include "platform/resources/Resources.h"
#include "platform/settings/Settings.h"
#include "platform/ui/UiAutomation.h"
#include "tables/Tables.h"

namespace {

class DebugToolsTest : public testing::Test {
protected:
  // Input, settings, tables and resource roots are static and outlive a test, so they are put into
  // a known state here and again in TearDown. The old roots are saved to be restored.
  void SetUp() override {
    Input::Reset();
    Screen::SetSize(1280, 720);
    Debug::SetStderrEnabled(false);
    savedRoots = Resources::Roots();
    Resources::SetRoots({SLOTS_ASSETS_DIR, SLOTS_BUILT_ASSETS_DIR});
    Tables::ResetLoadForTesting();
    Settings::DeleteKey(DebugTools::kSettingKey);
    engine.SetPresenter(&presenter);
    SceneManager::Register("Plain", [](Scene& scene) { scene.CreateGameObject("Nothing"); });
  }
  void TearDown() override {
    Settings::DeleteKey(DebugTools::kSettingKey);
    Tables::ResetLoadForTesting();
    Resources::SetRoots(savedRoots);
    Debug::SetStderrEnabled(true);
    DebugGui::SetFontSize(DebugGui::kDefaultFontSize);
    Input::Reset();
  }

  // The frame lets the new tools start before a test uses them.
  DebugTools& Install() {
    InstallDebugContent();
    engine.Frame();
    return *DebugTools::Instance();
  }
  // The simulated key is seen by the frame that follows.
  void Tap(KeyCode key) {
    InputSimulator::TapKey(key);
    engine.Frame();
  }
  void Load(const char* scene) {
    SceneManager::LoadScene(scene);
    engine.Frame();
    engine.Frame();
  }
  // Counts windows in the recorded calls of the latest drawing, so it drops back to 0 once the
  // console closes.
  size_t ConsoleWindowsDrawn() const { return gui.Of("Window").size(); }

  std::vector<std::filesystem::path> savedRoots;
  Engine engine;
  RecordingGuiBackend gui;
  // Built on gui, which therefore has to be declared before it.
  RecordingGuiPresenter presenter{gui};
};

TEST_F(DebugToolsTest, OffByDefaultNothingIsCollectedOrDrawn) {
  DebugTools& tools = Install();
  Debug::Log("unseen");
  // Both keys that would open a window are tried, and neither may do so while the tools are off.
  Tap(KeyCode::Space);
  Tap(DebugTools::kViewerKey);

  EXPECT_FALSE(tools.toolsOn());
  EXPECT_TRUE(tools.console()->logs().empty());
  EXPECT_TRUE(gui.calls.empty());
}

TEST_F(DebugToolsTest, F1SwitchesTheToolsAndRemembersTheChoice) {
  DebugTools& tools = Install();
  Tap(DebugTools::kToolsKey);
  EXPECT_TRUE(tools.toolsOn());
  EXPECT_EQ(Settings::GetInt(DebugTools::kSettingKey), 1);
  Debug::Log("seen");
  engine.Frame();
  EXPECT_EQ(ConsoleWindowsDrawn(), 1u) << "switching on opens the console";
  EXPECT_EQ(gui.TextsOf("Label"), (std::vector<std::string>{"seen"}));

  Tap(DebugTools::kToolsKey);
  EXPECT_FALSE(tools.toolsOn());
  EXPECT_EQ(Settings::GetInt(DebugTools::kSettingKey), 0);
  Debug::Log("after");
  // Still just "seen": a message logged after switching off is not collected, though the earlier
  // one is kept.
  EXPECT_EQ(tools.console()->logs().size(), 1u);
  EXPECT_EQ(ConsoleWindowsDrawn(), 0u);
}

TEST_F(DebugToolsTest, TheStoredSettingCollectsFromTheStartWithTheWindowClosed) {
  Settings::SetInt(DebugTools::kSettingKey, 1);
  DebugTools& tools = Install();
  Debug::Log("early");
  engine.Frame();
  EXPECT_EQ(ConsoleWindowsDrawn(), 0u);

  Tap(KeyCode::Space);
  EXPECT_EQ(ConsoleWindowsDrawn(), 1u);
  // The message was collected before the window had ever been open.
  EXPECT_EQ(tools.console()->logs().front().message, "early");
}

TEST_F(DebugToolsTest, F2ShowsTheViewerOverLoadedTablesAndItSurvivesSceneChanges) {
  DebugTools& tools = Install();
  Tap(DebugTools::kViewerKey);
  EXPECT_FALSE(tools.viewerShown()) << "only while the tools are on";

  Tap(DebugTools::kToolsKey);
  Tap(DebugTools::kViewerKey);
  ASSERT_TRUE(tools.viewerShown());
  // SetUp cleared the loaded tables, so opening the viewer must have loaded them.
  ASSERT_NE(Tables::Instance(), nullptr);
  EXPECT_FALSE(AddUserTable::GetAll().Empty());
  engine.Frame();  // the viewer starts, and draws, from the frame after it was switched on
  EXPECT_EQ(gui.Of("Button").size(), 14u + 1u) << "the table buttons and the console's Clear";

  Load("Plain");
  EXPECT_EQ(DebugTools::Instance(), &tools);
  // Choosing a table after the scene change shows that the viewer still works, beyond merely
  // existing.
  tools.viewer()->ShowTable("Common");
  engine.Frame();
  EXPECT_FALSE(gui.Of("TextField").empty());

  Tap(DebugTools::kViewerKey);
  EXPECT_FALSE(tools.viewer()->enabled());
}

TEST_F(DebugToolsTest, ASecondDebugToolsRemovesItself) {
  DebugTools& tools = Install();
  GameObject::Create("Again").AddComponent<DebugTools>();
  engine.Frame();
  EXPECT_EQ(DebugTools::Instance(), &tools);
  // The newcomer takes its whole object with it, and the first instance stays in charge.
  EXPECT_EQ(GameObject::Find("Again"), nullptr);
}

TEST_F(DebugToolsTest, TheTablesSceneBringsItsOwnConsoleAndTheToolsStandAside) {
  Settings::SetInt(DebugTools::kSettingKey, 1);
  DebugTools& tools = Install();
  Load(kTablesSceneName);

  // With both consoles active, one press of Space would open two windows, so the tools' console is
  // disabled until the scene is left.
  EXPECT_FALSE(tools.console()->enabled());
  Tap(KeyCode::Space);
  EXPECT_EQ(ConsoleWindowsDrawn(), 1u) << "one console window, the scene's";
  Console* sceneConsole = SceneManager::GetActiveScene().FindObjectOfType<Console>();
  ASSERT_NE(sceneConsole, nullptr);
  EXPECT_NE(sceneConsole, tools.console());
  EXPECT_FALSE(AddUserTable::GetAll().Empty()) << "the scene loads the tables";

  Load("Plain");
  EXPECT_TRUE(tools.console()->enabled());
}

TEST_F(DebugToolsTest, TheTablesScenesButtonClearsItsConsole) {
  // The tools stay off here; the scene's console collects by itself.
  Install();
  Load(kTablesSceneName);
  Console* console = SceneManager::GetActiveScene().FindObjectOfType<Console>();
  ASSERT_NE(console, nullptr);
  Debug::Log("to be cleared");
  ASSERT_FALSE(console->logs().empty());

  GameObject* button = GameObject::Find("Canvas/ShowConsoleButton");
  ASSERT_NE(button, nullptr);
  const auto problem = UiAutomation::Click(*button);
  // Click returns a description of what prevented it, and nothing when the button was really
  // reached.
  ASSERT_FALSE(problem) << *problem;
  engine.Frame();
  EXPECT_TRUE(console->logs().empty());
}

}  // namespace
