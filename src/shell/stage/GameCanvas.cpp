#include "shell/stage/GameCanvas.h"

GameCanvas* GameCanvas::m_Instance = nullptr;

void GameCanvas::Awake() { m_Instance = this; }

void GameCanvas::OnDestroy() {
  if (m_Instance == this) m_Instance = nullptr;
}
