#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"

namespace {
float Cross(const Vector2& a, const Vector2& b) { return a.x * b.y - a.y * b.x; }
}  // namespace

std::array<Vector3, 4> BoxCollider2D::WorldCorners() const {
  const Vector2 half = size * 0.5f;
  const Transform& t = transform();
  return {t.TransformPoint(Vector3(offset + Vector2(-half.x, -half.y), 0.0f)),
          t.TransformPoint(Vector3(offset + Vector2(half.x, -half.y), 0.0f)),
          t.TransformPoint(Vector3(offset + Vector2(half.x, half.y), 0.0f)),
          t.TransformPoint(Vector3(offset + Vector2(-half.x, half.y), 0.0f))};
}

bool BoxCollider2D::OverlapPoint(const Vector2& p) const {
  const std::array<Vector3, 4> corners = WorldCorners();
  // A box seen edge-on (tilted a quarter turn) has no inside; rounding leaves it a sliver.
  const Vector2 across = Vector2(corners[2]) - Vector2(corners[0]);
  const float area = std::abs(Cross(Vector2(corners[1]) - Vector2(corners[0]), across)) +
                     std::abs(Cross(across, Vector2(corners[3]) - Vector2(corners[0])));
  if (area <= 1e-5f * glm::dot(across, across)) return false;
  // Inside a convex quad: on the same side of all four edges, whichever way it winds after a
  // mirroring scale.
  bool anyPositive = false, anyNegative = false;
  for (size_t i = 0; i < 4; ++i) {
    const Vector2 a(corners[i]);
    const Vector2 b(corners[(i + 1) % 4]);
    const float side = Cross(b - a, p - a);
    anyPositive |= side > 0.0f;
    anyNegative |= side < 0.0f;
  }
  return !(anyPositive && anyNegative);
}

void BoxCollider2D::OnEnable() { Physics2D::Register(*this); }
void BoxCollider2D::OnDisable() { Physics2D::Unregister(*this); }
