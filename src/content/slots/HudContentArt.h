#pragma once

#include "content/art/ArtTheme.h"
#include "platform/render/Sprite.h"

// The HUD's own pieces, drawn once per process and size through the slot art kit.
namespace HudArt {

// A dark glass bar along a screen edge, with a gold rule on the side facing the reels.
Sprite EdgeBar(ArtThemeId theme, bool top);
// A recessed read-out well with a thin gold rim (nine-sliced).
Sprite ReadoutWell();
// The level bar's fill: a glossy green-to-gold strip.
Sprite LevelFill();
// A gold coin with a star, for the balance.
Sprite Coin(int size);
// The glowing ribbon behind the info line.
Sprite InfoRibbon(ArtThemeId theme);

}  // namespace HudArt
