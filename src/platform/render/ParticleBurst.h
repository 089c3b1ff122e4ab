#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class GameObject;

// Throws `count` copies of a template out from this object (coins from a win, sparks from a
// bonus, the shower of a jackpot). Each Run makes one burst: every copy starts at the emitter
// (or at a random point of the box of half-size spawnExtents around it), flies off in a random
// direction of the x/y plane at startSpeed, accelerates by the acceleration the emitter had
// when the burst was run, turns about its own vertical axis, and is destroyed `duration`
// seconds after its burst. Changing the emitter later shapes the next burst, not those in flight.
//
// The copies are the emitter's children and move in its space, so scaling the emitter scales
// the whole burst (its spread, speed and acceleration with the copies' size).
class ParticleBurst final : public Component {
public:
  std::string templatePath;
  int count = 10;
  float startSpeed = 5.0f;
  float duration = 1.0f;
  Vector3 acceleration{0.0f, -9.81f, 0.0f};
  Vector3 spawnExtents{0.0f};
  // Each copy turns at a random rate between half this and this, in degrees a second, either way.
  float spinSpeed = 0.0f;

  // Starts a burst; a burst still in flight keeps going alongside.
  void Run();
  // Destroys every piece in flight.
  void Stop();
  bool isPlaying() const { return !pieces_.empty(); }
  int pieceCount() const { return static_cast<int>(pieces_.size()); }

  // Moves the pieces; called every frame from Update with the frame's delta.
  void Advance(float deltaSeconds);

protected:
  void Update() override;
  void OnDestroy() override { Stop(); }

private:
  struct Piece {
    Ref<GameObject> object;
    Vector3 velocity;
    Vector3 acceleration;
    float spin = 0;   // degrees a second
    float angle = 0;  // degrees
    float age = 0;
  };
  std::vector<Piece> pieces_;
};
