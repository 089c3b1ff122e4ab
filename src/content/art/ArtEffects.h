#pragma once

#include "content/art/SvgWriter.h"

// Soft light effects built from layered shapes, since the rasterizer has no blur filter.

struct Box {
  double x, y, w, h, radius;
  Box Inset(double by) const { return {x + by, y + by, w - 2 * by, h - 2 * by, radius > by ? radius - by : 0}; }
  Box Moved(double dx, double dy) const { return {x + dx, y + dy, w, h, radius}; }
};

// A blurred dark shadow under a rounded box: rings growing outwards, each fainter. A hole
// keeps the shadow off a see-through middle (the window of a frame).
void SoftShadow(SvgWriter& svg, const Box& box, double spread, double opacity, const Box* hole = nullptr);
// Light bleeding inwards from the edge of a rounded box.
void InnerGlow(SvgWriter& svg, const Box& box, Rgb color, double depth, double opacity);
// The shiny upper band of a lacquered surface.
void Gloss(SvgWriter& svg, const Box& box, double heightFraction, double opacity);
// A round light fading to nothing at radius r.
void Halo(SvgWriter& svg, double cx, double cy, double r, Rgb color, double opacity);
