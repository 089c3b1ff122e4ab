#pragma once

#include <cstdint>
#include <string>

// An opaque sRGB colour as art is designed in; opacity is given separately where it is used.
struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

constexpr Rgb HexRgb(std::uint32_t rrggbb) {
  return {static_cast<std::uint8_t>(rrggbb >> 16), static_cast<std::uint8_t>(rrggbb >> 8),
          static_cast<std::uint8_t>(rrggbb)};
}

// t = 0 gives a, t = 1 gives b.
Rgb Mix(Rgb a, Rgb b, double t);
inline Rgb Lighter(Rgb c, double t) { return Mix(c, Rgb{255, 255, 255}, t); }
inline Rgb Darker(Rgb c, double t) { return Mix(c, Rgb{0, 0, 0}, t); }
// Towards the colour's own grey by t (0 = unchanged, 1 = fully grey).
Rgb Desaturated(Rgb c, double t);
// "#rrggbb"
std::string SvgColor(Rgb c);
