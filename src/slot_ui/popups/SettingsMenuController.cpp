/*
 * Keeps the settings window in step with the sound controller and the reality-check setting. A
 * press writes the new value to its owner, reads it back and draws what was read, so the window
 * shows the value the owner holds and not the one asked for. Without a sound controller the volume
 * and music presses do nothing, while the reality check still works.
 */
#include "slot_ui/popups/SettingsMenuController.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "slot_ui/autoplay/PlaySession.h"
#include "slot_ui/popups/SwitchLook.h"
#include "slot_ui/sound/SlotSoundController.h"

namespace Zelto {

void SettingsMenuController::RefreshWindow() {
  if (SlotSoundController* sound = SlotSoundController::Instance()) {
    ShowVolume(sound->Volume());
    ShowMusic(sound->MusicOn());
  }
  ShowRealityCheck(RealityCheckSetting::Minutes());
}

void SettingsMenuController::RealityCheckButton_Click() {
  RealityCheckSetting::SetMinutes(RealityCheckSetting::Next(RealityCheckSetting::Minutes()));
  ShowRealityCheck(RealityCheckSetting::Minutes());
}

void SettingsMenuController::ShowRealityCheck(int minutes) {
  if (Text* caption = realityCheckCaption.get()) caption->text = RealityCheckSetting::Caption(minutes);
}

void SettingsMenuController::ChangeVolume(float delta) {
  SlotSoundController* sound = SlotSoundController::Instance();
  if (sound == nullptr) return;
  sound->SetVolume(sound->Volume() + delta);
  ShowVolume(sound->Volume());
}

void SettingsMenuController::MusikButton_Click() {
  SlotSoundController* sound = SlotSoundController::Instance();
  if (sound == nullptr) return;
  sound->SetMusic(!sound->MusicOn());
  ShowMusic(sound->MusicOn());
}

void SettingsMenuController::ShowVolume(float soundVolume) {
  // An empty row returns here, before its size is used as a divisor.
  if (volume.empty()) return;
  // With 4 images the step is 0.25: a volume of 0.5 gives count 2, so images 0 and 1 are on. A
  // volume of 0.625 gives 2.5, which also rounds to 2, while 0.375 gives 1.5 and rounds up to 2.
  const float step = 1.0f / static_cast<float>(volume.size());
  // The default rounding mode rounds halves to the even neighbour.
  const auto count = static_cast<long>(std::nearbyint(soundVolume / step));
  Debug::Log(fmt::format("soundVol: {} ; count: {} ;s/vpl: {}", soundVolume, count, step));
  for (std::size_t i = 0; i < volume.size(); ++i) {
    if (Image* image = volume[i].get()) image->gameObject().SetActive(static_cast<long>(i) < count);
  }
}

void SettingsMenuController::ShowMusic(bool musicOn) {
  const SwitchLook look{musicOnSprite, musicOffSprite, kMusicOnCaption, kMusicOffCaption};
  look.Show(musicOn, musicButton, musicCaption);
}

}  // namespace Zelto
