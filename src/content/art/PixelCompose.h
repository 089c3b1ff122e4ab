#pragma once

#include "content/art/ArtColor.h"
#include "platform/render/Pixels.h"

// A transparent (or filled) canvas to compose art on.
Pixels BlankPixels(int width, int height, Rgb fill = {}, std::uint8_t alpha = 0);
// Paints `image` over `canvas` with its top-left corner at (x, y), blending by alpha
// ("source over"); parts outside the canvas are cut off.
void DrawOver(Pixels& canvas, const Pixels& image, int x, int y, double opacity = 1.0);
// The image's shape in one flat colour, for drop shadows.
Pixels Silhouette(const Pixels& image, Rgb color);
