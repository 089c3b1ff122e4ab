#pragma once

#include <cstdint>
#include <string_view>

#include "platform/audio/AudioClip.h"

// Handle of one sounding clip. Ids are unique across all mixers for the life of the process and
// never reused, so a stale id simply reads as "not playing". 0 means no voice.
using VoiceId = std::uint64_t;

struct VoiceParams {
  float volume = 1.0f;  // 0..1, before the master volume
  bool loop = false;    // read when the voice starts
  float pitch = 1.0f;   // playback rate
};

// What audio sources talk to. The window build plays through SDL_mixer; headless and in tests a
// silent mixer stands in whose voices last exactly as long in game time.
class AudioMixer {
public:
  virtual ~AudioMixer() = default;

  // Starts the clip and returns its voice, or 0 when it could not be started (logged).
  virtual VoiceId Play(const AudioClipPtr& clip, const VoiceParams& params) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void StopAll() = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;
  // Seconds into the clip (wrapping when looping); 0 once the voice ended.
  virtual double Position(VoiceId voice) const = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual std::string_view name() const = 0;

  // The listener's volume, 0..1, applied on top of every voice's own volume.
  void SetMasterVolume(float volume);
  float masterVolume() const { return masterVolume_; }

protected:
  static VoiceId NextVoiceId();
  virtual void OnMasterVolumeChanged() {}

private:
  float masterVolume_ = 1.0f;
};

// The mixer the game plays through. Until one is installed this is a silent mixer.
class Audio {
public:
  static AudioMixer& mixer();
  // Replaces the mixer (null installs a fresh silent one); the master volume carries over and
  // the old mixer's voices end with it.
  static void SetMixer(std::unique_ptr<AudioMixer> mixer);
};
