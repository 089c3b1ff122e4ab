/*
 * Derives the sky's angle from game time for both its material and its transform.
 */
#include "shell/scene/SkyRotation.h"

#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Time.h"

void TurnSky(SpriteRenderer& sky, float skyboxSpeed) {
  // Computed from total time, not accumulated, so a repeated call in one frame adds no turn: 12 s
  // at speed 5 gives 60 degrees.
  const float degrees = Time::time() * skyboxSpeed;
  sky.material().SetFloat(kSkyRotationParameter, degrees);
  sky.transform().SetLocalEulerAngles({0.0f, 0.0f, -degrees});
}
