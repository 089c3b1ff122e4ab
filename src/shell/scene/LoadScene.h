#pragma once

#include <string>

#include "platform/core/Component.h"

// Opens a scene after a delay: the start scene's way on to the sign-in. The delay counts from
// its first frame.
class LoadScene final : public Component {
public:
  std::string m_SceneName;
  float m_DelayTime = 0.0f;

  // Loads the scene named m_SceneName.
  void SceneLoad();
  // How much of the delay has passed, 0 to 1 (0 before the first frame, 1 once it is over).
  float Progress() const;

protected:
  void Start() override;

private:
  float startTime_ = 0.0f;
  bool started_ = false;
};
