#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"
#include "platform/tween/TweenHandle.h"

namespace Zelto {

// The scene's sound service: background music with fades on a looping "music" child, one-shot
// clips on short-lived child sources (at most audioSoucesMaxCount at once; further requests
// are dropped without sound and without callback), the window and click sounds, and the three
// stored settings (sound on/off, music on/off, volume). The first one created is Instance; a
// later one destroys its own object. Clips are assigned by the scene.
class SoundMaster : public Component {
public:
  using Callback = std::function<void()>;

  static constexpr float kMusicFadeSeconds = 1.0f;

  AudioClipPtr music;
  AudioClipPtr buttonClick;
  AudioClipPtr openWindow;
  AudioClipPtr closeWindow;
  bool saveSettings = true;
  std::string saveNameSound = "zt_soundon";
  std::string saveNameMusic = "zt_musicon";
  std::string saveNameVolume = "zt_volume";
  Ref<AudioSource> musicSource;
  AudioClipPtr currentMusic;
  std::vector<Ref<AudioSource>> tempAudioSources;
  int audioSoucesMaxCount = 5;
  TweenHandle musicVolumeTween;
  float musicVolumeMult = 0.1f;

  static SoundMaster* Instance() { return instance_; }

  bool SoundOn() const { return soundOn_; }
  bool MusicOn() const { return musicOn_; }
  float Volume() const { return volume_; }

  // Clips already playing go on.
  virtual void SetSound(bool on);
  virtual void SetMusic(bool on);
  void SetVolume(float volume);  // clamped to 0..1
  void ApplyVolume();
  // Corrects scene configuration: clamps musicVolumeMult to 0..1.
  virtual void OnValidate();

  void PlayClip(float delay, AudioClipPtr clip, Callback completeCallBack = {});
  void PlayClip(float delay, AudioClipPtr clip, Vector3 position, Callback completeCallBack);
  void SoundPlayClipAtPos(float playDelay, AudioClipPtr clip, Vector3 pos, float volumeMultiplier, Callback callBack);
  void SoundPlayClick(float playDelay, Callback callBack = {});
  void SoundPlayOpenWindow(float playDelay, Callback callBack = {});
  void SoundPlayCloseWindow(float playDelay, Callback callBack = {});

  void SetMusicAndPlay(AudioClipPtr newMusic);
  void PlayCurrentMusic();
  void StopMusic();
  // Stops every source below this component at once, the music (with a fade) only when asked.
  void StopAllClip(bool stopMusic);

protected:
  void Awake() override;
  void Start() override;
  // The clip routines end with the component: their sources go with them.
  void OnDisable() override;
  void OnDestroy() override;

  // Waits end of frame by end of frame, summing the frames' time, until `delay` has passed.
  static Routine WaitPlayDelay(float delay);
  // A child object named `name` at this component's position with a source on it.
  AudioSource& CreateChildSource(const std::string& name, bool loop);
  // Every source below this component except the music's.
  std::vector<AudioSource*> OtherSources() const;

private:
  Routine OneShot(float delay, AudioClipPtr clip, Vector3 position, float volumeMultiplier, Callback callBack);
  void LoadStoredSettings();
  float MusicTargetVolume() const { return volume_ * musicVolumeMult; }
  void CancelMusicTween(bool runCompletion);
  void FadeMusic(float from, float to, Callback whenDone);

  static SoundMaster* instance_;
  bool soundOn_ = true;
  bool musicOn_ = true;
  float volume_ = 1.0f;
};

}  // namespace Zelto
