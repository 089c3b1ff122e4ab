#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class GameObject;

// Throws `count` copies of a template out from this object's position: each flies off in a
// random direction on the x/y plane at startSpeed, accelerates by acceleration and is destroyed
// after `duration` seconds (coins from a win, sparks from a bonus).
class ParticleBurst final : public Component {
public:
  std::string templatePath;
  int count = 10;
  float startSpeed = 5.0f;
  float duration = 1.0f;
  Vector3 acceleration{0.0f, -9.81f, 0.0f};

  // Starts a burst; a burst still in flight keeps going alongside.
  void Play();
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
    float age = 0;
  };
  std::vector<Piece> pieces_;
};
