/*
 * Plays the pointer's hit clip through an AudioSource when the slot scene's sound switch allows
 * it. Start gives the source its volume and clip, and Hithandler then only decides whether to
 * play.
 */
#include "wheel/PointerBehavior.h"

#include "platform/audio/AudioSource.h"
#include "slot_ui/sound/SlotSoundController.h"

namespace ZeltoFW {

bool WheelSoundOn() {
  const Zelto::SlotSoundController* sounds = Zelto::SlotSoundController::Instance();
  return sounds == nullptr || sounds->SoundOn();
}

float WheelSoundVolume() {
  const Zelto::SlotSoundController* sounds = Zelto::SlotSoundController::Instance();
  return sounds != nullptr ? sounds->Volume() : 1.0f;
}

void PointerBehavior::Start() {
  AudioSource* source = audioSource.get();
  if (source == nullptr) return;
  // Read once here; Hithandler does not refresh the volume.
  source->SetVolume(WheelSoundVolume());
  source->clip = pointerHit;
}

void PointerBehavior::Hithandler() {
  AudioSource* source = audioSource.get();
  if (source == nullptr || !source->clip || !WheelSoundOn() || source->isPlaying()) return;
  source->Play();
}

}  // namespace ZeltoFW
