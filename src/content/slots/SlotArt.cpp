/*
 * Holds the slot scenes' shared art kit, finds art symbols by name and draws the two strips that
 * make a flat reel column look like a drum. The backing and the shade are written as SVG and
 * turned into sprites by the kit the caller passes in.
 */
#include "content/slots/SlotArt.h"

#include <string>

#include "content/art/GameArt.h"
#include "content/art/SvgWriter.h"

ArtKit& SlotArtKit() {
  static ArtKit kit(GameArtSource());
  return kit;
}

// The name must match exactly; an unknown or empty-handed lookup is left to the caller to report.
std::optional<ArtSymbol> ArtSymbolNamed(std::string_view name) {
  for (ArtSymbol symbol : kAllArtSymbols) {
    if (ArtSymbolName(symbol) == name) return symbol;
  }
  return std::nullopt;
}

Sprite ReelBackingSprite(ArtKit& kit, ArtThemeId theme, int width, int height) {
  const ArtTheme& look = GetArtTheme(theme);
  SvgWriter svg(width, height);
  svg.Rect(0, 0, width, height, 0,
           svg.LinearGradient({{0.0, Darker(look.tileOuter, 0.55)},
                               {0.5, Lighter(look.tileInner, 0.15)},
                               {1.0, Darker(look.tileOuter, 0.55)}}));
  // The theme is part of the name because the colours depend on it; the shade below is black in
  // every theme and needs none.
  return kit.Svg("slot-reel-backing-" + std::string(look.name), svg.Finish(), width, height);
}

Sprite ReelShadeSprite(ArtKit& kit, int width, int height) {
  SvgWriter svg(width, height);
  const Rgb black{0, 0, 0};
  svg.Rect(0, 0, width, height, 0,
           svg.LinearGradient({{0.0, black, 0.8},
                               {0.18, black, 0.25},
                               {0.4, black, 0.0},
                               {0.6, black, 0.0},
                               {0.82, black, 0.25},
                               {1.0, black, 0.8}}));
  // Thin dark rules at the column's sides, where the drum meets the cabinet.
  svg.Rect(0, 0, width * 0.04, height, 0, Solid(black, 0.45));
  // Mirrors the left rule: at a width of 100 they cover 0 to 4 and 96 to 100.
  svg.Rect(width * 0.96, 0, width * 0.04, height, 0, Solid(black, 0.45));
  return kit.Svg("slot-reel-shade", svg.Finish(), width, height);
}
