/*
 * Spawns bursts of template copies and moves them by hand each frame until they expire. Run
 * launches the pieces as children of the emitter, Update passes the frame's delta to Advance, and
 * Advance moves, ages and destroys them. They share pieces_, whose object references are tested
 * before use because a piece can be gone before its time is up.
 */
#include "platform/render/ParticleBurst.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/log/Debug.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"

namespace {

// A zero or negative half-size gives 0 without drawing a random number.
float Spread(float halfSize) { return halfSize > 0.0f ? Random::Range(-halfSize, halfSize) : 0.0f; }

}  // namespace

void ParticleBurst::Run() {
  if (!Templates::Has(templatePath)) {
    Debug::LogWarning("ParticleBurst: no template \"" + templatePath + "\"");
    return;
  }
  // The max keeps a negative count from turning into a huge size_t.
  pieces_.reserve(pieces_.size() + static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    GameObject* piece = Templates::Instantiate(templatePath, &transform());
    if (piece == nullptr) return;
    const Vector3 start{Spread(spawnExtents.x), Spread(spawnExtents.y), Spread(spawnExtents.z)};
    const float direction = Random::Range(0.0f, glm::two_pi<float>());
    Piece launched{piece, Vector3(std::cos(direction), std::sin(direction), 0.0f) * startSpeed, acceleration};
    if (spinSpeed != 0.0f) {
      // With spinSpeed 180 the rate is 90 to 180 degrees a second, and an even toss picks the
      // direction.
      launched.spin = Random::Range(0.5f, 1.0f) * spinSpeed * (Random::value() < 0.5f ? -1.0f : 1.0f);
      launched.angle = Random::Range(0.0f, 360.0f);
    }
    piece->transform().SetLocalPosition(start);
    piece->transform().SetLocalRotation(glm::angleAxis(glm::radians(launched.angle), Vector3(0.0f, 1.0f, 0.0f)));
    pieces_.push_back(launched);
  }
}

void ParticleBurst::Stop() {
  for (Piece& p : pieces_) {
    if (GameObject* o = p.object.get()) Destroy(*o);
  }
  pieces_.clear();
}

void ParticleBurst::Update() { Advance(Time::deltaTime()); }

void ParticleBurst::Advance(float dt) {
  for (Piece& p : pieces_) {
    GameObject* o = p.object.get();
    if (o == nullptr) continue;
    p.age += dt;
    if (p.age >= duration) {
      Destroy(*o);
      p.object.reset();
      continue;
    }
    // Velocity changes before position, so this frame's step already uses the new speed.
    p.velocity += p.acceleration * dt;
    Transform& t = o->transform();
    t.SetLocalPosition(t.localPosition() + p.velocity * dt);
    if (p.spin != 0.0f) {
      p.angle = std::fmod(p.angle + p.spin * dt, 360.0f);
      t.SetLocalRotation(glm::angleAxis(glm::radians(p.angle), Vector3(0.0f, 1.0f, 0.0f)));
    }
  }
  // Removes expired pieces and those whose object had already gone; erasing inside the loop above
  // would invalidate its iteration.
  std::erase_if(pieces_, [](const Piece& p) { return !p.object; });
}
