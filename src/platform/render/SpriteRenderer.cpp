/*
 * Places the sprite's rectangle in its local plane so that the pivot falls on the origin, then
 * carries its corners through the object's local-to-world matrix.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/Transform.h"

std::array<Vector3, 4> SpriteRenderer::WorldCorners() const {
  const Vector2 size = sprite.worldSize();
  const Vector2 lo = -sprite.pivot * size;
  const Vector2 hi = lo + size;
  const Matrix4x4 m = transform().localToWorldMatrix();
  const auto at = [&](float x, float y) { return Vector3(m * Vector4(x, y, 0.0f, 1.0f)); };
  return {at(lo.x, lo.y), at(hi.x, lo.y), at(hi.x, hi.y), at(lo.x, hi.y)};
}
