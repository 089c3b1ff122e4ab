#include "shell/GameManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Singleton.h"

GameManager* GameManager::m_Instance = nullptr;

void GameManager::Awake() {
  if (!ClaimSingleton<SingletonPolicy::FirstWinsDestroyNewcomer>(m_Instance, this)) return;
  DontDestroyOnLoad(gameObject());
}

void GameManager::OnDestroy() { ReleaseSingleton(m_Instance, this); }

Routine GameManager::UpdateUserInfo() { co_return; }
