/*
 * Drives an avatar's rigidbody and animator from input. Update collects key releases, FixedUpdate
 * turns them and the axes into velocity, forces and facing, and LateUpdate reports the resulting
 * local velocity to the animator. Attacks, hits, dashes and revival are timed routines that all go
 * through LockMovementAndAttack, whose m_IsStunned flag makes UpdateMovement ignore the axes. The
 * combo shares m_AttackIndex and m_CanComboAttack between its steps, the window routine and the
 * lock, so the order in which these are stopped and started matters.
 */
#include "avatars/AnimalController.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/core/Transform.h"
#include "platform/input/Cursor.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"

namespace {

// The ground ray starts this far above the feet, and ground closer than kGroundDistance to that
// start counts as under them.
constexpr float kGroundRayLift = 0.4f;
// Measured from the lifted origin, so the position may be just under 0.45 - 0.4 = 0.05 above the
// ground and still count as grounded.
constexpr float kGroundDistance = 0.45f;
constexpr float kGroundRayLength = 100.0f;
// Both axes at full deflection would otherwise push 1.41 times as hard as one.
constexpr float kDiagonalAirFactor = 0.7f;
constexpr float kJumpTime = 0.8f;

// Exact comparison: only two fully deflected axes match, and 0.99 on either one leaves the push
// unscaled.
bool FullDiagonal(float horizontal, float vertical) {
  return std::abs(horizontal) == 1.0f && std::abs(vertical) == 1.0f;
}

// A zero vector stays zero instead of becoming not-a-number.
Vector3 Normalized(const Vector3& v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : Vector3(0.0f);
}

// Yaw only, with 0 degrees facing +Z: direction (1, 0, 0) gives atan2(1, 0), which is 90 degrees.
Quaternion LookAlong(const Vector3& direction) {
  return QuaternionFromEuler({0.0f, glm::degrees(std::atan2(direction.x, direction.z)), 0.0f});
}

}  // namespace

// Like the other setters here, drops the write when there is no animator, so movement and timers
// work without one.
void AnimalController::SetInteger(const char* name, int value) {
  if (Animator* animator = m_Animator.get()) animator->SetInteger(name, value);
}

void AnimalController::SetBool(const char* name, bool value) {
  if (Animator* animator = m_Animator.get()) animator->SetBool(name, value);
}

void AnimalController::SetFloat(const char* name, float value) {
  if (Animator* animator = m_Animator.get()) animator->SetFloat(name, value);
}

void AnimalController::SetTrigger(const char* name) {
  if (Animator* animator = m_Animator.get()) animator->SetTrigger(name);
}

void AnimalController::SetRootMotion(bool on) {
  if (Animator* animator = m_Animator.get()) animator->applyRootMotion = on;
}

void AnimalController::StartLock(float time) { StartRoutine(LockMovementAndAttack(time)); }

// ---- the physics step ----

bool AnimalController::TakeSpaceRelease() {
  // A release can arrive as the flag left by Update or straight from Input when the physics step
  // looks first. Recording the frame stops Update from queuing that same release again, which
  // would give a second jump.
  const int frame = Time::frameCount();
  bool released = spaceReleasePending_;
  if (!released && spaceReleaseTakenFrame_ != frame && Input::GetKeyUp(KeyCode::Space)) released = true;
  if (!released) return false;
  spaceReleasePending_ = false;
  spaceReleaseTakenFrame_ = frame;  // a second physics step of the same frame sees it no more
  return true;
}

void AnimalController::FixedUpdate() {
  // TakeSpaceRelease stands first so that a release is used up even when the jump is refused;
  // otherwise one made in mid-air would fire on landing.
  if (TakeSpaceRelease() && m_CanJump && m_IsGrounded) StartRoutine(Jump(kJumpTime));
  if (ReleasesCursorLock()) Cursor::SetLockState(CursorLockMode::None);
  // Runs before CheckForGrounded, so it works with the ground and falling results of the previous
  // step.
  JumpingUpdate();
  CheckForGrounded();
  Rigidbody* body = m_RigidBody.get();
  if (body != nullptr) body->AddForce(Vector3(0.0f, Physics::gravity().y, 0.0f), ForceMode::Acceleration);
  if (!m_IsGrounded) AirControl();
  UpdateMovement();
  if (body != nullptr) m_IsFalling = body->velocity.y < m_FallingVelocity;
}

