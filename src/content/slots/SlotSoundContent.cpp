/*
 * Creates one scene object carrying the sound controller, assigns its clip fields from the sound
 * kit and returns the controller by reference.
 */
#include "content/slots/SlotSoundContent.h"

#include "content/art/sound/SoundKit.h"
#include "platform/core/Scene.h"
#include "slot_ui/sound/SlotSoundController.h"

Zelto::SlotSoundController& BuildSlotSounds(Scene& scene) {
  // Bound as a reference, so the assignments below reach the component on the object rather than a
  // copy of it.
  auto& sounds = scene.CreateGameObject("SlotSounds").AddComponent<Zelto::SlotSoundController>();
  sounds.music = SoundKit::Get(GameSound::MusicLoop);
  sounds.buttonClick = SoundKit::Get(GameSound::Click);
  sounds.openWindow = SoundKit::Get(GameSound::WindowOpen);
  sounds.closeWindow = SoundKit::Get(GameSound::WindowClose);
  sounds.slotRotation = SoundKit::Get(GameSound::ReelLoop);
  sounds.reelStop = SoundKit::Get(GameSound::ReelStop);
  sounds.winCoins = SoundKit::Get(GameSound::CoinWin);
  sounds.winFreeSpin = SoundKit::Get(GameSound::FreeSpinWin);
  sounds.slotLoose = SoundKit::Get(GameSound::LostSpin);
  sounds.bonusGame = SoundKit::Get(GameSound::Bonus);
  return sounds;
}
