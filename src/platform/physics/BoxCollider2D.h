#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

// A rectangle in its object's local x-y plane (centre `offset`, extent `size`), for 2D point
// queries through Physics2D. The object's world transform places it: rotation about z turns
// it, scale stretches it, and a tilt about x or y foreshortens it as seen along z.
// Only enabled colliders on active objects take part.
class BoxCollider2D final : public Component {
public:
  Vector2 size{1.0f, 1.0f};
  Vector2 offset{0.0f, 0.0f};

  // The box's corners in world space, counter-clockwise in its own plane.
  std::array<Vector3, 4> WorldCorners() const;
  // Whether the world point (x, y; z is ignored) lies in the box as projected onto the x-y plane.
  bool OverlapPoint(const Vector2& worldPoint) const;

protected:
  void OnEnable() override;
  void OnDisable() override;
};