void AnimalController::JumpingUpdate() {
  // While m_JumpHold is set, neither the animator's jump state nor m_CanJump is updated here.
  if (m_JumpHold) return;
  if (m_IsGrounded) {
    SetInteger("Jumping", 0);
    m_CanJump = true;
  } else if (m_IsFalling) {
    // "Jumping" is 0 on the ground, 1 from the take-off in Jump and 2 once falling. A body that is
    // airborne but not yet falling matches neither branch and keeps its value.
    SetInteger("Jumping", 2);
    m_CanJump = false;
  }
}

void AnimalController::CheckForGrounded() {
  const Vector3 origin = transform().position() + Vector3(0.0f, kGroundRayLift, 0.0f);
  const auto hit = Physics::Raycast(origin, Vector3(0.0f, -1.0f, 0.0f), kGroundRayLength);
  if (!hit) return;  // nothing below at all: keep what the last hit said
  m_IsGrounded = hit->distance < kGroundDistance;
  m_IsInAir = !m_IsGrounded;
}

void AnimalController::AirControl() {
  Rigidbody* body = m_RigidBody.get();
  if (body == nullptr) return;
  const float horizontal = Input::GetAxis("Horizontal");
  const float vertical = Input::GetAxis("Vertical");
  const float factor = FullDiagonal(horizontal, vertical) ? kDiagonalAirFactor : 1.0f;
  body->AddForce(Vector3(horizontal, 0.0f, vertical) * factor * m_InAirSpeed, ForceMode::Acceleration);
  // Soft limits: the excess is pushed back as an acceleration, so a fast body slows over a few
  // steps rather than stopping dead at the limit.
  if (const float x = body->velocity.x; x > m_MaxVelocity) {
    // At x = 5 with a limit of 2 this adds an acceleration of -3, so the push fades as the speed
    // nears the limit.
    body->AddForce({-(x - m_MaxVelocity), 0.0f, 0.0f}, ForceMode::Acceleration);
  }
  if (const float x = body->velocity.x; x < m_MinVelocity) {
    // The sign works out the other way here: x = -5 with a limit of -2 gives -(-5 + 2) = 3, back
    // toward zero.
    body->AddForce({-(x - m_MinVelocity), 0.0f, 0.0f}, ForceMode::Acceleration);
  }
  if (const float z = body->velocity.z; z > m_MaxVelocity) {
    body->AddForce({0.0f, 0.0f, -(z - m_MaxVelocity)}, ForceMode::Acceleration);
  }
  if (const float z = body->velocity.z; z < m_MinVelocity) {
    body->AddForce({0.0f, 0.0f, -(z - m_MinVelocity)}, ForceMode::Acceleration);
  }
}

void AnimalController::UpdateMovement() {
  // During a lock the axes are not read, so m_Movement and "Moving" keep what
  // LockMovementAndAttack set.
  if (!m_IsStunned) {
    m_Movement = Vector3(std::clamp(Input::GetAxis("Horizontal"), -1.0f, 1.0f), 0.0f,
                         std::clamp(Input::GetAxis("Vertical"), -1.0f, 1.0f));
    const bool moving = glm::dot(m_Movement, m_Movement) > 0.0f;
    SetBool("Moving", moving);
    SetBool("Running", moving);
  }
  Rigidbody* body = m_RigidBody.get();
  const Vector3 current = body != nullptr ? body->velocity : Vector3(0.0f);
  if (!m_IsGrounded) {
    // In the air the velocity is left to AirControl's forces and to momentum; the walking speed
    // applies on the ground only.
    m_NewVelocity = current;
  } else if (m_Dead || m_IsStunned) {
    m_NewVelocity = Vector3(0.0f);
    m_Movement = Vector3(0.0f);
  } else {
    // Normalizing makes the speed independent of deflection: with a move speed of 8, input (0.5,
    // 0) gives 8 along X and (1, 1) gives about 5.66 on each axis.
    m_NewVelocity = Normalized(m_Movement) * m_MoveSpeed;
  }
  // The vertical part is carried over, or each step would cancel jumps and gravity.
  m_NewVelocity.y = current.y;
  if (body != nullptr) body->velocity = m_NewVelocity;
  RotateTowardMovementDirection();
}

