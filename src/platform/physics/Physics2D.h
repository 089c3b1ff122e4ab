#pragma once

#include <vector>

#include "platform/core/Math.h"

class BoxCollider2D;

// Point queries against the enabled 2D colliders of the loaded scenes, in the x-y plane.
// When several overlap, the one nearest a camera looking along +z comes first (smallest world
// z of its centre); at equal z the most recently enabled one wins, as the later-made object
// usually lies on top.
class Physics2D {
public:
  static BoxCollider2D* OverlapPoint(const Vector2& worldPoint);
  static std::vector<BoxCollider2D*> OverlapPointAll(const Vector2& worldPoint);

private:
  friend class BoxCollider2D;
  static void Register(BoxCollider2D& collider);
  static void Unregister(BoxCollider2D& collider);
};
