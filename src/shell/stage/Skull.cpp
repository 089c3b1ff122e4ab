/*
 * Runs an endless routine from Start that pairs a fixed sound with a randomly drawn clip; either
 * can be absent without holding back the other.
 */
#include "shell/stage/Skull.h"

#include "platform/audio/AudioSource.h"
#include "platform/random/Random.h"
#include "shell/stage/AmbientWait.h"
#include "shell/stage/ClipPlayer.h"

namespace {

void SoundSkull(AudioSource* source, const AudioClipPtr& clip) {
  if (source == nullptr || !clip) return;
  source->clip = clip;
  source->Play();
}

}  // namespace

void Skull::Start() { StartRoutine(Ambient()); }

Routine Skull::Ambient() {
  while (true) {
    co_await WaitSeconds(static_cast<float>(DrawAmbientWait()));
    if (!m_AudioClips.empty()) SoundSkull(m_AudioSource.get(), m_AudioClips.front());
    if (ClipPlayer* player = m_Animation.get(); player != nullptr && !m_AniList.empty()) {
      player->Play(m_AniList[static_cast<std::size_t>(Random::Range(0, static_cast<int>(m_AniList.size())))]);
    }
    // With the wait that opens the loop, two draws separate consecutive shows, but only one
    // precedes the first.
    co_await WaitSeconds(static_cast<float>(DrawAmbientWait()));
  }
}
