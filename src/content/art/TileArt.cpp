/*
 * Draws two backings as SVG text: a square metal-rimmed tile coloured by the theme, and a
 * gold-rimmed disc coloured by a hue. Each paints shadow, metal, coloured face and gloss in that
 * order, with sizes taken as fractions of the canvas.
 */
#include <algorithm>

#include "content/art/ArtEffects.h"
#include "content/art/ArtSvg.h"

std::string SymbolTileSvg(const ArtTheme& theme, int size) {
  SvgWriter svg(size, size);
  const double margin = std::max(1.0, size * 0.03);
  const Box outer{margin, margin, size - 2 * margin, size - 2 * margin, size * 0.14};
  const Box face = outer.Inset(size * 0.045);

  // Half a margin of offset keeps the shadow's lower edge half a margin inside the canvas.
  svg.Rect(outer.x, outer.y + margin * 0.5, outer.w, outer.h, outer.radius, Solid(Rgb{0, 0, 0}, 0.35));
  svg.Rect(outer.x, outer.y, outer.w, outer.h, outer.radius, svg.LinearGradient(MetalStops(theme.metal)));
  svg.Rect(face.x, face.y, face.w, face.h, face.radius,
           svg.RadialGradient(
               {{0.0, theme.tileInner}, {0.6, Mix(theme.tileInner, theme.tileOuter, 0.5)}, {1.0, theme.tileOuter}}, 0.5,
               0.42, 0.7));
  InnerGlow(svg, face, Darker(theme.tileOuter, 0.5), size * 0.06, 0.35);
  Gloss(svg, face.Inset(size * 0.01), 0.42, 0.4);
  return svg.Finish();
}

std::string AvatarDiscSvg(ArtHue hue, int size) {
  SvgWriter svg(size, size);
  const HueShades shade = ShadesOf(hue);
  const double c = size / 2.0;

  // 0.04c of offset plus a 0.96c radius ends exactly at the canvas edge.
  svg.Circle(c, c + c * 0.04, c * 0.96, Solid(Rgb{0, 0, 0}, 0.35));
  svg.Circle(c, c, c * 0.93, svg.LinearGradient(MetalStops(FrameMetal::Gold)),
             Stroke{Solid(HexRgb(0x6a4006)), std::max(1.0, c * 0.025)});
  svg.Circle(
      c, c, c * 0.8,
      svg.RadialGradient({{0.0, Lighter(shade.light, 0.3)}, {0.55, shade.base}, {1.0, shade.dark}}, 0.5, 0.35, 0.75),
      Stroke{Solid(Darker(shade.dark, 0.4)), std::max(1.0, c * 0.03)});
  // The gloss spans 0.22c to 0.82c and fades out there, above the disc's centre.
  svg.Ellipse(c, c * 0.52, c * 0.56, c * 0.3,
              svg.LinearGradient({{0.0, Rgb{255, 255, 255}, 0.45}, {1.0, Rgb{255, 255, 255}, 0.0}}));
  return svg.Finish();
}
