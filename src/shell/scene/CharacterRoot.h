#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"

class SpriteRenderer;

// A sprite flip-book: shows m_Sprite in list order, each for 0.05 s (20 frames a second), and
// starts over after the last, for as long as it lives. An empty list shows nothing.
class CharacterRoot final : public Component {
public:
  static constexpr float kFrameSeconds = 0.05f;

  Ref<SpriteRenderer> m_SpriteRenderer;
  std::vector<Sprite> m_Sprite;

protected:
  void Start() override;

private:
  Routine Show();
};
