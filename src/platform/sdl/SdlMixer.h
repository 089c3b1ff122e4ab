#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/VoiceClock.h"

struct Mix_Chunk;

// Plays clips through SDL_mixer: each clip is converted once to the device's format (and rate,
// which is also how pitch is done) and kept as a chunk; every voice gets a channel of its own.
// Only one can be open at a time, as SDL_mixer has one device.
class SdlMixer final : public AudioMixer {
public:
  // Opens the default audio device. Null, with a log line, when there is none.
  static std::unique_ptr<SdlMixer> Open();
  // SDL_mixer when a device opens, otherwise the silent mixer (logged), so the game always runs.
  static std::unique_ptr<AudioMixer> OpenOrSilent();
  ~SdlMixer() override;
  SdlMixer(const SdlMixer&) = delete;
  SdlMixer& operator=(const SdlMixer&) = delete;

  VoiceId Play(const AudioClipPtr& clip, const VoiceParams& params) override;
  void Stop(VoiceId voice) override;
  void StopAll() override;
  bool IsPlaying(VoiceId voice) const override;
  double Position(VoiceId voice) const override;
  void SetVolume(VoiceId voice, float volume) override;
  std::string_view name() const override { return "SDL_mixer"; }

  int deviceFrequency() const { return frequency_; }
  int deviceChannels() const { return channels_; }

private:
  struct Chunk;
  struct Voice {
    int channel = -1;
    VoiceClock clock;
    float volume = 1.0f;
    std::shared_ptr<Chunk> chunk;  // keeps the samples alive while the channel plays them
  };
  using ChunkKey = std::pair<const AudioClip*, int>;  // clip, pitch in thousandths

  SdlMixer(int frequency, std::uint16_t format, int channels);
  std::shared_ptr<Chunk> ChunkFor(const AudioClipPtr& clip, float pitch);
  int StartOnFreeChannel(Mix_Chunk* chunk, bool loop);
  void ApplyVolume(const Voice& voice) const;
  void OnMasterVolumeChanged() override;

  int frequency_;
  std::uint16_t format_;
  int channels_;
  std::map<ChunkKey, std::shared_ptr<Chunk>> chunks_;
  std::map<VoiceId, Voice> voices_;
  std::vector<VoiceId> channelVoice_;  // which voice each mixing channel is sounding
};