void AnimalController::RotateTowardMovementDirection() {
  if (m_Dead || m_IsStunned) return;
  if (glm::dot(m_Movement, m_Movement) <= 0.0f) return;
  // A share of the remaining turn, not an angle: a 0.02 s step at speed 15 covers 0.3 of it. The
  // clamp keeps long steps from turning past the target.
  const float fraction = std::clamp(Time::fixedDeltaTime() * m_RotationSpeed, 0.0f, 1.0f);
  Transform& own = transform();
  own.SetRotation(glm::slerp(own.rotation(), LookAlong(m_Movement), fraction));
}

// ---- frames ----

void AnimalController::Update() {
  // Caught here too, so a tap in a frame without a physics step still jumps at the next step.
  if (Input::GetKeyUp(KeyCode::Space) && spaceReleaseTakenFrame_ != Time::frameCount()) spaceReleasePending_ = true;
  if (Input::GetKeyUp(KeyCode::Z)) ButtonAttack4();
  if (Input::GetKeyUp(KeyCode::X)) ButtonAttack5();
  if (Input::GetKeyUp(KeyCode::C)) ButtonAttack6();
  if (Input::GetKeyUp(KeyCode::V)) ButtonAttack7();
  if (Input::GetKeyUp(KeyCode::O)) ButtonDeath();
  if (Input::GetKeyUp(KeyCode::P)) ButtonRevive();
  if (Input::GetKeyUp(KeyCode::I)) ButtonHitReact();
}

void AnimalController::LateUpdate() {
  const Rigidbody* body = m_RigidBody.get();
  if (body == nullptr) return;
  // Rotated into the avatar's own axes: facing and moving along +X at the full move speed gives
  // "Input Z" 1 and "Input X" 0.
  const Vector3 local = glm::inverse(transform().rotation()) * body->velocity;
  // A move speed of 0 gives infinities or not-a-number here; they are passed on as they are.
  SetFloat("Input X", local.x / m_MoveSpeed);
  SetFloat("Input Z", local.z / m_MoveSpeed);
}

// ---- routines ----

Routine AnimalController::Jump(float jumpTime) {
  SetTrigger("JumpTrigger");
  m_CanJump = false;
  // Added to the current velocity rather than assigned, so horizontal motion carries into the
  // jump.
  if (Rigidbody* body = m_RigidBody.get()) body->velocity += Vector3(0.0f, m_JumpSpeed, 0.0f);
  SetInteger("Jumping", 1);
  co_await WaitSeconds(jumpTime);
}

Routine AnimalController::LockMovementAndAttack(float time) {
  m_IsStunned = true;
  SetRootMotion(true);
  m_Movement = Vector3(0.0f);
  m_NewVelocity = Vector3(0.0f);
  SetFloat("Input X", 0.0f);
  SetFloat("Input Z", 0.0f);
  SetBool("Moving", false);
  co_await WaitSeconds(time);
  // The end of the lock also ends the combo: the index returns to 0, and the next ComboAttack call
  // starts at step 1.
  SetInteger("Attack", 0);
  m_CanComboAttack = false;
  m_IsStunned = false;
  SetRootMotion(false);
  m_AttackIndex = 0;
}

Routine AnimalController::ComboAttack(float timeToWindow, float chainLength) {
  co_await WaitSeconds(timeToWindow);
  m_CanComboAttack = true;
  // Only the animator's value is cleared as the window opens; m_AttackIndex still says which step
  // comes next.
  SetInteger("Attack", 0);
  co_await WaitSeconds(chainLength);
  m_CanComboAttack = false;
}

// A call outside the window is dropped, not queued. Indices 3 to 6 match no branch, so nothing
// starts until a lock has reset the index to 0.
void AnimalController::ComboAttack() {
  if (m_AttackIndex == 0) {
    StartRoutine(Attack1());
  } else if (m_AttackIndex == 1 && m_CanComboAttack) {
    StartRoutine(Attack2());
  } else if (m_AttackIndex == 2 && m_CanComboAttack) {
    StartRoutine(Attack3());
  }
}

