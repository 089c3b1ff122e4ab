/*
 * Poses a flat figure by code instead of stored animation. Each LateUpdate first lets TakeTriggers
 * turn triggers and the attack number into start times, then picks one clip by priority, computes
 * an offset, roll, scale and colour from the time since its start, and passes them to Show. Show
 * places the figure and its shadow in world space from the root's position. The pose is worked out
 * afresh each frame, so clips need no clean-up when another one cuts in.
 */
#include "content/avatars/AvatarPuppet.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/animation/Animator.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Clip lengths in seconds. Progress divides by them, so they must stay above zero.
constexpr float kHopTime = 0.55f;
constexpr float kAttackTime = 0.4f;
constexpr float kActionTime = 0.8f;
constexpr float kHitTime = 0.5f;
constexpr float kFallDownTime = 0.3f;
constexpr float kGetUpTime = 0.6f;

constexpr Color kHitTint{1.0f, 0.45f, 0.45f, 1.0f};
constexpr Color kDeadTint{0.55f, 0.55f, 0.62f, 1.0f};
constexpr Color kDashTint{0.75f, 0.9f, 1.0f, 1.0f};
constexpr Color kRangedTint{1.0f, 0.95f, 0.55f, 1.0f};

// 0 at the start, 1 at the end of a clip `length` long that began at `start`.
float Progress(float now, float start, float length) { return std::clamp((now - start) / length, 0.0f, 1.0f); }
// The start times begin at -10, further back than any clip length, so no clip plays when the
// game's clock starts at 0.
bool Playing(float now, float start, float length) { return now - start < length; }
// Rises from 0 to 1 at the middle and returns to 0, so movements scaled by it end where they
// began.
float Arc(float u) { return std::sin(kPi * u); }

// White leaves the other colour unchanged, so a clip without a tint shows the animal's own.
Color Times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void AvatarPuppet::TakeTriggers(float now) {
  Animator& a = *animator.get();
  // Death is taken before revival: if both arrive in one frame, the animal ends up alive and
  // getting up.
  if (a.ConsumeTrigger("DeathTrigger")) {
    dead_ = true;
    deathStart_ = now;
  }
  if (a.ConsumeTrigger("ReviveTrigger")) {
    // A revival of a living animal is used up without playing the clip.
    if (dead_) reviveStart_ = now;
    dead_ = false;
  }
  if (a.ConsumeTrigger("LightHitTrigger")) hitStart_ = now;
  if (a.ConsumeTrigger("JumpTrigger")) jumpStart_ = now;
  // If several fire in one frame, the last in this list wins, as they share one name and start
  // time.
  for (const auto& [trigger, name] :
       {std::pair{"RangeAttack1Trigger", "ranged"}, std::pair{"MoveAttack1Trigger", "moving attack"},
        std::pair{"SpecialAttack1Trigger", "special"}}) {
    if (a.ConsumeTrigger(trigger)) {
      action_ = name;
      actionStart_ = now;
    }
  }
  const int attack = a.GetInteger("Attack");
  // The clip restarts when the number changes, as from combo step 1 to 2. Zero is remembered as
  // well, so the same attack can start again after a pause.
  if (attack != attack_ && attack != 0) attackStart_ = now;
  attack_ = attack;
}

