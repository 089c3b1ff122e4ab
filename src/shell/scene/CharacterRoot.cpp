/*
 * Runs the flip-book as a routine that starts a fresh copy of itself after each pass.
 */
#include "shell/scene/CharacterRoot.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Waits.h"

void CharacterRoot::Start() { StartRoutine(Show()); }

Routine CharacterRoot::Show() {
  // Without this exit an empty list would restart itself with no wait in between.
  if (m_Sprite.empty()) co_return;
  for (const Sprite& sprite : m_Sprite) {
    if (SpriteRenderer* renderer = m_SpriteRenderer.get()) renderer->sprite = sprite;
    co_await WaitSeconds(kFrameSeconds);
  }
  StartRoutine(Show());
}
