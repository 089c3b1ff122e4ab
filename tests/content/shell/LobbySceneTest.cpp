/*
 * Checks the lobby's machine tiles by pressing them and by measuring them. The fixture sets the
 * asset roots and a 1280 by 720 screen and registers the shell and slot scenes, so that both the
 * lobby and the machines can be loaded by name. Each test starts from OpenLobby, which loads the
 * scene and runs a few frames before handing it over.
 */
#include <string>

#include <gtest/gtest.h>

#include "content/shell/ShellScenes.h"
#include "content/slots/SlotScenes.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Screen.h"
#include "platform/resources/Resources.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiAutomation.h"

namespace {

struct LobbySceneTest : ::testing::Test {
  Engine engine;
  LobbySceneTest() {
    Resources::SetRoots({SLOTS_ASSETS_DIR});
    Screen::SetSize(1280, 720);
    RegisterShellScenes();
    RegisterSlotScenes();
  }
  // Loads the lobby afresh on each call. The tile test relies on this, since every press leaves
  // another scene active.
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
    // Both helpers return nullopt on success, otherwise a value that the failure message can show.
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
    // Each tile is compared with those before it, so every pair is checked once: 21 pairs for
    // seven tiles.
    for (const Rect& other : tiles) EXPECT_FALSE(r.Overlaps(other)) << machine;
    tiles.push_back(r);
  }
}

}  // namespace
