/*
 * Ties scene names to the functions that build them, so that code elsewhere can open a scene
 * knowing only its name.
 */
#include "content/shell/ShellScenes.h"

#include <string>

#include "content/GameContent.h"
#include "content/SceneNames.h"
#include "content/login/LoginScene.h"
#include "content/shell/LobbyScene.h"
#include "content/shell/NoTableScene.h"
#include "content/shell/StartScene.h"
#include "platform/core/SceneManager.h"

void RegisterShellScenes() {
  SceneManager::Register(kStartSceneName, BuildStartScene);
  SceneManager::Register(kLoginSceneName, BuildSignInScene);
  // The key comes from the same `SceneName` call that the lobby buttons pass to `LoadScene`, so
  // the two cannot drift apart.
  SceneManager::Register(std::string(SceneName(ESceneType::Lobby)), BuildLobbyScene);
  // The lambda fixes the two texts, fitting the three-argument builder to a callback that takes
  // just the scene.
  SceneManager::Register(std::string(SceneName(ESceneType::MiniGame)),
                         [](Scene& scene) { BuildNoTableScene(scene, "Mini-game", "mini-game"); });
  SceneManager::Register(kBaccaratSceneName,
                         [](Scene& scene) { BuildNoTableScene(scene, "Baccarat", "baccarat table"); });
}
