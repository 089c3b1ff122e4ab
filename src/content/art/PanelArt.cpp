#include <algorithm>
#include <cmath>

#include "content/art/ArtEffects.h"
#include "content/art/ArtSvg.h"

namespace {

struct PanelShape {
  double shortSide, margin, rim;
  Box outer;
};

PanelShape ShapeOf(int width, int height) {
  const double shortSide = std::min(width, height);
  const double margin = std::max(2.0, shortSide * 0.04);
  return {shortSide, margin, std::max(3.0, shortSide * 0.032),
          Box{margin, margin * 0.6, width - 2 * margin, height - 2 * margin, shortSide * 0.08}};
}

}  // namespace

double PanelSliceBorder(int width, int height) {
  const PanelShape shape = ShapeOf(width, height);
  // Past the corner curve and the deepest ring of the inner glow.
  return std::ceil(shape.margin + std::max(shape.outer.radius, shape.rim + shape.shortSide * 0.08) + 1);
}

std::string PanelSvg(const ArtTheme& theme, int width, int height) {
  SvgWriter svg(width, height);
  const auto [shortSide, margin, rim, outer] = ShapeOf(width, height);
  const Box body = outer.Inset(rim);

  SoftShadow(svg, outer.Moved(0, margin * 0.4), margin * 0.9, 0.55);
  svg.Rect(outer.x, outer.y, outer.w, outer.h, outer.radius, svg.LinearGradient(MetalStops(theme.metal)),
           Stroke{Solid(Darker(theme.panelBottom, 0.5)), std::max(1.0, rim * 0.3)});
  svg.Rect(body.x, body.y, body.w, body.h, body.radius,
           svg.LinearGradient({{0.0, theme.panelTop}, {1.0, theme.panelBottom}}));
  InnerGlow(svg, body, theme.glow, shortSide * 0.08, 0.42);
  Gloss(svg, body.Inset(rim * 0.5), 0.38, 0.14);
  // A dark hairline where the body meets the rim makes the body read as set into the metal.
  svg.Rect(body.x, body.y, body.w, body.h, body.radius, Paint{}, Stroke{Solid(Rgb{0, 0, 0}, 0.45), rim * 0.45});
  return svg.Finish();
}
