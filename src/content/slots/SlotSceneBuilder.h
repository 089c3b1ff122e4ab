#pragma once

#include <string_view>

#include "content/art/ArtPalette.h"
#include "content/art/ArtTheme.h"

class Scene;

// How a machine's screen is dressed.
struct SlotSceneLook {
  ArtThemeId theme = ArtThemeId::Ruby;
  FrameMetal metal = FrameMetal::Gold;
};

// Sorting layers of a slot scene, back to front. The main camera draws the background layer,
// one camera per reel draws the reels through that reel's window, and the front camera draws
// every other layer over them (the frame, and whatever later screens add).
inline constexpr const char* kSlotBackgroundLayer = "SlotBackground";
inline constexpr const char* kReelsLayer = "Reels";
inline constexpr const char* kReelFrameLayer = "ReelFrame";

// Builds the slot scene of one machine: reads "machines/<sceneName>.json" and makes the machine
// with its reels, tile template and ray casters, the cameras, the background and the reel
// frame. A machine file that cannot be used is shown on the screen and logged; nothing else
// is built then.
void BuildSlotScene(Scene& scene, std::string_view sceneName, const SlotSceneLook& look);
