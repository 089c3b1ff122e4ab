/*
 * Composes RGBA images in memory, four bytes per pixel with straight, not premultiplied, alpha. A
 * caller makes a canvas with BlankPixels and layers images on it with DrawOver, adding a
 * Silhouette first where a shadow is wanted.
 */
#include "content/art/PixelCompose.h"

#include <algorithm>
#include <cstddef>

Pixels BlankPixels(int width, int height, Rgb fill, std::uint8_t alpha) {
  if (width <= 0 || height <= 0) return {};
  Pixels p{width, height, std::vector<std::uint8_t>(RgbaBytes(width, height))};
  for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
    p.rgba[i] = fill.r;
    p.rgba[i + 1] = fill.g;
    p.rgba[i + 2] = fill.b;
    p.rgba[i + 3] = alpha;
  }
  return p;
}

void DrawOver(Pixels& canvas, const Pixels& image, int x, int y, double opacity) {
  // Clips in image coordinates: x = -3 starts at column 3, and an image wholly outside gives an
  // empty range, so nothing is drawn.
  const int fromX = std::max(0, -x), fromY = std::max(0, -y);
  const int toX = std::min(image.width, canvas.width - x), toY = std::min(image.height, canvas.height - y);
  const float strength = static_cast<float>(std::clamp(opacity, 0.0, 1.0));
  for (int sy = fromY; sy < toY; ++sy) {
    for (int sx = fromX; sx < toX; ++sx) {
      const std::uint8_t* src = &image.rgba[RgbaOffset(image.width, sx, sy)];
      std::uint8_t* dst = &canvas.rgba[RgbaOffset(canvas.width, sx + x, sy + y)];
      const float sa = src[3] / 255.0f * strength;
      // Skipping clear pixels also keeps outA above zero for the division below.
      if (sa <= 0.0f) continue;
      const float da = dst[3] / 255.0f;
      const float outA = sa + da * (1.0f - sa);
      for (int c = 0; c < 3; ++c) {
        const float blended = (src[c] * sa + dst[c] * da * (1.0f - sa)) / outA;
        dst[c] = static_cast<std::uint8_t>(std::clamp(blended + 0.5f, 0.0f, 255.0f));
      }
      dst[3] = static_cast<std::uint8_t>(std::clamp(outA * 255.0f + 0.5f, 0.0f, 255.0f));
    }
  }
}

// Alpha is left as copied, so soft edges stay soft.
Pixels Silhouette(const Pixels& image, Rgb color) {
  Pixels out = image;
  for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
    out.rgba[i] = color.r;
    out.rgba[i + 1] = color.g;
    out.rgba[i + 2] = color.b;
  }
  return out;
}
