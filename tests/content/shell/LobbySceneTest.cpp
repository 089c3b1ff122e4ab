#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "content/avatars/AvatarContent.h"
#include "content/debug/DebugContent.h"
#include "content/debug/DebugTools.h"
#include "content/shell/ShellScenes.h"
#include "content/slots/SlotScenes.h"
#include "debug/Console.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSimulator.h"
#include "platform/log/Debug.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/resources/Resources.h"
#include "platform/settings/Settings.h"
#include "platform/ui/PointerRaycast.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiAutomation.h"
#include "shell/GameManager.h"

namespace {

struct LobbySceneTest : ::testing::Test {
  Engine engine;
  LobbySceneTest() {
    Resources::SetRoots({SLOTS_ASSETS_DIR});
    Screen::SetSize(1280, 720);
    RegisterShellScenes();
    RegisterSlotScenes();
    RegisterAvatarContent();
  }
  Scene& OpenLobby() {
    EXPECT_TRUE(SceneManager::LoadScene("Lobby"));
    engine.RunFrames(3);
    return SceneManager::GetActiveScene();
  }
};

// Each tile is pressed where the player sees it (nothing lies over it) and opens its own machine.
TEST_F(LobbySceneTest, EveryMachineTileOpensItsOwnMachine) {
  for (const char* machine :
       {"Slot_3X3", "Slot_3X3_Bonusgame", "Slot_3X5", "Slot_3X5All", "Slot_3X5Jackpot", "Slot_4X5", "Slot_12321"}) {
    SCOPED_TRACE(machine);
    GameObject* tile = OpenLobby().Find(machine);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(UiAutomation::CheckReachable(*tile), std::nullopt);
    ASSERT_EQ(UiAutomation::Click(*tile), std::nullopt);
    engine.RunFrames(3);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), machine);
  }
}

// The tiles are the lobby's large targets: none is cut off by the screen or covers another.
TEST_F(LobbySceneTest, TilesLieOnScreenAndApart) {
  Scene& lobby = OpenLobby();
  std::vector<Rect> tiles;
  for (const char* machine :
       {"Slot_3X3", "Slot_3X3_Bonusgame", "Slot_3X5", "Slot_3X5All", "Slot_3X5Jackpot", "Slot_4X5", "Slot_12321"}) {
    const GameObject* tile = lobby.Find(machine);
    ASSERT_NE(tile, nullptr) << machine;
    const Rect r = tile->GetComponent<RectTransform>()->screenRect();
    EXPECT_GE(r.x, 0.0f) << machine;
    EXPECT_GE(r.y, 0.0f) << machine;
    EXPECT_LE(r.x + r.width, 1280.0f) << machine;
    EXPECT_LE(r.y + r.height, 720.0f) << machine;
    EXPECT_GE(r.width, 200.0f) << machine;
    for (const Rect& other : tiles) EXPECT_FALSE(r.Overlaps(other)) << machine;
    tiles.push_back(r);
  }
}

// The free bonus opens the wheel over the lobby: while it is up the machines let the pointer
// through to its hub, and once it is gone they take it again.
TEST_F(LobbySceneTest, TheWheelHasTheMiddleOfTheLobbyWhileItIsUp) {
  Settings::SetString("TimeOffset", "20000101000000");  // the bonus is long due
  Scene& lobby = OpenLobby();
  GameObject* take = lobby.Find("ButtonFree");
  GameObject* tile = lobby.Find("Slot_3X3");
  ASSERT_NE(take, nullptr);
  ASSERT_NE(tile, nullptr);
  ASSERT_EQ(UiAutomation::Click(*take), std::nullopt);
  engine.RunFrames(2);
  GameObject* hub = lobby.Find("WheelSpinButton");
  ASSERT_NE(hub, nullptr);
  engine.Step(0.3);  // grown in
  EXPECT_EQ(UiAutomation::CheckReachable(*hub), std::nullopt);
  EXPECT_NE(UiAutomation::CheckReachable(*tile), std::nullopt);
  engine.Step(5.0);
  EXPECT_EQ(lobby.Find("FortuneWheel"), nullptr);
  EXPECT_EQ(UiAutomation::CheckReachable(*tile), std::nullopt);
}

// The member's animal stands where no part of the canvas but the lobby's own transparent drag
// area lies over it; a press held there turns the crocodile, one held just above the stage not.
TEST_F(LobbySceneTest, APressHeldOnTheAvatarsStageTurnsTheCrocodile) {
  OpenLobby();
  ASSERT_NE(GameManager::Get(), nullptr);
  GameManager::Get()->m_PlayerInfo.animaltype = 1;
  Scene& lobby = OpenLobby();
  GameObject* crocodile = lobby.Find("Crocodile");
  ASSERT_NE(crocodile, nullptr);
  const Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  const auto onScreen = camera->WorldToScreenPoint(crocodile->transform().position() + Vector3(0.0f, 1.0f, 0.0f));
  ASSERT_TRUE(onScreen.has_value());
  const Vector2 avatar = onScreen->pixel;
  const auto ui = RaycastUi(avatar);
  ASSERT_TRUE(ui.has_value());
  EXPECT_EQ(ui->object->name(), "Lobby");

  struct Case {
    const char* where;
    Vector2 pixel;
    bool turns;
  };
  // Canvas (-730, -125): between the carousel's dots and the stage, at 1280 x 720.
  const Vector2 aboveStage{640.0f - 730.0f * 2.0f / 3.0f, 360.0f + 125.0f * 2.0f / 3.0f};
  for (const Case& c : {Case{"stage", avatar, true}, Case{"above the stage", aboveStage, false}}) {
    SCOPED_TRACE(c.where);
    const Quaternion before = crocodile->transform().localRotation();
    InputSimulator::PressMouse(c.pixel);
    engine.RunFrames(10);
    InputSimulator::ReleaseMouse(c.pixel);
    engine.RunFrames(2);
    const float turned = std::abs(glm::dot(before, crocodile->transform().localRotation()));
    EXPECT_EQ(turned < 0.9999f, c.turns) << turned;
  }
}

bool ConsoleHolds(const Console& console, const std::string& line) {
  for (const auto& entry : console.logs()) {
    if (entry.message == line) return true;
  }
  return false;
}

// The main menu clears the log console the developer sees in the lobby: the debug tools' one,
// or the lobby's own when it has one, which the tools' one then stands aside for.
TEST_F(LobbySceneTest, TheMainMenuClearsTheLobbysLogConsole) {
  InstallDebugContent();
  ASSERT_NE(DebugTools::Instance(), nullptr);
  DebugTools::Instance()->SetToolsOn(true);
  for (const bool ownConsole : {false, true}) {
    SCOPED_TRACE(ownConsole ? "the lobby's own console" : "the debug tools' console");
    Scene& lobby = OpenLobby();
    Console* console = DebugTools::Instance()->console();
    if (ownConsole) {
      console = &lobby.CreateGameObject("LobbyConsole").AddComponent<Console>();
      engine.RunFrames(2);
    }
    ASSERT_NE(console, nullptr);
    Debug::Log("lobby line before the menu");
    ASSERT_TRUE(ConsoleHolds(*console, "lobby line before the menu"));
    ASSERT_EQ(UiAutomation::Click(*lobby.Find("MainMenu")), std::nullopt);
    engine.RunFrames(3);
    EXPECT_FALSE(ConsoleHolds(*console, "lobby line before the menu"));
  }
}

}  // namespace
