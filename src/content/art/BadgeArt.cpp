/*
 * Builds a round badge as SVG text, stacked back to front: drop shadow, gold rim, hue-coloured
 * disc, recessed slot, gloss. Dimensions are fractions of half the canvas, so the picture scales
 * with size, while stroke widths stop shrinking at one unit.
 */
#include <fmt/format.h>
#include <algorithm>

#include "content/art/ArtEffects.h"
#include "content/art/ArtSvg.h"

std::string BadgeSvg(ArtHue hue, int size) {
  SvgWriter svg(size, size);
  const HueShades shade = ShadesOf(hue);
  const double c = size / 2.0;
  const double rim = c * 0.9;

  // Offset 0.05c plus radius 0.95c puts the shadow's lowest point at 2c, exactly the canvas edge.
  svg.Circle(c, c + c * 0.05, c * 0.95, Solid(Rgb{0, 0, 0}, 0.35));
  svg.Circle(c, c, rim, svg.LinearGradient(MetalStops(FrameMetal::Gold)),
             Stroke{Solid(HexRgb(0x6a4006)), std::max(1.0, c * 0.03)});
  svg.Circle(c, c, c * 0.76,
             svg.RadialGradient({{0.0, shade.light}, {0.55, shade.base}, {1.0, shade.dark}}, 0.4, 0.3, 0.8),
             Stroke{Solid(Darker(shade.dark, 0.3)), std::max(1.0, c * 0.04)});
  const double slot = c * 0.5;
  // The recessed slot: dark in the middle, lit on its lower edge like a hollow.
  svg.Circle(
      c, c, slot,
      svg.RadialGradient({{0.0, Darker(shade.dark, 0.55), 0.85}, {1.0, Darker(shade.dark, 0.35), 0.9}}, 0.5, 0.4, 0.6));
  // Sweep flag 0 from left to right takes the arc through the bottom half of the slot.
  svg.Path(fmt::format("M{:.2f},{:.2f} A{:.2f},{:.2f} 0 0 0 {:.2f},{:.2f}", c - slot, c, slot, slot, c + slot, c),
           Paint{}, Stroke{Solid(Rgb{255, 255, 255}, 0.3), std::max(1.0, c * 0.035)});
  svg.Ellipse(c, c * 0.48, c * 0.5, c * 0.22,
              svg.LinearGradient({{0.0, Rgb{255, 255, 255}, 0.55}, {1.0, Rgb{255, 255, 255}, 0.0}}));
  return svg.Finish();
}
