#pragma once

#include <unordered_map>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/VoiceClock.h"

// A mixer that makes no sound: each voice lasts its clip's length (divided by pitch) in game
// time, and a looping voice lasts until stopped. Used headless and by every test.
class SilentMixer final : public AudioMixer {
public:
  VoiceId Play(const AudioClipPtr& clip, const VoiceParams& params) override;
  void Stop(VoiceId voice) override;
  void StopAll() override;
  bool IsPlaying(VoiceId voice) const override;
  double Position(VoiceId voice) const override;
  void SetVolume(VoiceId voice, float volume) override;
  std::string_view name() const override { return "silent"; }

  // The volume the voice would be heard at (its own times the master), 0 when not playing.
  float EffectiveVolume(VoiceId voice) const;

private:
  struct Voice {
    VoiceClock clock;
    float volume = 1.0f;
  };
  const Voice* FindPlaying(VoiceId voice) const;
  void ForgetFinished();

  std::unordered_map<VoiceId, Voice> voices_;
};
