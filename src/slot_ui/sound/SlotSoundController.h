#pragma once

#include "slot_ui/sound/SoundMaster.h"

namespace Zelto {

// The slot scene's sounds: the one-shot win and loss clips, and the looping reel sound on the
// dedicated "loop" source. It is also the scene's SoundMaster. The first one created is
// Instance; a later one destroys its own object.
class SlotSoundController : public SoundMaster {
public:
  AudioClipPtr winCoins;
  AudioClipPtr slotRotation;
  AudioClipPtr slotLoose;
  AudioClipPtr reelStop;
  AudioClipPtr winFreeSpin;
  AudioClipPtr bonusGame;
  Ref<AudioSource> aSloop;

  static SlotSoundController* Instance() { return instance_; }

  void SoundPlayWinCoins(float playDelay, Callback callBack = {});
  void SoundPlayWinFreeSpin(float playDelay, Callback callBack = {});
  void SoundPlaySlotLoose(float playDelay, Callback callBack = {});
  void SoundPlayBonusGame(float playDelay, Callback callBack = {});
  // On the loop source, looping until StopLoopClip or StopAllClip; the callback runs once the
  // loop source has gone silent.
  void SoundPlayRotation(float playDelay, Callback callBack = {});
  void SoundPlayReelStop(float playDelay, Callback callBack = {});
  void PlayLoopClip(float playDelay, AudioClipPtr clip, Callback callBack = {});
  void StopLoopClip();

protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

private:
  Routine LoopClip(float playDelay, AudioClipPtr clip, Callback callBack);

  static SlotSoundController* instance_;
};

}  // namespace Zelto
