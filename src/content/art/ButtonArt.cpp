/*
 * Draws a push button in three looks as SVG text and computes the slice border that goes with it.
 * ButtonMargin and ButtonBase feed both the drawing and ButtonSliceBorder, so a change to the
 * corner or margin reaches the two together. LookShades settles the colours first; ButtonSvg then
 * paints shadow, lip, face and highlights from back to front.
 */
#include <algorithm>
#include <cmath>

#include "content/art/ArtEffects.h"
#include "content/art/ArtSvg.h"

std::string_view ButtonLookName(ButtonLook look) {
  switch (look) {
    case ButtonLook::Normal: return "normal";
    case ButtonLook::Pressed: return "pressed";
    case ButtonLook::Disabled: return "disabled";
  }
  return "?";
}

namespace {

HueShades LookShades(ArtHue hue, ButtonLook look) {
  HueShades s = ShadesOf(hue);
  // Pressed moves each shade down a step: the old base becomes the light tone and the rest are
  // darkened.
  if (look == ButtonLook::Pressed) return {s.base, Darker(s.base, 0.12), Darker(s.dark, 0.2)};
  if (look == ButtonLook::Disabled) {
    return {Lighter(Desaturated(s.light, 0.9), 0.1), Desaturated(s.base, 0.88), Desaturated(s.dark, 0.85)};
  }
  return s;
}

double ButtonMargin(int height) { return std::max(2.0, height * 0.07); }

// At height 100 the margin is 7, the top sits at 4.2, the height is 86 and the radius 27.52, so
// the slice border is ceil(7 + 27.52 + 1) = 36.
Box ButtonBase(int width, int height) {
  const double margin = ButtonMargin(height);
  return {margin, margin * 0.6, width - 2 * margin, height - 2 * margin, (height - 2 * margin) * 0.32};
}

}  // namespace

double ButtonSliceBorder(int width, int height) {
  return std::ceil(ButtonMargin(height) + ButtonBase(width, height).radius + 1);
}

std::string ButtonSvg(ArtHue hue, ButtonLook look, int width, int height) {
  SvgWriter svg(width, height);
  const HueShades shade = LookShades(hue, look);
  const double margin = ButtonMargin(height);
  const double lip = height * 0.09;
  // At height 100 the lip is 9 and a pressed face sinks 6.75, leaving 2.25 of the lip showing
  // below it.
  const double sink = look == ButtonLook::Pressed ? lip * 0.75 : 0.0;
  const Box base = ButtonBase(width, height);
  const Box face{base.x, base.y + sink, base.w, base.h - lip, base.radius};
  const double rim = std::max(1.0, height * 0.03);

  SoftShadow(svg, base.Moved(0, margin * 0.3), margin * 0.8, look == ButtonLook::Pressed ? 0.35 : 0.55);
  svg.Rect(base.x, base.y + lip, base.w, base.h - lip, base.radius, Solid(Darker(shade.dark, 0.25)));
  svg.Rect(face.x, face.y, face.w, face.h, face.radius,
           svg.LinearGradient({{0.0, shade.light}, {0.5, shade.base}, {1.0, Mix(shade.base, shade.dark, 0.55)}}),
           Stroke{Solid(shade.dark), rim});
  const double shine = look == ButtonLook::Normal ? 0.55 : look == ButtonLook::Pressed ? 0.25 : 0.18;
  Gloss(svg, face.Inset(rim * 1.6), 0.5, shine);
  // Light catching the top edge.
  const Box edge = face.Inset(rim * 1.4);
  svg.Rect(edge.x, edge.y, edge.w, edge.h, edge.radius, Paint{},
           Stroke{Solid(Rgb{255, 255, 255}, shine * 0.5), rim * 0.7});
  return svg.Finish();
}
