#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class SpriteRenderer;

// The start screen: turns its sky every frame (TurnSky).
class Main_Screen final : public Component {
public:
  float SkyboxSpeed = 5.0f;
  Ref<SpriteRenderer> m_Sky;

protected:
  void Update() override;
};
