#pragma once

#include <array>
#include <string_view>

#include "content/art/ArtColor.h"
#include "content/art/ArtPalette.h"

// The colour themes a slot machine dresses its screen in; each machine picks one.
enum class ArtThemeId { Ruby, Emerald, Sapphire, Amethyst, Sunset, Midnight, Ocean };
inline constexpr std::array kAllArtThemes{ArtThemeId::Ruby,     ArtThemeId::Emerald, ArtThemeId::Sapphire,
                                          ArtThemeId::Amethyst, ArtThemeId::Sunset,  ArtThemeId::Midnight,
                                          ArtThemeId::Ocean};

struct ArtTheme {
  std::string_view name;
  Rgb backgroundInner;  // the lit middle of the screen
  Rgb backgroundOuter;  // the edges before the vignette
  Rgb panelTop;
  Rgb panelBottom;
  Rgb glow;       // inner glow of panels, light of winning things
  Rgb ray;        // light rays behind the machine
  Rgb tileInner;  // symbol tiles: lit centre
  Rgb tileOuter;  // symbol tiles: edge
  FrameMetal metal;
  ArtHue accent;  // default colour of this theme's buttons and badges
};

const ArtTheme& GetArtTheme(ArtThemeId id);
