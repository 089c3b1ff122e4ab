/*
 * Passes the sky renderer, when set, to TurnSky every frame.
 */
#include "shell/stage/StereoCameraA.h"

#include "platform/render/SpriteRenderer.h"
#include "shell/scene/SkyRotation.h"

void StereoCameraA::Update() {
  if (SpriteRenderer* sky = m_Sky.get()) TurnSky(*sky, SkyboxSpeed);
}
