/*
 * Keeps a table of voices whose progress is computed from game time, so nothing has to tick.
 * Queries go through FindPlaying, which treats an expired voice as absent, while its entry stays
 * in the table until a stop or a later Play removes it.
 */
#include "platform/audio/SilentMixer.h"

#include <algorithm>

#include "platform/time/Time.h"

VoiceId SilentMixer::Play(const AudioClipPtr& clip, const VoiceParams& params) {
  if (!clip) return 0;
  ForgetFinished();
  const VoiceId id = NextVoiceId();
  Voice voice;
  voice.clock = VoiceClock::Start(Time::timeAsDouble(), *clip, params);
  voice.volume = std::clamp(params.volume, 0.0f, 1.0f);
  voices_.emplace(id, voice);
  return id;
}

void SilentMixer::Stop(VoiceId voice) { voices_.erase(voice); }

void SilentMixer::StopAll() { voices_.clear(); }

bool SilentMixer::IsPlaying(VoiceId voice) const { return FindPlaying(voice) != nullptr; }

double SilentMixer::Position(VoiceId voice) const {
  const Voice* v = FindPlaying(voice);
  return v != nullptr ? v->clock.Position(Time::timeAsDouble()) : 0.0;
}

void SilentMixer::SetVolume(VoiceId voice, float volume) {
  auto it = voices_.find(voice);
  if (it != voices_.end()) it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

float SilentMixer::EffectiveVolume(VoiceId voice) const {
  const Voice* v = FindPlaying(voice);
  // The master is multiplied in on reading, so changing it needs no pass over the voices: 0.5
  // under a master of 0.4 gives 0.2.
  return v != nullptr ? v->volume * masterVolume() : 0.0f;
}

const SilentMixer::Voice* SilentMixer::FindPlaying(VoiceId voice) const {
  auto it = voices_.find(voice);
  // A 2 s clip at pitch 2 counts as finished 1 s after its start.
  if (it == voices_.end() || it->second.clock.Finished(Time::timeAsDouble())) return nullptr;
  return &it->second;
}

void SilentMixer::ForgetFinished() {
  const double now = Time::timeAsDouble();
  std::erase_if(voices_, [now](const auto& entry) { return entry.second.clock.Finished(now); });
}