void AvatarPuppet::LateUpdate() {
  // Animator and figure are required; body and shadow may be missing and are checked where they
  // are used.
  if (animator.get() == nullptr || figure.get() == nullptr) return;
  const float now = Time::time();
  TakeTriggers(now);
  const Animator& a = *animator.get();
  const Rigidbody* rigid = body.get();

  // Facing: the side the animal's forward points to; straight at or away from the camera keeps
  // the last side.
  const Vector3 forward = transform().rotation() * Vector3(0.0f, 0.0f, 1.0f);
  if (std::abs(forward.x) > 0.05f) facesRight_ = forward.x > 0.0f;
  const float side = facesRight_ ? 1.0f : -1.0f;

  Vector3 offset{0.0f};
  float roll = 0.0f;
  Vector2 scale{1.0f, 1.0f};
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  // The speed test catches falls without a jump, while Jumping covers the top of a jump, where the
  // speed is near zero. Kinematic bodies are judged by Jumping alone.
  const bool airborne =
      a.GetInteger("Jumping") != 0 || (rigid != nullptr && std::abs(rigid->velocity.y) > 0.5f && !rigid->isKinematic);
  // The order of these branches is the priority: death hides the rest, then revival, hit, action,
  // attack, dash, jump, walk and idle. Hidden clips still run out, because their start times were
  // already taken.
  if (dead_) {
    pose_ = "dead";
    // Lying on its side about its feet, moved back over its shadow.
    const float u = Progress(now, deathStart_, kFallDownTime);
    // Progress stops at 1, so the animal stays down after 0.3 s; halfway, at 0.15 s, it is tilted
    // 45 degrees.
    roll = side * 90.0f * u;
    offset = {side * 1.2f * u, 0.35f * u, 0.0f};
    color = kDeadTint;
  } else if (Playing(now, reviveStart_, kGetUpTime)) {
    pose_ = "revive";
    // Runs the fall backwards from the same lying pose, so there is no jump between the two, and
    // adds a small hop.
    const float u = Progress(now, reviveStart_, kGetUpTime);
    roll = side * 90.0f * (1.0f - u);
    offset = {side * 1.2f * (1.0f - u), 0.35f * (1.0f - u) + 0.4f * Arc(u), 0.0f};
  } else if (Playing(now, hitStart_, kHitTime)) {
    pose_ = "hit";
    offset.x = 0.12f * std::sin(now * 60.0f) - side * 0.2f;
    roll = -side * 8.0f;
    color = kHitTint;
  } else if (Playing(now, actionStart_, kActionTime)) {
    pose_ = action_;
    const float u = Progress(now, actionStart_, kActionTime);
    if (action_ == "ranged") {
      offset.x = -side * 0.3f * Arc(u);
      scale = {1.0f + 0.1f * Arc(u), 1.0f + 0.1f * Arc(u)};
      color = kRangedTint;
    } else if (action_ == "moving attack") {
      offset.x = side * 1.4f * Arc(u);
      roll = -side * 15.0f * Arc(u);
    } else {
      // Two whole turns, so the figure ends upright.
      roll = -side * 720.0f * u;
      offset.y = 0.8f * Arc(u);
      scale = {1.0f + 0.3f * Arc(u), 1.0f + 0.3f * Arc(u)};
    }
  } else if (attack_ != 0) {
    pose_ = "attack " + std::to_string(attack_);
    const float u = Progress(now, attackStart_, kAttackTime);
    switch (attack_) {
      case 5:  // a bite: a snap forward and a swell
        offset.x = side * 0.3f * Arc(u);
        scale = {1.0f + 0.25f * Arc(u), 1.0f + 0.25f * Arc(u)};
        break;
      case 6:  // a spin
        roll = -side * 360.0f * u;
        break;
      case 7:  // a stomp: up, then squashed on landing
        // The factor 1.4 ends the leap at u of about 0.71, as the squash sets in. The squash then
        // holds while Attack stays 7.
        offset.y = 0.9f * Arc(std::min(1.0f, u * 1.4f));
        if (u > 0.7f) scale = {1.2f, 0.8f};
        break;
      default:  // the combo steps and attack 4: lunges, longer down the chain
        // Reaches 0.4, 0.6, 0.8 and 1.0 units for attacks 1 to 4; the clamp keeps other numbers
        // within that range.
        offset.x = side * (0.4f + 0.2f * static_cast<float>(std::clamp(attack_, 1, 4) - 1)) * Arc(u);
        roll = -side * 12.0f * Arc(u);
        break;
    }
  } else if (a.GetInteger("Dash") != 0) {
    pose_ = "dash";
    offset.x = side * 0.5f;
    scale = {1.25f, 0.85f};
    color = kDashTint;
  } else if (Playing(now, jumpStart_, kHopTime) || airborne) {
    // After a fall without a recent jump trigger u is 1, so the hop and stretch come out as
    // practically nothing.
    const float u = Progress(now, jumpStart_, kHopTime);
    pose_ = a.GetInteger("Jumping") == 2 || (rigid != nullptr && rigid->velocity.y < -0.5f) ? "fall" : "jump";
    // A display model does not fly: the figure hops on its own.
    if (rigid == nullptr || rigid->isKinematic) offset.y = 1.4f * Arc(u);
    scale = pose_ == "fall" ? Vector2{0.92f, 1.1f} : Vector2{1.0f - 0.1f * Arc(u), 1.0f + 0.12f * Arc(u)};
  } else if (a.GetBool("Moving")) {
    pose_ = "walk";
    // The absolute value gives two bobs per sway of the roll below, one for each side.
    offset.y = 0.2f * std::abs(std::sin(now * 12.0f));
    roll = 5.0f * std::sin(now * 12.0f);
  } else {
    pose_ = "idle";
    scale.y = 1.0f + 0.02f * std::sin(now * 3.0f);  // breathing
  }
  Show(offset, roll, scale, color);
}

void AvatarPuppet::Show(const Vector3& offset, float roll, const Vector2& scale, const Color& color) {
  const Transform& root = transform();
  const Vector3 feet = root.position();
  // The clips are drawn for an animal of scale 1: a scaled one moves as far in proportion.
  const float size = root.lossyScale().y;
  SpriteRenderer& drawn = *figure.get();
  // Set in world space, where the root's scale does not reach the offset, hence the factor size.
  // The local scale below needs none, being multiplied by the root's.
  drawn.transform().SetPosition(feet + offset * size);
  // A world rotation, so the root's turning does not swing the flat picture away from the camera.
  drawn.transform().SetRotation(QuaternionFromEuler({0.0f, 0.0f, roll}));
  drawn.transform().SetLocalScale({scale.x, scale.y, 1.0f});
  // The art looks to the left.
  drawn.flipX = facesRight_;
  drawn.color = Times(tint, color);

  if (SpriteRenderer* ground = shadow.get()) {
    // Starts 0.4 above the feet, so a floor they have sunk into slightly is still found. With no
    // floor within reach, the feet's own height serves.
    const auto hit = Physics::Raycast(feet + Vector3(0.0f, 0.4f, 0.0f), {0.0f, -1.0f, 0.0f}, 100.0f);
    const float floorY = hit ? hit->point.y : feet.y;
    const float height = std::max(0.0f, feet.y + offset.y * size - floorY);
    // On the floor this is 1 and the opacity 0.75; at a height of 2 it is about 0.59 and the
    // opacity about 0.59 as well.
    const float shrink = 1.0f / (1.0f + 0.35f * height);
    ground->transform().SetPosition({feet.x + offset.x * size, floorY, feet.z + 0.05f});
    ground->transform().SetRotation(Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    ground->transform().SetLocalScale({shrink, shrink, 1.0f});
    ground->color = {1.0f, 1.0f, 1.0f, 0.35f + 0.4f * shrink};
  }
}
