/*
 * Gathers pushes into three sums that PhysicsWorld::Simulate reads and clears, and lists the body
 * with the current engine's world while enabled.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force: force_ += force; break;
    case ForceMode::Acceleration: acceleration_ += force; break;
    // Mass is applied here at once, but for Force not until pendingAcceleration, so a later change
    // of mass still affects gathered forces.
    case ForceMode::Impulse: velocityChange_ += force / mass; break;
    case ForceMode::VelocityChange: velocityChange_ += force; break;
  }
}

Vector3 Rigidbody::pendingAcceleration() const { return acceleration_ + force_ / mass; }

void Rigidbody::OnEnable() { Engine::Current()->physics().Register(*this); }

void Rigidbody::OnDisable() { Engine::Current()->physics().Unregister(*this); }
