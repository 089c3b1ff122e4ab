/*
 * Checks that scene types map to distinct names, and that a loaded slot scene's HUD refers to the
 * lobby by the name in that mapping.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "content/SceneNames.h"
#include "content/slots/SlotScenes.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/resources/Resources.h"
#include "slot_ui/hud/SlotMenuController.h"

namespace {

TEST(SceneNames, EverySceneHasItsOwnNameAndTheBoundsNone) {
  std::set<std::string> names;
  // Walks the enum's values from Lobby up to but not including Max, so a scene added between them
  // without a name fails here.
  for (auto value = static_cast<std::int32_t>(ESceneType::Lobby); value < static_cast<std::int32_t>(ESceneType::Max);
       ++value) {
    const std::string name(SceneName(static_cast<ESceneType>(value)));
    EXPECT_FALSE(name.empty()) << value;
    // insert reports false for a name already in the set, which exposes a duplicate.
    EXPECT_TRUE(names.insert(name).second) << name;
  }
  EXPECT_EQ(SceneName(ESceneType::Lobby), "Lobby");
  EXPECT_EQ(SceneName(ESceneType::Slot_3X5Jackpot), "Slot_3X5Jackpot");
  EXPECT_TRUE(SceneName(ESceneType::None).empty());
  EXPECT_TRUE(SceneName(ESceneType::Max).empty());
}

TEST(SceneNames, TheSlotHudsLobbyButtonOpensTheLobby) {
  Engine engine;
  // The asset roots and scene registrations must be in place before LoadScene.
  Resources::SetRoots({SLOTS_ASSETS_DIR});
  RegisterSlotScenes();
  ASSERT_TRUE(SceneManager::LoadScene(SceneName(ESceneType::Slot_3X3)));
  engine.RunFrames(1);
  const auto* hud = SceneManager::GetActiveScene().FindObjectOfType<Zelto::SlotMenuController>();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->lobbyScene, "Lobby");
}

}  // namespace
