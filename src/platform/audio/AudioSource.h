#pragma once

#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"

// Plays a clip on the installed mixer. `clip` and `loop` are read by Play; volume, mute and
// pitch setters clamp their value, and volume and mute also apply to what is already sounding.
// Disabling or destroying the source stops it.
class AudioSource : public Component {
public:
  AudioClipPtr clip;
  bool loop = false;

  static constexpr float kMinPitch = 0.1f;
  static constexpr float kMaxPitch = 4.0f;

  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);  // clamped to kMinPitch..kMaxPitch, used from the next Play

  // Restarts `clip` from the beginning (a source sounds one main clip at a time).
  void Play();
  // Ends the main clip and every one-shot.
  void Stop();
  // Sounds `oneShot` once on top of whatever plays, at volume * volumeScale.
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);

  // True while the main clip or any one-shot is sounding.
  bool isPlaying() const;
  // Seconds into the main clip.
  float time() const;

protected:
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

private:
  struct OneShot {
    VoiceId voice;
    float volumeScale;
  };
  float HeardVolume(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
  void ApplyVolume();

  float volume_ = 1.0f;
  bool mute_ = false;
  float pitch_ = 1.0f;
  VoiceId voice_ = 0;
  std::vector<OneShot> oneShots_;
};
