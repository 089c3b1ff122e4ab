#include "content/GameContent.h"

#include "content/debug/DebugContent.h"
#include "content/login/LoginScene.h"
#include "content/slots/SlotScenes.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

void RegisterGameContent() {
  // The start scene holds nothing yet: the game's own scenes register after it.
  SceneManager::Register(kStartSceneName, [](Scene&) {});
  SceneManager::Register(kLoginSceneName, BuildSignInScene);
  InstallDebugContent();
  RegisterSlotScenes();
}
