/*
 * Keeps the colour themes in one constant table that GetArtTheme indexes by the enum value. Each
 * row fills ArtTheme by position: name, eight colours, metal, accent. Swapping two colours still
 * compiles, so a change to the struct's member order must be repeated in every row. The name goes
 * into ArtKit's cache keys and must be unique.
 */
#include "content/art/ArtTheme.h"

namespace {
// In the order of ArtThemeId.
const std::array<ArtTheme, kAllArtThemes.size()> kThemes{{
    {"ruby", HexRgb(0xb0182e), HexRgb(0x2a0308), HexRgb(0x7a1022), HexRgb(0x2e040b), HexRgb(0xff7a7a), HexRgb(0xffd27a),
     HexRgb(0xfffaf0), HexRgb(0xf3cfa8), FrameMetal::Gold, ArtHue::Red},
    {"emerald", HexRgb(0x13924a), HexRgb(0x02200e), HexRgb(0x0f6a36), HexRgb(0x032412), HexRgb(0x6dffa8),
     HexRgb(0xe0ffb8), HexRgb(0xf6fff2), HexRgb(0xbfe8c6), FrameMetal::Gold, ArtHue::Green},
    {"sapphire", HexRgb(0x2460d0), HexRgb(0x030b2c), HexRgb(0x1a4598), HexRgb(0x060f38), HexRgb(0x7cc4ff),
     HexRgb(0xbfe8ff), HexRgb(0xf4f9ff), HexRgb(0xbcd3f2), FrameMetal::Chrome, ArtHue::Blue},
    {"amethyst", HexRgb(0x7a2ac6), HexRgb(0x150424), HexRgb(0x561c92), HexRgb(0x1c0834), HexRgb(0xdc96ff),
     HexRgb(0xf4d2ff), HexRgb(0xfcf5ff), HexRgb(0xdcc4f0), FrameMetal::Gold, ArtHue::Purple},
    {"sunset", HexRgb(0xf0801e), HexRgb(0x3e0d02), HexRgb(0xb04a10), HexRgb(0x421604), HexRgb(0xffcc70),
     HexRgb(0xfff3a8), HexRgb(0xfffbea), HexRgb(0xf6d6a0), FrameMetal::Gold, ArtHue::Orange},
    {"midnight", HexRgb(0x2c1660), HexRgb(0x050312), HexRgb(0x21184a), HexRgb(0x08061c), HexRgb(0xff5ade),
     HexRgb(0x62ecff), HexRgb(0xf4f2ff), HexRgb(0xc8c2ea), FrameMetal::Chrome, ArtHue::Pink},
    {"ocean", HexRgb(0x0e98a8), HexRgb(0x021c24), HexRgb(0x0b6878), HexRgb(0x02262e), HexRgb(0x66f4ff),
     HexRgb(0xc4fff6), HexRgb(0xf2fffd), HexRgb(0xb6e6e4), FrameMetal::Chrome, ArtHue::Cyan},
}};
}  // namespace

// Midnight is 5 and so picks the sixth row. The table is static, so callers may hold on to the
// reference.
const ArtTheme& GetArtTheme(ArtThemeId id) { return kThemes[static_cast<std::size_t>(id)]; }
