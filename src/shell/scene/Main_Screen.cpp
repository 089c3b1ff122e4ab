/*
 * Turns the sky on each update, provided a renderer is set.
 */
#include "shell/scene/Main_Screen.h"

#include "platform/render/SpriteRenderer.h"
#include "shell/scene/SkyRotation.h"

void Main_Screen::Update() {
  if (SpriteRenderer* sky = m_Sky.get()) TurnSky(*sky, SkyboxSpeed);
}
