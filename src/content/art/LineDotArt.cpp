/*
 * Draws a small glowing dot as SVG text: a halo, a white-edged core and an off-centre glint.
 */
#include <algorithm>

#include "content/art/ArtEffects.h"
#include "content/art/ArtSvg.h"

std::string LineDotSvg(ArtHue hue, int size) {
  SvgWriter svg(size, size);
  const HueShades shade = ShadesOf(hue);
  const double c = size / 2.0;
  // The core takes under half the radius, leaving the rest of the canvas to the halo.
  const double core = c * 0.46;

  Halo(svg, c, c, c, Lighter(shade.base, 0.25), 1.0);
  svg.Circle(
      c, c, core,
      svg.RadialGradient({{0.0, Lighter(shade.light, 0.5)}, {0.5, shade.base}, {1.0, shade.dark}}, 0.4, 0.35, 0.7),
      Stroke{Solid(Rgb{255, 255, 255}, 0.9), std::max(1.0, c * 0.07)});
  svg.Ellipse(c - core * 0.3, c - core * 0.4, core * 0.38, core * 0.22, Solid(Rgb{255, 255, 255}, 0.8));
  return svg.Finish();
}
