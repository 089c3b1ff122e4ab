#pragma once

#include <array>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

// Draws a sprite in the world on its object's local x/y plane, placed by the sprite's pivot and
// sized by its pixels-per-unit, tinted by color (alpha blends).
class SpriteRenderer final : public Renderer {
public:
  SpriteRenderer() : Renderer(RendererKind::Sprite) {}

  Sprite sprite;
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  bool flipX = false;
  bool flipY = false;

  // The sprite's corners in world space: bottom-left, bottom-right, top-right, top-left.
  std::array<Vector3, 4> WorldCorners() const;
};
