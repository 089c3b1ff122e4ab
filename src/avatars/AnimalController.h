#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

class Animator;
class Rigidbody;

// The behaviour every animal avatar shares: walking and turning from the two input axes, a
// ground check by a downward ray, jumps with falling detection, extra gravity and limited air
// control, a three-step combo with a timed window, special and button attacks that lock
// movement for a while, a dash, a hit reaction, death and revival, and keys to try them out.
//
// Each animal is a class of its own (AnimalControllerOf below) so each has its own class-level
// instance; the behaviour lives here once.
//
// Order of one physics step: the Space release starts a jump, the cursor lock is released,
// JumpingUpdate, CheckForGrounded, extra gravity, AirControl when airborne, UpdateMovement, and
// the falling test. Forces added in the step act when the world simulates right after it.
//
// Locks overlap: each one clears the lock when its own time ends, so a short lock started after
// a long one frees the animal early. The combo steps and special attacks stop every routine of
// the component first, which leaves the flags a stopped routine would have reset as they were.
class AnimalController : public Component {
public:
  Ref<Animator> m_Animator;
  Ref<Rigidbody> m_RigidBody;
  float m_MoveSpeed = 8.0f;
  float m_RotationSpeed = 15.0f;
  float m_JumpSpeed = 12.0f;
  bool m_JumpHold = false;
  bool m_CanJump = true;
  float m_FallingVelocity = -2.0f;
  bool m_IsFalling = false;
  float m_InAirSpeed = 8.0f;
  float m_MaxVelocity = 2.0f;
  float m_MinVelocity = -2.0f;
  Vector3 m_NewVelocity{0.0f};
  Vector3 m_Movement{0.0f};
  bool m_IsDashing = false;
  bool m_IsGrounded = true;
  bool m_Dead = false;
  bool m_IsStunned = false;
  bool m_IsInAir = false;
  // 0 none, 1 to 3 the combo steps, 4 ranged, 5 moving, 6 special.
  int m_AttackIndex = 0;
  bool m_CanComboAttack = false;

  // Timed routines; start them with StartRoutine (the operations below do).
  Routine Jump(float jumpTime);
  Routine Attack1();
  Routine Attack2();
  Routine Attack3();
  Routine Dash(int dashDirection);
  Routine ComboAttack(float timeToWindow, float chainLength);
  Routine LockMovementAndAttack(float time);
  Routine GetHit();
  Routine Revive();

  // The next combo step, when one is due.
  void ComboAttack();
  void RangedAttack();
  void MoveAttack();
  void SpecialAttack();
  void StartDash(int dashDirection);

  void ButtonAttack4();
  void ButtonAttack5();
  void ButtonAttack6();
  void ButtonAttack7();
  // Attack 4 to 7 by number; other numbers do nothing.
  void ButtonAttack(int attack);
  void ButtonDeath();
  void ButtonRevive();
  void ButtonHitReact();
  void ButtonJump();

  // The steps of each physics step.
  void UpdateMovement();
  void RotateTowardMovementDirection();
  void CheckForGrounded();
  void JumpingUpdate();
  void AirControl();

protected:
  AnimalController() = default;

  // False for an animal that leaves the cursor lock alone in its physics step.
  virtual bool ReleasesCursorLock() const { return true; }

  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;

private:
  void StartLock(float time);
  void SetInteger(const char* name, int value);
  void SetBool(const char* name, bool value);
  void SetFloat(const char* name, float value);
  void SetTrigger(const char* name);
  void SetRootMotion(bool on);
  bool TakeSpaceRelease();

  // A Space release seen in a frame that had no physics step waits here for the next one.
  bool spaceReleasePending_ = false;
  int spaceReleaseTakenFrame_ = -1;
};

// One animal's class: the shared behaviour with a class-level instance of its own, the most
// recently created one.
template <class Self>
class AnimalControllerOf : public AnimalController {
public:
  static Self* Get() { return m_instance; }

protected:
  void Awake() override { m_instance = static_cast<Self*>(this); }
  void OnDestroy() override {
    if (m_instance == this) m_instance = nullptr;
  }

private:
  static inline Self* m_instance = nullptr;
};
