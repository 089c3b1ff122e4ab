/*
 * Plays clips on SDL_mixer channels and hands out voice ids for them. Play gets a converted chunk
 * from the cache, starts it on a free channel and records a voice; the other calls find the voice
 * by id and act on its channel. voices_ and channelVoice_ describe the same pairing from both
 * sides, so they must change together. A voice that ends by itself stays in voices_ until its
 * channel is reused or it is stopped. One process-wide flag, held from Open to the destructor,
 * keeps a second mixer off the device.
 */
#include "platform/sdl/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

#include "platform/audio/SilentMixer.h"
#include "platform/log/Debug.h"
#include "platform/time/Time.h"

namespace {

// Values asked of the device, not promised by it: conversion uses what Mix_QuerySpec reports
// afterwards. At 44100 Hz a buffer of 1024 frames lasts about 23 ms.
constexpr int kOutputFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kInitialMixChannels = 32;
constexpr int kMaxMixChannels = 256;

bool g_deviceOpen = false;

}  // namespace

// A clip converted to the device format. SDL_mixer does not own the samples of a chunk made
// with Mix_QuickLoad_RAW, so they live here and are released after the chunk.
struct SdlMixer::Chunk {
  // Weak, so the cache does not keep a clip in memory; once it expires, ChunkFor drops the entry.
  std::weak_ptr<const AudioClip> clip;
  std::vector<Uint8> pcm;
  Mix_Chunk* chunk = nullptr;

  // The body runs before pcm is destroyed, so SDL_mixer has let go of the samples by the time
  // their memory goes.
  ~Chunk() {
    if (chunk != nullptr) Mix_FreeChunk(chunk);  // also halts any channel still on it
  }
};

std::unique_ptr<SdlMixer> SdlMixer::Open() {
  if (g_deviceOpen) {
    Debug::LogError("Audio: SDL_mixer is already open; only one mixer can use the device");
    return nullptr;
  }
  // SDL counts subsystem starts, so each success here needs one SDL_QuitSubSystem: below if
  // opening fails, otherwise in the destructor.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::LogWarning(fmt::format("Audio: no audio device ({})", SDL_GetError()));
    return nullptr;
  }
  if (Mix_OpenAudio(kOutputFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
    Debug::LogWarning(fmt::format("Audio: cannot open the audio device ({})", Mix_GetError()));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  g_deviceOpen = true;
  return std::unique_ptr<SdlMixer>(new SdlMixer(frequency, format, channels));
}

std::unique_ptr<AudioMixer> SdlMixer::OpenOrSilent() {
  if (std::unique_ptr<SdlMixer> mixer = Open()) return mixer;
  Debug::Log("Audio: playing silently, sounds keep their timing");
  return std::make_unique<SilentMixer>();
}

SdlMixer::SdlMixer(int frequency, std::uint16_t format, int channels)
    : frequency_(frequency), format_(format), channels_(channels) {
  // Sized by what SDL_mixer really allocated, so channel numbers index it directly. 0 marks a
  // channel without a voice.
  channelVoice_.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialMixChannels)), 0);
}

SdlMixer::~SdlMixer() {
  // Chunks are shared by voices_ and chunks_, so both are emptied before Mix_CloseAudio; the
  // chunks are then freed while the mixer is still open.
  Mix_HaltChannel(-1);
  voices_.clear();
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_deviceOpen = false;
}

std::shared_ptr<SdlMixer::Chunk> SdlMixer::ChunkFor(const AudioClipPtr& clip, float pitch) {
  // The key holds a bare address that a later clip could get again, so expired entries must go
  // before the lookup. A voice still sounding keeps its own reference to the chunk.
  std::erase_if(chunks_, [](const auto& entry) { return entry.second->clip.expired(); });
  // Pitches equal to the nearest thousandth share a chunk: 1.2501 and 1.2504 both give 1250.
  const ChunkKey key{clip.get(), static_cast<int>(std::lround(pitch * 1000.0f))};
  if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;

  // Playing faster is the same as claiming the samples were recorded at a higher rate.
  const int sourceRate = std::max(1, static_cast<int>(std::lround(clip->frequency() * static_cast<double>(pitch))));
  // For example, a 22050 Hz clip at pitch 2 is declared as 44100 Hz; on a 44100 Hz device it needs
  // no resampling and lasts half as long.
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(clip->channels()), sourceRate, format_,
                        static_cast<Uint8>(channels_), frequency_) < 0) {
    Debug::LogError(fmt::format("Audio: cannot convert clip '{}' ({})", clip->name(), SDL_GetError()));
    return nullptr;
  }
  auto chunk = std::make_shared<Chunk>();
  chunk->clip = clip;
  const size_t bytes = clip->data().size() * sizeof(float);
  // SDL converts in place, so the buffer needs room for the largest intermediate size, len_mult
  // times the input.
  chunk->pcm.resize(bytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
  std::memcpy(chunk->pcm.data(), clip->data().data(), bytes);
  cvt.len = static_cast<int>(bytes);
  cvt.buf = chunk->pcm.data();
  if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) {
    Debug::LogError(fmt::format("Audio: cannot convert clip '{}' ({})", clip->name(), SDL_GetError()));
    return nullptr;
  }
  // len_cvt is only filled in by SDL_ConvertAudio; without a conversion the input length stands.
  const int converted = cvt.needed != 0 ? cvt.len_cvt : cvt.len;
  chunk->pcm.resize(static_cast<size_t>(converted));
  // The chunk keeps this pointer, so pcm must not be resized from here on.
  chunk->chunk = Mix_QuickLoad_RAW(chunk->pcm.data(), static_cast<Uint32>(chunk->pcm.size()));
  if (chunk->chunk == nullptr) {
    Debug::LogError(fmt::format("Audio: cannot load clip '{}' ({})", clip->name(), Mix_GetError()));
    return nullptr;
  }
  chunks_.emplace(key, chunk);
  return chunk;
}

