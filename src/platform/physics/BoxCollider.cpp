/*
 * Clips a ray against a box's three pairs of faces in the box's local space, and keeps the box
 * listed with the current engine's physics world while it is enabled.
 */
#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"

std::optional<float> BoxCollider::Intersect(const Vector3& origin, const Vector3& direction) const {
  const float length = glm::length(direction);
  if (!(length > 0.0f)) return std::nullopt;
  // In the box's own space the ray is still a line, and its parameter still counts world units
  // when the world direction is a unit one, whatever the scale.
  const Vector3 unit = direction / length;
  const Transform& t = transform();
  const Vector3 localOrigin = t.InverseTransformPoint(origin);
  const Vector3 localStep = t.InverseTransformPoint(origin + unit) - localOrigin;
  const Vector3 low = center - glm::abs(size) * 0.5f;
  const Vector3 high = center + glm::abs(size) * 0.5f;
  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const float o = localOrigin[axis];
    const float d = localStep[axis];
    // A ray parallel to this pair of faces cannot cross them: starting outside the pair it misses,
    // and starting between them it gets no limit from this axis. The test also keeps the divisions
    // below away from zero.
    if (std::abs(d) < 1e-12f) {
      if (o < low[axis] || o > high[axis]) return std::nullopt;
      continue;
    }
    float near = (low[axis] - o) / d;
    float far = (high[axis] - o) / d;
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    exit = std::min(exit, far);
  }
  // For an unscaled unit box at the origin, a ray from z = -2 along +z has enter 1.5 and exit 2.5,
  // so the result is 1.5. From the centre enter is -0.5, which is refused as a start inside.
  if (enter > exit || enter < 0.0f || !std::isfinite(enter)) return std::nullopt;
  return enter;
}

void BoxCollider::OnEnable() { Engine::Current()->physics().Register(*this); }

void BoxCollider::OnDisable() { Engine::Current()->physics().Unregister(*this); }
