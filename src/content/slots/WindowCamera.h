#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"

// Makes its object's camera show exactly one rectangle of the world, at the place and scale
// the reference camera shows it, and nothing around it: a reel is seen only through its
// window. Follows the reference every frame, so a resized screen keeps the window in place.
class WindowCamera final : public Component {
public:
  Ref<Camera> reference;
  Vector2 worldMin{0.0f};
  Vector2 worldMax{0.0f};

protected:
  void Start() override { Fit(); }
  void LateUpdate() override { Fit(); }

private:
  void Fit();
};
