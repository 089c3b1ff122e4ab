#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Animator;
class Rigidbody;
class SpriteRenderer;

// The clips of a drawn animal: it reads the animation parameters its controller writes and
// poses the flat figure (a bob while walking, a hop, lunges, spins and bites for the attacks, a
// shake for a hit, lying down for death, getting up for revival), takes the triggers it acts
// on, and keeps the figure facing the camera, flipped to the side the animal looks to. The
// shadow stays on the ground below and shrinks as the animal rises.
class AvatarPuppet final : public Component {
public:
  Ref<Animator> animator;
  Ref<Rigidbody> body;
  Ref<SpriteRenderer> figure;
  Ref<SpriteRenderer> shadow;
  // The figure's own colour, under the tints of the clips.
  Color tint;

  // The clip showing now: "idle", "walk", "jump", "fall", "attack N", "ranged", "moving attack",
  // "special", "dash", "hit", "dead" or "revive".
  const std::string& pose() const { return pose_; }

protected:
  void LateUpdate() override;

private:
  void TakeTriggers(float now);
  void Show(const Vector3& offset, float roll, const Vector2& scale, const Color& color);

  std::string pose_ = "idle";
  float jumpStart_ = -10.0f;
  float hitStart_ = -10.0f;
  float deathStart_ = -10.0f;
  float reviveStart_ = -10.0f;
  float actionStart_ = -10.0f;
  std::string action_;
  int attack_ = 0;
  float attackStart_ = -10.0f;
  bool dead_ = false;
  bool facesRight_ = false;
};
