/*
 * Resizes, measures and crops RGBA pixel blocks. For a resize, AxisTaps works out once per axis
 * which source samples feed each output column or row and how strongly; one pass then changes the
 * width and a second the height. Values stay premultiplied floats between the passes, so rounding
 * to bytes happens once, in Straight.
 */
#include "platform/sdl/ArtRasterizerResample.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

// The source samples one output sample along one axis is made of.
struct Taps {
  // Source index of weights[0]; the other weights belong to the samples directly after it.
  int first = 0;
  std::vector<float> weights;
};

std::vector<Taps> AxisTaps(int sourceLength, int targetLength) {
  const double scale = static_cast<double>(targetLength) / sourceLength;
  std::vector<Taps> taps(static_cast<std::size_t>(targetLength));
  for (int i = 0; i < targetLength; ++i) {
    Taps& t = taps[static_cast<std::size_t>(i)];
    if (scale < 1.0) {
      // Shrinking: output i covers the source span from..to, and each sample weighs as much as it
      // overlaps that span. From 5 to 2, output 0 covers 0..2.5 with overlaps 1, 1 and 0.5, which
      // normalise to 0.4, 0.4 and 0.2.
      const double from = i / scale;
      const double to = (i + 1) / scale;
      t.first = static_cast<int>(std::floor(from));
      // The - 1 leaves out the sample that starts just where the span ends; the min stops rounding
      // error from reaching past the last sample.
      const int last = std::min(sourceLength - 1, static_cast<int>(std::ceil(to)) - 1);
      for (int j = t.first; j <= last; ++j) {
        t.weights.push_back(static_cast<float>(std::min(to, j + 1.0) - std::max(from, static_cast<double>(j))));
      }
    } else {
      // Enlarging: pixel centres are matched, hence the halves. From 2 to 4, output 1 lands at
      // 0.25 and takes 0.75 of sample 0 and 0.25 of sample 1.
      const double centre = (i + 0.5) / scale - 0.5;
      const int left = static_cast<int>(std::floor(centre));
      const float right = static_cast<float>(centre - left);
      t.first = std::clamp(left, 0, sourceLength - 1);
      const int second = std::clamp(left + 1, 0, sourceLength - 1);
      t.weights.push_back(1.0f - right);
      if (second != t.first) {
        t.weights.push_back(right);
      } else {
        // At the borders both neighbours clamp to the same sample, which then carries the full
        // weight.
        t.weights.front() = 1.0f;
      }
    }
    float total = 0;
    for (float w : t.weights) total += w;
    // Weights that add up to 1 keep brightness and opacity unchanged.
    for (float& w : t.weights) w /= total;
  }
  return taps;
}

// Premultiplied float RGBA, row-major.
using Plane = std::vector<float>;

Plane Premultiplied(const Pixels& p) {
  Plane out(p.rgba.size());
  for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
    const float a = p.rgba[i + 3] / 255.0f;
    out[i + 0] = p.rgba[i + 0] * a;
    out[i + 1] = p.rgba[i + 1] * a;
    out[i + 2] = p.rgba[i + 2] * a;
    out[i + 3] = a;
  }
  return out;
}

std::uint8_t RoundToByte(float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

Pixels Straight(const Plane& plane, int width, int height) {
  Pixels out{width, height, std::vector<std::uint8_t>(plane.size())};
  for (std::size_t i = 0; i < plane.size(); i += 4) {
    const float a = plane[i + 3];
    // Skips a division by zero; the pixel stays at the zeros the vector was filled with.
    if (a <= 0.0f) continue;
    out.rgba[i + 0] = RoundToByte(plane[i + 0] / a);
    out.rgba[i + 1] = RoundToByte(plane[i + 1] / a);
    out.rgba[i + 2] = RoundToByte(plane[i + 2] / a);
    out.rgba[i + 3] = RoundToByte(a * 255.0f);
  }
  return out;
}

}  // namespace

Pixels ResizePixels(const Pixels& source, int width, int height) {
  if (source.empty() || width <= 0 || height <= 0) return {};
  if (source.width == width && source.height == height) return source;

  const Plane in = Premultiplied(source);
  const std::vector<Taps> across = AxisTaps(source.width, width);
  const std::vector<Taps> down = AxisTaps(source.height, height);

  // Target width by source height. It starts at zero because the loops add into it.
  Plane wide(RgbaBytes(width, source.height), 0.0f);
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Taps& t = across[static_cast<std::size_t>(x)];
      float* dst = &wide[RgbaOffset(width, x, y)];
      for (std::size_t k = 0; k < t.weights.size(); ++k) {
        const float* src = &in[RgbaOffset(source.width, t.first + static_cast<int>(k), y)];
        for (int c = 0; c < 4; ++c) dst[c] += src[c] * t.weights[k];
      }
    }
  }
  Plane out(RgbaBytes(width, height), 0.0f);
  for (int y = 0; y < height; ++y) {
    const Taps& t = down[static_cast<std::size_t>(y)];
    for (std::size_t k = 0; k < t.weights.size(); ++k) {
      const float* srcRow = &wide[RgbaOffset(width, 0, t.first + static_cast<int>(k))];
      float* dstRow = &out[RgbaOffset(width, 0, y)];
      // One weight serves a whole row, so all pixels and channels are added in a single run.
      for (int i = 0; i < width * 4; ++i) dstRow[i] += srcRow[i] * t.weights[k];
    }
  }
  return Straight(out, width, height);
}

PixelBounds VisibleBounds(const Pixels& image) {
  // Starts inside out so the first visible pixel sets all four edges; maxX still at -1 afterwards
  // means there was none.
  int minX = image.width, minY = image.height, maxX = -1, maxY = -1;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.rgba[RgbaOffset(image.width, x, y) + 3] == 0) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  if (maxX < 0) return {};
  // Both edges are inclusive: columns 3 to 5 make a width of 3.
  return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

Pixels CropPixels(const Pixels& image, const PixelBounds& requested) {
  PixelBounds area;
  area.x = std::clamp(requested.x, 0, image.width);
  area.y = std::clamp(requested.y, 0, image.height);
  // The right edge is clamped to at least area.x, so the width cannot go negative. A request at x
  // -2 with width 5 keeps columns 0 to 2, provided the image is that wide.
  area.width = std::clamp(requested.x + requested.width, area.x, image.width) - area.x;
  area.height = std::clamp(requested.y + requested.height, area.y, image.height) - area.y;
  Pixels out{area.width, area.height, std::vector<std::uint8_t>(RgbaBytes(area.width, area.height))};
  for (int y = 0; y < area.height; ++y) {
    const auto* from = &image.rgba[RgbaOffset(image.width, area.x, area.y + y)];
    std::copy(from, from + RgbaBytes(area.width, 1), &out.rgba[RgbaOffset(area.width, 0, y)]);
  }
  return out;
}