Routine AnimalController::Attack1() {
  Debug::Log("Attack1");
  // Must precede the two starts below, or it would stop them too. A lock left from the step before
  // would otherwise reset the index in the middle of this one.
  StopAllRoutines();
  SetInteger("Attack", 1);
  m_AttackIndex = 1;
  m_CanComboAttack = false;
  // The window opens at 0.2 s and would close at 0.9 s, but the 0.6 s lock clears it first, so
  // step 2 can be started from about 0.2 to 0.6 s.
  StartRoutine(ComboAttack(0.2f, 0.7f));
  StartLock(0.6f);
  co_await NextFrame();
}

Routine AnimalController::Attack2() {
  Debug::Log("Attack2");
  StopAllRoutines();
  SetInteger("Attack", 2);
  m_AttackIndex = 2;
  m_CanComboAttack = false;
  StartRoutine(ComboAttack(0.3f, 0.6f));
  StartLock(0.9f);
  co_await NextFrame();
}

Routine AnimalController::Attack3() {
  Debug::Log("Attack3");
  StopAllRoutines();
  SetInteger("Attack", 3);
  m_AttackIndex = 3;
  m_CanComboAttack = false;
  // No window is opened after the last step; the combo can restart once this lock ends.
  StartLock(0.8f);
  co_await NextFrame();
}

void AnimalController::RangedAttack() {
  StopAllRoutines();
  // A nonzero index outside 1 and 2 keeps ComboAttack from starting anything until the lock ends;
  // MoveAttack and SpecialAttack rely on the same rule.
  m_AttackIndex = 4;
  SetTrigger("RangeAttack1Trigger");
  StartLock(1.2f);
}

void AnimalController::MoveAttack() {
  StopAllRoutines();
  m_AttackIndex = 5;
  SetTrigger("MoveAttack1Trigger");
  StartLock(0.9f);
}

void AnimalController::SpecialAttack() {
  StopAllRoutines();
  m_AttackIndex = 6;
  SetTrigger("SpecialAttack1Trigger");
  StartLock(1.7f);
}

Routine AnimalController::Dash(int dashDirection) {
  m_IsDashing = true;
  SetInteger("Dash", dashDirection);
  StartLock(0.7f);
  // The dash value and flag last 0.1 s, while the movement lock started above runs for 0.7 s.
  co_await WaitSeconds(0.1f);
  SetInteger("Dash", 0);
  m_IsDashing = false;
}

void AnimalController::StartDash(int dashDirection) { StartRoutine(Dash(dashDirection)); }

Routine AnimalController::GetHit() {
  SetTrigger("LightHitTrigger");
  StartLock(2.8f);
  co_await NextFrame();
}

Routine AnimalController::Revive() {
  SetTrigger("ReviveTrigger");
  StartLock(1.1f);
  co_await NextFrame();
  // Movement stays blocked by m_IsStunned until the lock ends, even though the animal no longer
  // counts as dead.
  m_Dead = false;
}

// ---- buttons ----

void AnimalController::ButtonAttack4() {
  // The button attacks leave m_AttackIndex alone and stop no routine; the lock sets "Attack" back
  // to 0 when it ends.
  SetInteger("Attack", 4);
  StartLock(0.65f);
}

void AnimalController::ButtonAttack5() {
  SetInteger("Attack", 5);
  StartLock(1.0f);
}

void AnimalController::ButtonAttack6() {
  SetInteger("Attack", 6);
  StartLock(0.8f);
}

void AnimalController::ButtonAttack7() {
  SetInteger("Attack", 7);
  StartLock(1.1f);
}

void AnimalController::ButtonAttack(int attack) {
  switch (attack) {
    case 4: ButtonAttack4(); break;
    case 5: ButtonAttack5(); break;
    case 6: ButtonAttack6(); break;
    case 7: ButtonAttack7(); break;
    default: break;
  }
}

void AnimalController::ButtonDeath() {
  SetTrigger("DeathTrigger");
  // No lock is needed: UpdateMovement holds a dead animal still on the ground until Revive clears
  // the flag.
  m_Dead = true;
}

void AnimalController::ButtonRevive() { StartRoutine(Revive()); }

void AnimalController::ButtonHitReact() { StartRoutine(GetHit()); }

void AnimalController::ButtonJump() {
  if (m_CanJump && m_IsGrounded) StartRoutine(Jump(kJumpTime));
}
