/*
 * Keeps a single process-wide mixer that is created silent on first use, and hands out voice ids
 * from one shared counter.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <atomic>

#include "platform/audio/SilentMixer.h"

void AudioMixer::SetMasterVolume(float volume) {
  masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
  OnMasterVolumeChanged();
}

VoiceId AudioMixer::NextVoiceId() {
  static std::atomic<VoiceId> next{1};
  return next.fetch_add(1);
}

namespace {

std::unique_ptr<AudioMixer>& InstalledMixer() {
  static std::unique_ptr<AudioMixer> mixer;
  return mixer;
}

}  // namespace

AudioMixer& Audio::mixer() {
  std::unique_ptr<AudioMixer>& mixer = InstalledMixer();
  if (!mixer) mixer = std::make_unique<SilentMixer>();
  return *mixer;
}

void Audio::SetMixer(std::unique_ptr<AudioMixer> mixer) {
  std::unique_ptr<AudioMixer>& installed = InstalledMixer();
  if (!mixer) mixer = std::make_unique<SilentMixer>();
  // Runs before the move below destroys the old mixer, as its volume could not be read afterwards.
  if (installed) mixer->SetMasterVolume(installed->masterVolume());
  installed = std::move(mixer);
}
