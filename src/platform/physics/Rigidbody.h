#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

// How AddForce's vector acts: Force and Impulse are divided by the mass, Acceleration and
// VelocityChange are not; Force and Acceleration act over the step, the other two at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// A body the physics world moves: each step its velocity takes gravity (when used) and the
// forces added since the last step, then its object moves by it. Forces gather until the step,
// so `velocity` reads the same before and after AddForce within one FixedUpdate, as game code
// that tests the velocity several times in a step expects. A kinematic body is left where the
// game puts it and keeps its velocity untouched.
class Rigidbody final : public Component {
public:
  float mass = 1.0f;
  bool useGravity = true;
  bool isKinematic = false;
  Vector3 velocity{0.0f};

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  // The acceleration the forces gathered so far give in the coming step (gravity not included).
  Vector3 pendingAcceleration() const;
  // The velocity change added at once (Impulse, VelocityChange) in the coming step.
  Vector3 pendingVelocityChange() const { return velocityChange_; }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  friend class PhysicsWorld;
  Vector3 force_{0.0f};
  Vector3 acceleration_{0.0f};
  Vector3 velocityChange_{0.0f};
};
