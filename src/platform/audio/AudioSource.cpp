/*
 * Turns a source's clip and settings into voices on the installed mixer. It remembers only voice
 * ids, one for the main clip and a list for one-shots, and asks the mixer whether they still
 * sound. Volume and mute changes are pushed to those remembered voices, while pitch waits for the
 * next start.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

void AudioSource::SetPitch(float pitch) { pitch_ = std::clamp(pitch, kMinPitch, kMaxPitch); }

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Debug::LogWarning(fmt::format("Audio source on '{}' is disabled and cannot play", gameObject().name()));
    return;
  }
  AudioMixer& mixer = Audio::mixer();
  if (voice_ != 0) mixer.Stop(voice_);
  // Without a clip the old voice has still been stopped, and the id of 0 leaves the main clip
  // silent.
  voice_ = clip ? mixer.Play(clip, {HeardVolume(1.0f), loop, pitch_}) : 0;
}

void AudioSource::Stop() {
  AudioMixer& mixer = Audio::mixer();
  if (voice_ != 0) mixer.Stop(voice_);
  voice_ = 0;
  for (const OneShot& shot : oneShots_) mixer.Stop(shot.voice);
  oneShots_.clear();
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!oneShot) {
    Debug::LogWarning(fmt::format("Audio source on '{}': PlayOneShot without a clip", gameObject().name()));
    return;
  }
  if (!isActiveAndEnabled()) {
    Debug::LogWarning(fmt::format("Audio source on '{}' is disabled and cannot play", gameObject().name()));
    return;
  }
  AudioMixer& mixer = Audio::mixer();
  // Ended one-shots leave the list only here and in Stop, so repeated shots do not pile up.
  std::erase_if(oneShots_, [&mixer](const OneShot& shot) { return !mixer.IsPlaying(shot.voice); });
  const float scale = std::max(0.0f, volumeScale);
  const VoiceId voice = mixer.Play(oneShot, {std::min(1.0f, HeardVolume(scale)), false, pitch_});
  // The scale is stored uncapped so that ApplyVolume can recompute: scale 3 at volume 0.4 is
  // capped to 1, and at volume 0.2 it gives 0.6.
  if (voice != 0) oneShots_.push_back({voice, scale});
}

bool AudioSource::isPlaying() const {
  const AudioMixer& mixer = Audio::mixer();
  if (voice_ != 0 && mixer.IsPlaying(voice_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [&mixer](const OneShot& shot) { return mixer.IsPlaying(shot.voice); });
}

float AudioSource::time() const { return voice_ != 0 ? static_cast<float>(Audio::mixer().Position(voice_)) : 0.0f; }

void AudioSource::ApplyVolume() {
  AudioMixer& mixer = Audio::mixer();
  if (voice_ != 0) mixer.SetVolume(voice_, HeardVolume(1.0f));
  for (const OneShot& shot : oneShots_) mixer.SetVolume(shot.voice, std::min(1.0f, HeardVolume(shot.volumeScale)));
}
