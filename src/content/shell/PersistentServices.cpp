#include "content/shell/PersistentServices.h"

#include "net/NetworkManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "shell/GameEnum.h"
#include "shell/GameManager.h"

void AddPersistentServices(Scene& scene) {
  // The client first: the game manager subscribes to it when it starts.
  scene.CreateGameObject("NetworkManager").AddComponent<NetworkManager>();
  GameObject& object = scene.CreateGameObject("GameManager");
  object.AddComponent<GameManager>().m_TimeForBonus = kFreeBonusWaitSeconds;
  object.AddComponent<GameEnum>();
}
