#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "content/art/ArtColor.h"
#include "content/art/SvgWriter.h"

// The candy colours buttons, badges, line dots and avatar discs come in.
enum class ArtHue { Green, Red, Blue, Gold, Purple, Orange, Pink, Cyan };
inline constexpr std::array kAllArtHues{ArtHue::Green,  ArtHue::Red,    ArtHue::Blue, ArtHue::Gold,
                                        ArtHue::Purple, ArtHue::Orange, ArtHue::Pink, ArtHue::Cyan};

struct HueShades {
  Rgb light;  // highlight side
  Rgb base;
  Rgb dark;  // shadow side and rims
};
HueShades ShadesOf(ArtHue hue);
std::string_view ArtHueName(ArtHue hue);

// The polished metals of frames and rims.
enum class FrameMetal { Gold, Chrome };
inline constexpr std::array kAllFrameMetals{FrameMetal::Gold, FrameMetal::Chrome};
std::string_view FrameMetalName(FrameMetal metal);
// Bands of light and shade across a metal bar, lit from above.
std::vector<GradientStop> MetalStops(FrameMetal metal);
