/*
 * Runs a particle emitter on the CPU. Update feeds the frame's delta to Simulate, which first
 * moves, recolours and removes live particles and then, while playing, emits new ones through Emit
 * and EmitOne. Play resets the clock, the emission remainder and the burst index, and sorts the
 * bursts by time, which Simulate relies on when it walks them by index.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"

namespace {
constexpr float kGravity = 9.81f;

Color Lerp(const Color& a, const Color& b, float t) {
  return {std::lerp(a.r, b.r, t), std::lerp(a.g, b.g, t), std::lerp(a.b, b.b, t), std::lerp(a.a, b.a, t)};
}
}  // namespace

void ParticleSystem::Start() {
  if (playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = true;
  time_ = 0;
  emitDebt_ = 0;
  nextBurst_ = 0;
  std::sort(bursts.begin(), bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  // At the cap a new particle is dropped, not queued for later.
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  const Quaternion rotation = transform().rotation();
  const float spread = glm::radians(Random::Range(-shapeAngle, shapeAngle));
  // A spread of 0 gives (0, 1), straight up; 90 degrees gives (-1, 0), so positive angles lean
  // left.
  const Vector3 localDir{-std::sin(spread), std::cos(spread), 0.0f};
  const float offsetAngle = Random::Range(0.0f, glm::two_pi<float>());
  // The square root spreads points evenly over the disc, where a plain random radius would crowd
  // the centre: a value of 0.25 lands at half the radius.
  const float offset = shapeRadius * std::sqrt(Random::value());
  const Vector3 localOffset{std::cos(offsetAngle) * offset, std::sin(offsetAngle) * offset, 0.0f};
  Particle p;
  p.position = transform().position() + rotation * localOffset;
  p.velocity = rotation * localDir * startSpeed;
  // The floor keeps Simulate from dividing the age by zero.
  p.lifetime = std::max(startLifetime, 1e-3f);
  p.size = startSize;
  p.color = startColor;
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  if (dt < 0) return;
  const Vector3 accel = acceleration + Vector3(0.0f, -kGravity * gravityModifier, 0.0f);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += accel * dt;
    p.position += p.velocity * dt;
    // Blends the emitter's current colours, so changing them also recolours particles in flight.
    p.color = Lerp(startColor, endColor, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (!playing_) return;
  float remaining = dt;
  while (remaining > 0 && playing_) {
    // Emit up to the end of the cycle, then wrap (looping) or stop.
    const float step = std::min(remaining, std::max(duration - time_, 0.0f));
    const float end = time_ + step;
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= end) Emit(bursts[nextBurst_++].count);
    // The fraction is carried over: at rate 10 and steps of 0.016 s the debt grows by 0.16, so the
    // seventh step reaches 1.12, emits one and keeps 0.12.
    emitDebt_ += emissionRate * step;
    const int whole = static_cast<int>(emitDebt_);
    Emit(whole);
    emitDebt_ -= static_cast<float>(whole);
    time_ = end;
    remaining -= step;
    if (time_ >= duration) {
      // A duration of zero or less stops even a looping system, because a pass would use up no
      // time and the while loop would not end.
      if (!loop || duration <= 0) {
        playing_ = false;
      } else {
        time_ = 0;
        nextBurst_ = 0;
      }
    }
  }
}
