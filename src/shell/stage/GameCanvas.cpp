/*
 * Keeps the static instance pointer in step with the component's creation and destruction.
 */
#include "shell/stage/GameCanvas.h"

#include "platform/core/Singleton.h"

GameCanvas* GameCanvas::m_Instance = nullptr;

void GameCanvas::Awake() { ClaimSingleton<SingletonPolicy::MostRecentWins>(m_Instance, this); }

void GameCanvas::OnDestroy() { ReleaseSingleton(m_Instance, this); }
