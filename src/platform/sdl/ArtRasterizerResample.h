#pragma once

#include "platform/render/Pixels.h"

// Smooth resize for generated art: an area average when shrinking (no shimmer on big emoji
// bitmaps made small) and linear interpolation when enlarging. Works on premultiplied colour
// so transparent pixels do not bleed a dark fringe into the edges.
Pixels ResizePixels(const Pixels& source, int width, int height);

// The smallest rectangle holding every pixel with alpha above zero; an empty rectangle (all
// zero) for a fully transparent image.
struct PixelBounds {
  int x = 0, y = 0, width = 0, height = 0;
};
PixelBounds VisibleBounds(const Pixels& image);
// The part of `image` inside `area` (clipped to the image).
Pixels CropPixels(const Pixels& image, const PixelBounds& area);
