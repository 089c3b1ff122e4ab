/*
 * Moves rigid bodies step by step and finds where rays meet box colliders. Simulate turns gathered
 * forces and gravity into velocity and a new position, then Land traces the path just taken and
 * sets the body down where it first met a box. Land and Raycast both rely on
 * BoxCollider::Intersect for the distance. The Physics functions forward to the current engine's
 * world, so an engine must be current when they are called.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace {
// A body resting exactly on a top face is looked for from this far above it, so the next
// step's small fall meets the face instead of starting on it.
constexpr float kSkin = 0.01f;
}  // namespace

void PhysicsWorld::Simulate(float stepSeconds) {
  std::erase_if(bodies_, [](const Ref<Rigidbody>& r) { return !r; });
  // A body enabled by a collision callback of this step moves from the next one on.
  const std::vector<Ref<Rigidbody>> bodies = bodies_;
  for (const Ref<Rigidbody>& ref : bodies) {
    Rigidbody* body = ref.get();
    if (body == nullptr || !body->isActiveAndEnabled()) continue;
    const Vector3 acceleration = body->pendingAcceleration();
    const Vector3 change = body->velocityChange_;
    // Cleared before the kinematic test, so pushes given to a kinematic body are dropped instead
    // of being saved up until it becomes dynamic.
    body->force_ = body->acceleration_ = body->velocityChange_ = Vector3(0.0f);
    if (body->isKinematic) continue;
    // Velocity is updated first and the position then moves by the new value. From rest, with
    // gravity -9.81 and a step of 0.02 s, velocity.y becomes -0.1962 and the body drops 0.003924.
    Vector3 velocity = body->velocity + change + acceleration * stepSeconds;
    if (body->useGravity) velocity += gravity * stepSeconds;
    body->velocity = velocity;
    Transform& transform = body->transform();
    const Vector3 from = transform.position();
    transform.SetPosition(from + velocity * stepSeconds);
    Land(*body, from);
  }
}

// Tests the whole path from the old position to the new one, not just the end point, so a fast
// body cannot skip over a thin box within one step. Simulate must have moved the body already, as
// the end of the path is read from its transform.
void PhysicsWorld::Land(Rigidbody& body, const Vector3& from) {
  Transform& transform = body.transform();
  const Vector3 to = transform.position();
  if (to.y >= from.y) return;  // only a fall, or a walk that sinks, meets a floor
  const Vector3 start = from + Vector3(0.0f, kSkin, 0.0f);
  const Vector3 path = to - start;
  const float length = glm::length(path);
  if (length <= 0.0f) return;
  const Vector3 direction = path / length;
  // Starting from the path length ignores boxes beyond this step's move, while `<=` below still
  // accepts one met exactly at its end.
  float nearest = length;
  bool hit = false;
  for (const Ref<BoxCollider>& ref : colliders_) {
    const BoxCollider* collider = ref.get();
    if (collider == nullptr || !collider->isActiveAndEnabled()) continue;
    if (&collider->gameObject() == &body.gameObject()) continue;  // a body never stands on itself
    if (const auto distance = collider->Intersect(start, direction); distance && *distance <= nearest) {
      nearest = *distance;
      hit = true;
    }
  }
  if (!hit) return;
  transform.SetPosition(start + direction * nearest);
  // Just the downward speed is removed; the sideways parts stay, so a landed body keeps sliding.
  body.velocity.y = std::max(body.velocity.y, 0.0f);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction,
                                                float maxDistance) const {
  const float length = glm::length(direction);
  // The negated comparisons also refuse a NaN length or distance, which a plain `<= 0` or `< 0`
  // test would let through.
  if (!(length > 0.0f) || !(maxDistance >= 0.0f)) return std::nullopt;
  const Vector3 unit = direction / length;
  std::optional<RaycastHit> nearest;
  for (const Ref<BoxCollider>& ref : colliders_) {
    BoxCollider* collider = ref.get();
    if (collider == nullptr || !collider->isActiveAndEnabled()) continue;
    const auto distance = collider->Intersect(origin, unit);
    if (!distance || *distance > maxDistance) continue;
    // The strict comparison means that, at equal distances, the collider registered earlier is
    // kept.
    if (!nearest || *distance < nearest->distance) nearest = RaycastHit{origin + unit * *distance, *distance, collider};
  }
  return nearest;
}

void PhysicsWorld::Register(Rigidbody& body) {
  // A body listed twice would be moved twice per step, so an existing entry goes first. Unregister
  // also sweeps out handles whose object is gone.
  Unregister(body);
  bodies_.emplace_back(body);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
  std::erase_if(bodies_, [&body](const Ref<Rigidbody>& r) { return !r || r.get() == &body; });
}

void PhysicsWorld::Register(BoxCollider& collider) {
  Unregister(collider);
  colliders_.emplace_back(collider);
}

void PhysicsWorld::Unregister(BoxCollider& collider) {
  std::erase_if(colliders_, [&collider](const Ref<BoxCollider>& r) { return !r || r.get() == &collider; });
}

Vector3 Physics::gravity() { return Engine::Current()->physics().gravity; }

void Physics::SetGravity(const Vector3& gravity) { Engine::Current()->physics().gravity = gravity; }

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance) {
  return Engine::Current()->physics().Raycast(origin, direction, maxDistance);
}
