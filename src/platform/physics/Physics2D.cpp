/*
 * Answers point queries from one process-wide list of enabled 2D colliders, testing the live ones
 * and sorting the hits by depth.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"

namespace {
// In enabling order. Weak handles, so a collider freed without OnDisable (never awoken) is skipped.
std::vector<Ref<BoxCollider2D>>& Enabled() {
  static std::vector<Ref<BoxCollider2D>> colliders;
  return colliders;
}
}  // namespace

void Physics2D::Register(BoxCollider2D& collider) {
  // Removing an earlier entry first prevents duplicates, and puts a collider that is enabled again
  // at the end, where it counts as the newest.
  Unregister(collider);
  Enabled().emplace_back(collider);
}

void Physics2D::Unregister(BoxCollider2D& collider) {
  std::erase_if(Enabled(), [&collider](const Ref<BoxCollider2D>& r) { return !r || r.get() == &collider; });
}

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(const Vector2& worldPoint) {
  std::vector<BoxCollider2D*> hits;
  const auto& enabled = Enabled();
  // The backward walk puts newer colliders first, and the stable sort below keeps that order at
  // equal z. With A and B at z 0 and C at z 1, enabled in that order, the walk gives C, B, A and
  // the sort B, A, C.
  for (auto it = enabled.rbegin(); it != enabled.rend(); ++it) {
    BoxCollider2D* collider = it->get();
    if (collider != nullptr && collider->isActiveAndEnabled() && collider->OverlapPoint(worldPoint)) {
      hits.push_back(collider);
    }
  }
  std::stable_sort(hits.begin(), hits.end(), [](const BoxCollider2D* a, const BoxCollider2D* b) {
    return a->transform().TransformPoint(Vector3(a->offset, 0.0f)).z <
           b->transform().TransformPoint(Vector3(b->offset, 0.0f)).z;
  });
  return hits;
}

BoxCollider2D* Physics2D::OverlapPoint(const Vector2& worldPoint) {
  const std::vector<BoxCollider2D*> hits = OverlapPointAll(worldPoint);
  return hits.empty() ? nullptr : hits.front();
}
