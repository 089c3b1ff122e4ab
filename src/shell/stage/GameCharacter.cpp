/*
 * Runs an endless routine from Start that alternates random waits with one random sound; a missing
 * source or clip makes no sound.
 */
#include "shell/stage/GameCharacter.h"

#include "platform/audio/AudioSource.h"
#include "platform/random/Random.h"
#include "shell/stage/AmbientWait.h"

namespace {

void Sound(AudioSource* source, const AudioClipPtr& clip) {
  if (source == nullptr || !clip) return;
  source->clip = clip;
  source->Play();
}

}  // namespace

void GameCharacter::Start() { StartRoutine(Ambient()); }

Routine GameCharacter::Ambient() {
  while (true) {
    co_await WaitSeconds(static_cast<float>(DrawAmbientWait()));
    if (!m_AudioClips.empty()) {
      // The upper bound is exclusive: three clips give 0, 1 or 2.
      Sound(m_AudioSource.get(),
            m_AudioClips[static_cast<std::size_t>(Random::Range(0, static_cast<int>(m_AudioClips.size())))]);
    }
    co_await WaitSeconds(static_cast<float>(DrawAmbientWait()));
  }
}
