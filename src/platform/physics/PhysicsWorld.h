#pragma once

#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class BoxCollider;
class Rigidbody;

// Where a ray met a collider: the point, the distance along the ray and the collider.
struct RaycastHit {
  Vector3 point{0.0f};
  float distance = 0.0f;
  BoxCollider* collider = nullptr;
};

// The 3D world of one engine: its gravity, its rigid bodies and box colliders. The engine runs
// Simulate after each round of FixedUpdate, so forces added there act in the same step.
//
// Deliberately small: bodies are points that integrate velocity and come to rest on the top of
// the boxes they fall onto; boxes are static and only meet rays and falling bodies.
class PhysicsWorld {
public:
  // World units per second squared; the usual Earth value pointing down.
  Vector3 gravity{0.0f, -9.81f, 0.0f};

  void Simulate(float stepSeconds);
  // The nearest enabled collider a ray meets within maxDistance; direction need not be unit.
  std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance) const;

private:
  friend class BoxCollider;
  friend class Rigidbody;
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  void Register(BoxCollider& collider);
  void Unregister(BoxCollider& collider);
  void Land(Rigidbody& body, const Vector3& from);

  std::vector<Ref<Rigidbody>> bodies_;
  std::vector<Ref<BoxCollider>> colliders_;
};

// The running engine's physics world, reached as the game code expects.
class Physics {
public:
  static Vector3 gravity();
  static void SetGravity(const Vector3& gravity);
  static std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance);
};
