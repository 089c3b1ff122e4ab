/*
 * Adds the slot's own sounds to the general sound service. Win, loss and bonus clips take the
 * base's one-shot path, while rotation and reel stop share one looping source, so starting either
 * replaces the other there. The base step runs first in Awake because the claim that follows asks
 * which object the base has kept.
 */
#include "slot_ui/sound/SlotSoundController.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Singleton.h"
#include "platform/log/Debug.h"

namespace Zelto {

SlotSoundController* SlotSoundController::instance_ = nullptr;

void SlotSoundController::Awake() {
  SoundMaster::Awake();
  Debug::Log("Awake slot sm");
  // When another sound service already exists the base step has sent this object away; it must
  // not become the slot's sounds on its way out.
  if (SoundMaster::Instance() == this) ClaimSingleton<SingletonPolicy::FirstWinsDestroyNewcomer>(instance_, this);
}

void SlotSoundController::Start() {
  SoundMaster::Start();
  // A duplicate never claimed instance_, so it gets no loop source.
  if (instance_ != this) return;
  AudioSource& loop = CreateChildSource("loop", true);
  // Made after the base step applied the stored volume, so it takes the volume here.
  loop.SetVolume(Volume());
  aSloop = loop;
}

void SlotSoundController::OnDestroy() {
  SoundMaster::OnDestroy();
  ReleaseSingleton(instance_, this);
}

void SlotSoundController::SoundPlayWinCoins(float playDelay, Callback callBack) {
  PlayClip(playDelay, winCoins, std::move(callBack));
}
void SlotSoundController::SoundPlayWinFreeSpin(float playDelay, Callback callBack) {
  PlayClip(playDelay, winFreeSpin, std::move(callBack));
}
void SlotSoundController::SoundPlaySlotLoose(float playDelay, Callback callBack) {
  PlayClip(playDelay, slotLoose, std::move(callBack));
}
void SlotSoundController::SoundPlayBonusGame(float playDelay, Callback callBack) {
  PlayClip(playDelay, bonusGame, std::move(callBack));
}
void SlotSoundController::SoundPlayRotation(float playDelay, Callback callBack) {
  PlayLoopClip(playDelay, slotRotation, std::move(callBack));
}
void SlotSoundController::SoundPlayReelStop(float playDelay, Callback callBack) {
  PlayLoopClip(playDelay, reelStop, std::move(callBack));
}

void SlotSoundController::PlayLoopClip(float playDelay, AudioClipPtr clip, Callback callBack) {
  StartRoutine(LoopClip(playDelay, std::move(clip), std::move(callBack)));
}

void SlotSoundController::StopLoopClip() {
  if (AudioSource* loop = aSloop.get()) loop->Stop();
}

Routine SlotSoundController::LoopClip(float playDelay, AudioClipPtr clip, Callback callBack) {
  // With sound off the routine ends here, and the callback does not run.
  if (!SoundOn()) co_return;
  // Until Start has made the loop source, a source on this very object serves instead, if there is
  // one.
  if (!aSloop) aSloop = gameObject().GetComponent<AudioSource>();
  co_await WaitPlayDelay(playDelay);
  // With a null clip nothing new starts, yet the routine still waits out whatever the source is
  // playing. A later clip on the same source prolongs this wait too, so both callbacks run once it
  // falls silent.
  if (aSloop && clip) {
    aSloop->clip = clip;
    aSloop->loop = true;
    aSloop->Play();
  }
  while (aSloop && aSloop->isPlaying()) co_await WaitEndOfFrame();
  if (callBack) callBack();
}

}  // namespace Zelto
