#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

// A box in its object's local space (centre `center`, extent `size`), placed by the object's
// world transform. It stops rays (PhysicsWorld::Raycast) and falling bodies; it never moves
// of its own. Only enabled colliders on active objects take part.
class BoxCollider final : public Component {
public:
  Vector3 size{1.0f, 1.0f, 1.0f};
  Vector3 center{0.0f, 0.0f, 0.0f};

  // Distance along the ray (direction of any length, measured in world units) to where it
  // enters the box; none when it misses or starts inside.
  std::optional<float> Intersect(const Vector3& origin, const Vector3& direction) const;

protected:
  void OnEnable() override;
  void OnDisable() override;
};
