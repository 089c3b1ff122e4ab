/*
 * Blends art colours channel by channel and writes them as SVG hex text.
 */
#include "content/art/ArtColor.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

namespace {
// Clamps t, so blends never overshoot; 0 and 255 at 0.5 give 128.
std::uint8_t Channel(double a, double b, double t) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(a + (b - a) * std::clamp(t, 0.0, 1.0)), 0L, 255L));
}
}  // namespace

Rgb Mix(Rgb a, Rgb b, double t) { return {Channel(a.r, b.r, t), Channel(a.g, b.g, t), Channel(a.b, b.b, t)}; }

Rgb Desaturated(Rgb c, double t) {
  // The weights sum to 1, so white stays at 255.
  const auto grey = static_cast<std::uint8_t>(std::lround(0.299 * c.r + 0.587 * c.g + 0.114 * c.b));
  return Mix(c, Rgb{grey, grey, grey}, t);
}

std::string SvgColor(Rgb c) { return fmt::format("#{:02x}{:02x}{:02x}", c.r, c.g, c.b); }
