#pragma once

#include <string>

#include "content/art/ArtPalette.h"
#include "platform/core/Math.h"
#include "slot/spin/SpinOptions.h"

class GameObject;

namespace Zelto {
class SpinOptionSwitch;
}

// The look of a spin-option switch: its pictures' hues for on and off, and its captions.
struct SpinOptionLook {
  ArtHue onHue = ArtHue::Green;
  ArtHue offHue = ArtHue::Red;
  std::string onCaption = "ON";
  std::string offCaption = "OFF";
};

// A candy button named `name` that switches the player's spin option and shows its state (by
// default green "ON", red "OFF": off is a state of the switch, not a locked switch).
Zelto::SpinOptionSwitch& SpinOptionButton(GameObject& parent, const std::string& name, Zelto::SpinOption option,
                                          Vector2 centre, Vector2 size, const SpinOptionLook& look = {});
