/*
 * Holds the fixed colours of the kit as lookups from an enum value: three shades for a hue,
 * gradient stops for a metal, and a short name for either. The names also serve as parts of
 * ArtKit's cache keys, so two hues or two metals must never share one.
 */
#include "content/art/ArtPalette.h"

HueShades ShadesOf(ArtHue hue) {
  switch (hue) {
    case ArtHue::Green: return {HexRgb(0x9cf58a), HexRgb(0x2fbf4a), HexRgb(0x0d6424)};
    case ArtHue::Red: return {HexRgb(0xff9a8a), HexRgb(0xe5323b), HexRgb(0x7d0a16)};
    case ArtHue::Blue: return {HexRgb(0x8fd0ff), HexRgb(0x2a7de1), HexRgb(0x0c3478)};
    case ArtHue::Gold: return {HexRgb(0xfff1a6), HexRgb(0xf2b519), HexRgb(0x8a5a06)};
    case ArtHue::Purple: return {HexRgb(0xdcb0ff), HexRgb(0x9147d9), HexRgb(0x3f1478)};
    case ArtHue::Orange: return {HexRgb(0xffcf8a), HexRgb(0xf27a18), HexRgb(0x86340a)};
    case ArtHue::Pink: return {HexRgb(0xffb3dc), HexRgb(0xe9439a), HexRgb(0x7e0d4a)};
    case ArtHue::Cyan: return {HexRgb(0xa6f6ff), HexRgb(0x17bfd6), HexRgb(0x06586a)};
  }
  // Reached only by a value outside the enum. With no default case in the switch, compilers can
  // warn when a new hue is left out.
  return {};
}

std::string_view ArtHueName(ArtHue hue) {
  switch (hue) {
    case ArtHue::Green: return "green";
    case ArtHue::Red: return "red";
    case ArtHue::Blue: return "blue";
    case ArtHue::Gold: return "gold";
    case ArtHue::Purple: return "purple";
    case ArtHue::Orange: return "orange";
    case ArtHue::Pink: return "pink";
    case ArtHue::Cyan: return "cyan";
  }
  return "?";
}

// Whatever is not Gold counts as chrome, here and in MetalStops, so a third metal needs a change
// in both.
std::string_view FrameMetalName(FrameMetal metal) { return metal == FrameMetal::Gold ? "gold" : "chrome"; }

std::vector<GradientStop> MetalStops(FrameMetal metal) {
  if (metal == FrameMetal::Gold) {
    // Offsets run upwards from 0 to 1. The bar dims to a dark band at 0.55, brightens again up to
    // 0.88 and ends in a dark edge.
    return {{0.0, HexRgb(0xfff7c8)},  {0.18, HexRgb(0xf8d25a)}, {0.42, HexRgb(0xc0861c)}, {0.55, HexRgb(0x8c5a0c)},
            {0.72, HexRgb(0xf0c24c)}, {0.88, HexRgb(0xffe69a)}, {1.0, HexRgb(0x7a4a08)}};
  }
  // Same offsets as gold, so the bands fall in the same places on both metals.
  return {{0.0, HexRgb(0xffffff)},  {0.18, HexRgb(0xe3e9ee)}, {0.42, HexRgb(0x9aa6b1)}, {0.55, HexRgb(0x66717c)},
          {0.72, HexRgb(0xd8dfe5)}, {0.88, HexRgb(0xf4f7fa)}, {1.0, HexRgb(0x525b64)}};
}
