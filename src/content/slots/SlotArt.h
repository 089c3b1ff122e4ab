#pragma once

#include <optional>
#include <string_view>

#include "content/art/ArtKit.h"

// The art kit the slot scenes draw from: one per process, so every scene reuses the tiles,
// frames and backgrounds already made.
ArtKit& SlotArtKit();

// The art symbol a machine file names ("cherries", "money-bag"), or nothing.
std::optional<ArtSymbol> ArtSymbolNamed(std::string_view name);

// The lit strip behind one reel's tiles: the drum's face, bright in the middle, darker towards
// the top and bottom where it turns away.
Sprite ReelBackingSprite(ArtKit& kit, ArtThemeId theme, int width, int height);
// Shade laid over a reel's window, so the drum looks round: dark at the top and bottom edges,
// clear in the middle.
Sprite ReelShadeSprite(ArtKit& kit, int width, int height);
