/*
 * Builds soft light and shade from plain vector shapes: shadows and inner glows are stacks of
 * eight translucent layers, while gloss and halo are single shapes filled with a fading gradient.
 */
#include "content/art/ArtEffects.h"

#include <cmath>

namespace {
constexpr int kSoftSteps = 8;
}

void SoftShadow(SvgWriter& svg, const Box& box, double spread, double opacity, const Box* hole) {
  // Each ring adds a little darkness, so the sum fades smoothly from the box edge outwards.
  const Paint shade = Solid(Rgb{0, 0, 0}, opacity / kSoftSteps);
  // A spread of 16 grows the rings by 16, 14 and so on down to 2, so a point 5 outside a straight
  // edge lies under six of the eight.
  for (int i = kSoftSteps; i >= 1; --i) {
    const double grow = spread * i / kSoftSteps;
    const Box ring = box.Inset(-grow);
    if (hole) {
      svg.Path(RoundedRectPath(ring.x, ring.y, ring.w, ring.h, box.radius + grow) +
                   RoundedRectPath(hole->x, hole->y, hole->w, hole->h, hole->radius),
               shade, {}, true);
    } else {
      svg.Rect(ring.x, ring.y, ring.w, ring.h, box.radius + grow, shade);
    }
  }
}

void InnerGlow(SvgWriter& svg, const Box& box, Rgb color, double depth, double opacity) {
  const double step = depth / kSoftSteps;
  for (int i = 0; i < kSoftSteps; ++i) {
    // Each stroke is centred in its strip and slightly wider than it, so neighbours overlap
    // without gaps. A depth of 16 gives insets of 1, 3 and so on up to 15.
    const Box ring = box.Inset(step * (i + 0.5));
    const double fade = 1.0 - static_cast<double>(i) / kSoftSteps;
    svg.Rect(ring.x, ring.y, ring.w, ring.h, ring.radius, Paint{},
             Stroke{Solid(color, opacity * fade * fade), step * 1.05});
  }
}

void Gloss(SvgWriter& svg, const Box& box, double heightFraction, double opacity) {
  const Paint shine = svg.LinearGradient({{0.0, Rgb{255, 255, 255}, opacity}, {1.0, Rgb{255, 255, 255}, 0.0}});
  svg.Rect(box.x, box.y, box.w, box.h * heightFraction, box.radius, shine);
}

void Halo(SvgWriter& svg, double cx, double cy, double r, Rgb color, double opacity) {
  // The last stop is fully transparent, so the circle shows no rim.
  const Paint light = svg.RadialGradient(
      {{0.0, color, opacity}, {0.35, color, opacity * 0.55}, {0.7, color, opacity * 0.15}, {1.0, color, 0.0}});
  svg.Circle(cx, cy, r, light);
}
