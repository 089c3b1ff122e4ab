/*
 * Schedules one scene load at Start and reports how much of its delay has run.
 */
#include "shell/scene/LoadScene.h"

#include <algorithm>

#include "platform/core/SceneManager.h"
#include "platform/time/Time.h"

void LoadScene::Start() {
  startTime_ = Time::time();
  started_ = true;
  Invoke([this] { SceneLoad(); }, m_DelayTime);
}

void LoadScene::SceneLoad() { SceneManager::LoadScene(m_SceneName); }

float LoadScene::Progress() const {
  if (!started_) return 0.0f;
  // Returning here keeps a zero delay out of the division below.
  if (m_DelayTime <= 0.0f) return 1.0f;
  return std::clamp((Time::time() - startTime_) / m_DelayTime, 0.0f, 1.0f);
}
