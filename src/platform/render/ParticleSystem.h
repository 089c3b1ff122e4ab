#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

// Simple CPU particles simulated in world space (playOnAwake starts it before its first frame). While playing it emits emissionRate particles
// per second (plus any bursts at their times) for `duration` seconds, repeating when looping.
// Each particle starts at the emitter (within shapeRadius), flies along the emitter's up axis
// spread by up to shapeAngle degrees at startSpeed, accelerates by acceleration plus gravity,
// and fades from startColor to endColor over its lifetime. Drawn as camera-facing squares of
// startSize world units (with the sprite, or plain colour without one).
class ParticleSystem final : public Renderer {
public:
  ParticleSystem() : Renderer(RendererKind::Particles) {}

  struct Burst {
    float time = 0;
    int count = 10;
  };
  struct Particle {
    Vector3 position{0.0f};
    Vector3 velocity{0.0f};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color;
  };

  float duration = 5.0f;
  bool loop = true;
  bool playOnAwake = true;
  float startLifetime = 2.0f;
  float startSpeed = 3.0f;
  float startSize = 0.2f;
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 0};
  float gravityModifier = 0.0f;  // multiples of 9.81 units/s^2 downwards
  Vector3 acceleration{0.0f};
  float emissionRate = 10.0f;
  std::vector<Burst> bursts;
  int maxParticles = 1000;
  float shapeAngle = 25.0f;
  float shapeRadius = 0.0f;
  Sprite sprite;

  void Play();
  // Stops emitting; live particles finish their lives unless clear is set.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  // True while emitting or while any particle is still alive.
  bool isAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  float time() const { return time_; }

  // Advances the simulation; called every frame from Update with the frame's delta.
  void Simulate(float deltaSeconds);

protected:
  void Start() override;
  void Update() override;

private:
  void EmitOne();

  std::vector<Particle> particles_;
  bool playing_ = false;
  float time_ = 0;
  float emitDebt_ = 0;
  size_t nextBurst_ = 0;
};
