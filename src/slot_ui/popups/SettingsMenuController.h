#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "slot_ui/popups/PopUpsController.h"

class Button;
class Image;
class Text;

namespace Zelto {

// The settings window: the volume as a row of steps with plus and minus, the music switch and
// the reality-check interval, a button stepping through its choices.
class SettingsMenuController final : public PopUpsController {
public:
  // How much one press of plus or minus changes the volume.
  static constexpr float kVolumeStep = 0.1f;
  static constexpr const char* kMusicOnCaption = "ON";
  static constexpr const char* kMusicOffCaption = "OFF";

  Ref<Button> musicButton;
  Sprite musicOnSprite;
  Sprite musicOffSprite;
  Ref<Text> musicCaption;          // reads the music's current state; may be left empty
  std::vector<Ref<Image>> volume;  // one image per step, lowest first
  Ref<Text> realityCheckCaption;   // the interval chosen; may be left empty

  void RefreshWindow() override;
  void SoundPlusButton_Click() { ChangeVolume(kVolumeStep); }
  void SoundMinusButton_Click() { ChangeVolume(-kVolumeStep); }
  void MusikButton_Click();
  void FacebookButton_Click() {}
  void RealityCheckButton_Click();

  // Shows the steps for a volume: of n steps, the first round(volume * n) are lit (halves to even).
  void ShowVolume(float soundVolume);
  // The music button's picture and caption for the state.
  void ShowMusic(bool musicOn);
  void ShowRealityCheck(int minutes);

private:
  void ChangeVolume(float delta);
};

}  // namespace Zelto
