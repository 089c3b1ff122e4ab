/*
 * Makes the two debug scenes loadable by name and creates the tools object, unless a DebugTools
 * instance has already claimed the singleton.
 */
#include "content/debug/DebugContent.h"

#include "content/debug/DebugTools.h"
#include "content/debug/NetworkScene.h"
#include "content/debug/TablesScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

void InstallDebugContent() {
  SceneManager::Register(kTablesSceneName, BuildTablesScene);
  SceneManager::Register(kNetworkSceneName, BuildNetworkScene);
  if (DebugTools::Instance() == nullptr) GameObject::Create("DebugTools").AddComponent<DebugTools>();
}