// Channel -1 lets SDL_mixer pick a free one. When none is free, the pool doubles (32, 64, 128,
// 256) and the start is tried once more; a negative result means no channel could be had.
int SdlMixer::StartOnFreeChannel(Mix_Chunk* chunk, bool loop) {
  const int loops = loop ? -1 : 0;
  int channel = Mix_PlayChannel(-1, chunk, loops);
  if (channel < 0 && static_cast<int>(channelVoice_.size()) < kMaxMixChannels) {
    const int more = std::min(kMaxMixChannels, static_cast<int>(channelVoice_.size()) * 2);
    channelVoice_.resize(static_cast<size_t>(Mix_AllocateChannels(more)), 0);
    channel = Mix_PlayChannel(-1, chunk, loops);
  }
  return channel;
}

VoiceId SdlMixer::Play(const AudioClipPtr& clip, const VoiceParams& params) {
  if (!clip || clip->samples() == 0) return 0;
  std::shared_ptr<Chunk> chunk = ChunkFor(clip, std::max(params.pitch, static_cast<float>(VoiceClock::kMinPitch)));
  if (!chunk) return 0;
  const int channel = StartOnFreeChannel(chunk->chunk, params.loop);
  if (channel < 0) {
    Debug::LogWarning(fmt::format("Audio: every channel is busy, '{}' is skipped ({})", clip->name(), Mix_GetError()));
    return 0;
  }
  const auto slot = static_cast<size_t>(channel);
  voices_.erase(channelVoice_[slot]);  // whatever this channel played before has ended
  const VoiceId id = NextVoiceId();
  channelVoice_[slot] = id;
  Voice& voice = voices_[id];
  voice.channel = channel;
  voice.clock = VoiceClock::Start(Time::timeAsDouble(), *clip, params);
  voice.volume = std::clamp(params.volume, 0.0f, 1.0f);
  voice.chunk = std::move(chunk);
  // A channel keeps the volume of its previous sound, so it is set at every start.
  ApplyVolume(voice);
  return id;
}

void SdlMixer::Stop(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  const auto slot = static_cast<size_t>(it->second.channel);
  // Erasing the voice alone would not silence it, since chunks_ may still hold the chunk.
  Mix_HaltChannel(it->second.channel);
  channelVoice_[slot] = 0;
  voices_.erase(it);
}

void SdlMixer::StopAll() {
  Mix_HaltChannel(-1);
  std::fill(channelVoice_.begin(), channelVoice_.end(), 0);
  voices_.clear();
}

// Play erases a channel's old voice when reusing it, so the channel asked here cannot be sounding
// a different voice.
bool SdlMixer::IsPlaying(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && Mix_Playing(it->second.channel) != 0;
}

double SdlMixer::Position(VoiceId voice) const {
  if (!IsPlaying(voice)) return 0.0;
  return voices_.at(voice).clock.Position(Time::timeAsDouble());
}

void SdlMixer::SetVolume(VoiceId voice, float volume) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.volume = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume(it->second);
}

void SdlMixer::ApplyVolume(const Voice& voice) const {
  // Voice volume 0.5 with master volume 0.5 gives 32 of SDL_mixer's 128.
  Mix_Volume(voice.channel, static_cast<int>(std::lround(voice.volume * masterVolume() * MIX_MAX_VOLUME)));
}

void SdlMixer::OnMasterVolumeChanged() {
  for (const auto& [id, voice] : voices_) ApplyVolume(voice);
}
