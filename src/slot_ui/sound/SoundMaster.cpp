/*
 * Plays music and one-shot clips under one volume and two on/off switches. A clip request ends in
 * a routine that makes a child source, waits the delay, plays, cleans up and calls back. Music
 * requests meet in PlayCurrentMusic, which compares the source with the wanted clip and switch and
 * then starts, swaps, fades or stops it. A single tween handle stands for the fade under way, so a
 * pending fade is cancelled before a new one begins.
 */
#include "slot_ui/sound/SoundMaster.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Singleton.h"
#include "platform/log/Debug.h"
#include "platform/settings/Settings.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"

namespace Zelto {

SoundMaster* SoundMaster::instance_ = nullptr;

namespace {

// Settings and scene values may hold anything; the volume is a share of full loudness.
float ClampVolume(float volume, float fallback) {
  // NaN needs the finite test because std::clamp would hand it back unchanged. So 1.7 becomes 1.0,
  // -0.2 becomes 0.0, and NaN or infinity becomes the fallback.
  return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : fallback;
}

}  // namespace

void SoundMaster::Awake() {
  Debug::Log("sound base awake");
  ClaimSingleton<SingletonPolicy::FirstWinsDestroyNewcomer>(instance_, this);
}

void SoundMaster::Start() {
  // A duplicate is on its way out: it must neither write the settings nor start music.
  if (instance_ != this) return;
  soundOn_ = musicOn_ = true;
  volume_ = 1.0f;
  if (saveSettings) LoadStoredSettings();
  // The source must exist before the last two steps: without it PlayCurrentMusic returns at once
  // and the scene stays without music.
  musicSource = CreateChildSource("music", true);
  tempAudioSources.clear();
  currentMusic = music;
  ApplyVolume();
  PlayCurrentMusic();
}

void SoundMaster::OnDisable() {
  for (const Ref<AudioSource>& source : tempAudioSources) {
    if (source) Destroy(source->gameObject());
  }
  tempAudioSources.clear();
}

void SoundMaster::OnDestroy() {
  // The completion is skipped here, since it would act on a music source that is being torn down
  // with its parent.
  CancelMusicTween(false);
  ReleaseSingleton(instance_, this);
}

void SoundMaster::LoadStoredSettings() {
  const auto loadFlag = [](const std::string& key, bool current) {
    // A missing key is written with the current value first, so the read below finds one. A stored
    // value above 0 means on; 0 and negative values mean off.
    if (!Settings::HasKey(key)) Settings::SetInt(key, current ? 1 : 0);
    return Settings::GetInt(key) > 0;
  };
  soundOn_ = loadFlag(saveNameSound, soundOn_);
  musicOn_ = loadFlag(saveNameMusic, musicOn_);
  if (!Settings::HasKey(saveNameVolume)) Settings::SetFloat(saveNameVolume, 1.0f);
  // The clamped value is not written back: a stored 3.0 plays as 1.0 and stays 3.0 in the settings
  // until SetVolume is called.
  volume_ = ClampVolume(Settings::GetFloat(saveNameVolume, 1.0f), 1.0f);
}

void SoundMaster::OnValidate() { musicVolumeMult = ClampVolume(musicVolumeMult, 0.1f); }

void SoundMaster::SetSound(bool on) {
  soundOn_ = on;
  if (saveSettings) Settings::SetInt(saveNameSound, on ? 1 : 0);
}

void SoundMaster::SetMusic(bool on) {
  musicOn_ = on;
  if (saveSettings) Settings::SetInt(saveNameMusic, on ? 1 : 0);
  PlayCurrentMusic();
}

void SoundMaster::SetVolume(float volume) {
  // A value that is not finite leaves the current volume as it was.
  volume_ = ClampVolume(volume, volume_);
  if (saveSettings) Settings::SetFloat(saveNameVolume, volume_);
  ApplyVolume();
}

void SoundMaster::ApplyVolume() {
  // Music is scaled down further than the rest: at volume 0.5 and the default multiplier 0.1 its
  // target is 0.05, while the other sources get 0.5.
  if (AudioSource* source = musicSource.get()) source->SetVolume(MusicTargetVolume());
  for (AudioSource* source : OtherSources()) source->SetVolume(volume_);
}

std::vector<AudioSource*> SoundMaster::OtherSources() const {
  std::vector<AudioSource*> sources = gameObject().GetComponentsInChildren<AudioSource>(true);
  std::erase(sources, musicSource.get());
  return sources;
}

AudioSource& SoundMaster::CreateChildSource(const std::string& name, bool loop) {
  GameObject& child = GameObject::Create(name);
  child.transform().SetParent(&transform(), false);
  child.transform().SetPosition(transform().position());
  AudioSource& source = child.AddComponent<AudioSource>();
  source.loop = loop;
  return source;
}

Routine SoundMaster::WaitPlayDelay(float delay) {
  float waited = 0.0f;
  // A delay of zero or less passes without waiting a frame. Otherwise the wait ends on the first
  // frame that reaches it: a delay of 0.05 with frames of 0.02 takes three frames, 0.06 in all.
  while (waited < delay) {
    co_await WaitEndOfFrame();
    waited += Time::deltaTime();
  }
}

void SoundMaster::PlayClip(float delay, AudioClipPtr clip, Callback completeCallBack) {
  SoundPlayClipAtPos(delay, std::move(clip), transform().position(), 1.0f, std::move(completeCallBack));
}

void SoundMaster::PlayClip(float delay, AudioClipPtr clip, Vector3 position, Callback completeCallBack) {
  SoundPlayClipAtPos(delay, std::move(clip), position, 1.0f, std::move(completeCallBack));
}

void SoundMaster::SoundPlayClipAtPos(float playDelay, AudioClipPtr clip, Vector3 pos, float volumeMultiplier,
                                     Callback callBack) {
  StartRoutine(OneShot(playDelay, std::move(clip), pos, volumeMultiplier, std::move(callBack)));
}

void SoundMaster::SoundPlayClick(float playDelay, Callback callBack) {
  PlayClip(playDelay, buttonClick, std::move(callBack));
}
void SoundMaster::SoundPlayOpenWindow(float playDelay, Callback callBack) {
  PlayClip(playDelay, openWindow, std::move(callBack));
}
void SoundMaster::SoundPlayCloseWindow(float playDelay, Callback callBack) {
  PlayClip(playDelay, closeWindow, std::move(callBack));
}

Routine SoundMaster::OneShot(float delay, AudioClipPtr clip, Vector3 position, float volumeMultiplier,
                             Callback callBack) {
  // The place is taken before the delay, so clips still waiting count towards the limit: with a
  // limit of 5, five delayed clips cause a sixth request to be dropped.
  if (!soundOn_ || static_cast<int>(tempAudioSources.size()) >= audioSoucesMaxCount) co_return;
  AudioSource& created = CreateChildSource("oneShot", false);
  created.transform().SetPosition(position);
  created.SetVolume(volumeMultiplier * volume_);
  const Ref<AudioSource> source = created;
  tempAudioSources.push_back(source);

  co_await WaitPlayDelay(delay);
  // The source may have been destroyed during the wait, hence the check. A null clip plays
  // nothing, but its place stays taken for the delay and its callback still runs.
  if (source && clip) {
    source->clip = clip;
    source->Play();
  }
  while (source && source->isPlaying()) co_await WaitEndOfFrame();

  std::erase(tempAudioSources, source);
  if (source) Destroy(source->gameObject());
  // Runs last, so a callback that asks for another clip finds this one's place free again.
  if (callBack) callBack();
}

void SoundMaster::SetMusicAndPlay(AudioClipPtr newMusic) {
  if (!newMusic) return;
  // Stored even while music is off, so that switching it on later starts this clip.
  currentMusic = std::move(newMusic);
  PlayCurrentMusic();
}

void SoundMaster::CancelMusicTween(bool runCompletion) {
  Tweens::Cancel(musicVolumeTween, runCompletion);
  musicVolumeTween = {};
}

void SoundMaster::FadeMusic(float from, float to, Callback whenDone) {
  AudioSource* source = musicSource.get();
  if (source == nullptr) return;
  // The tween's callbacks hold a Ref and not the raw pointer, because the source can be destroyed
  // before the fade is over.
  const Ref<AudioSource> target = source;
  musicVolumeTween = Tweens::Value(source->gameObject(), from, to, kMusicFadeSeconds)
                         .SetEase(EaseAnim::EaseLinear)
                         .SetOnUpdate([target](float volume) {
                           if (target) target->SetVolume(volume);
                         })
                         .SetOnComplete([target, to, whenDone = std::move(whenDone)] {
                           if (target) target->SetVolume(to);
                           if (whenDone) whenDone();
                         })
                         .id();
}

void SoundMaster::PlayCurrentMusic() {
  AudioSource* source = musicSource.get();
  if (source == nullptr || !currentMusic) return;
  // Completing a pending stop fade also stops the source, so the code below sees it as silent and
  // starts it afresh instead of letting that fade end the new music.
  CancelMusicTween(true);
  const float target = MusicTargetVolume();
  if (!musicOn_) {
    StopMusic();
    return;
  }
  // Music already playing is not restarted when the clip is the same. A different clip starts at
  // the present volume, and a fade follows only if that differs from the target.
  if (source->isPlaying()) {
    if (source->clip != currentMusic) {
      source->Stop();
      source->clip = currentMusic;
      source->Play();
    }
    if (source->volume() != target) FadeMusic(source->volume(), target, {});
    return;
  }
  source->clip = currentMusic;
  // Silenced before Play, so the music does not sound at an old volume ahead of the fade in.
  source->SetVolume(0.0f);
  source->Play();
  FadeMusic(0.0f, target, {});
}

void SoundMaster::StopMusic() {
  CancelMusicTween(true);
  AudioSource* source = musicSource.get();
  if (source == nullptr || !source->isPlaying()) return;
  const Ref<AudioSource> fading = source;
  // The source plays on through the fade and is stopped only by this completion, kMusicFadeSeconds
  // later.
  FadeMusic(MusicTargetVolume(), 0.0f, [fading] {
    if (!fading) return;
    fading->Stop();
    fading->SetVolume(0.0f);
  });
}

void SoundMaster::StopAllClip(bool stopMusic) {
  if (musicSource && stopMusic) StopMusic();
  // Stopping a one-shot ends its routine's wait, which then removes the source and runs the
  // callback. A clip still in its delay is not cancelled and plays afterwards.
  for (AudioSource* source : OtherSources()) source->Stop();
}

}  // namespace Zelto
