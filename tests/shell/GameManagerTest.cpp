#include "shell/GameManager.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace {

struct GameManagerTest : ::testing::Test {
  Engine engine;

  void SetUp() override {
    // Every scene brings its own game manager, as each scene of the game does.
    for (const char* name : {"First", "Second"}) {
      SceneManager::Register(name,
                             [](Scene& scene) { scene.CreateGameObject("GameManager").AddComponent<GameManager>(); });
    }
  }
};

}  // namespace

TEST_F(GameManagerTest, TheFirstInstanceWinsAndKeepsItsRecordsAcrossScenes) {
  SceneManager::LoadScene("First");
  engine.Frame();
  GameManager* first = GameManager::Get();
  ASSERT_NE(first, nullptr);
  first->m_PlayerInfo.gamepoint = 1234;
  first->m_GameInfo.gamelevels = 5;
  Ref<GameManager> firstRef(first);

  SceneManager::LoadScene("Second");
  engine.Frame();
  engine.Frame();
  ASSERT_TRUE(firstRef);
  EXPECT_EQ(GameManager::Get(), first);
  EXPECT_EQ(GameManager::Get()->m_PlayerInfo.gamepoint, 1234);
  EXPECT_EQ(GameManager::Get()->m_GameInfo.gamelevels, 5);

  int managers = 0;
  for (Scene* scene : engine.loadedScenes()) {
    managers += static_cast<int>(scene->FindObjectsOfType<GameManager>().size());
  }
  EXPECT_EQ(managers, 1);
}

TEST_F(GameManagerTest, TheSlotIsFreeAgainOnceTheInstanceIsDestroyed) {
  SceneManager::LoadScene("First");
  engine.Frame();
  ASSERT_NE(GameManager::Get(), nullptr);
  DestroyImmediate(GameManager::Get()->gameObject());
  EXPECT_EQ(GameManager::Get(), nullptr);

  SceneManager::LoadScene("Second");
  engine.Frame();
  EXPECT_NE(GameManager::Get(), nullptr);
}
