/*
 * Builds the backdrop as one SVG in layers, back to front: base gradient, rays, central halo,
 * sparkles and vignette. Positions derive from the size and a fixed number sequence, so equal
 * arguments give the same picture.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "content/art/ArtEffects.h"
#include "content/art/ArtSvg.h"

namespace {

constexpr int kRays = 18;
constexpr int kSparkles = 70;

// A fixed sequence in 0..1, so the sparkles sit in the same places every start.
class Scatter {
public:
  double Next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // Keeps the top 53 bits, as many as a double holds exactly, so the result stays below 1.
    return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53);
  }

private:
  std::uint64_t state_ = 0x5eed;
};

}  // namespace

std::string BackgroundSvg(const ArtTheme& theme, int width, int height) {
  SvgWriter svg(width, height);
  const double cx = width / 2.0, cy = height * 0.42;
  // The screen's diagonal, long enough that the rays end beyond every corner.
  const double reach = std::hypot(width, height);
  const double unit = height / 1080.0;

  svg.Rect(
      0, 0, width, height, 0,
      svg.RadialGradient(
          {{0.0, Lighter(theme.backgroundInner, 0.12)}, {0.45, theme.backgroundInner}, {1.0, theme.backgroundOuter}},
          0.5, 0.42, 0.72));

  const Paint rayLight = svg.RadialGradientAt(
      {{0.0, theme.ray, 0.32}, {0.3, theme.ray, 0.14}, {0.7, theme.ray, 0.04}, {1.0, theme.ray, 0.0}}, cx, cy,
      reach * 0.6);
  const double wedge = 2 * std::numbers::pi / kRays;
  for (int i = 0; i < kRays; ++i) {
    // Each of the 18 wedges spans 20 degrees: 9 lit, 11 left dark.
    const double a0 = wedge * i, a1 = a0 + wedge * 0.45;
    svg.Polygon({{cx, cy},
                 {cx + std::cos(a0) * reach, cy + std::sin(a0) * reach},
                 {cx + std::cos(a1) * reach, cy + std::sin(a1) * reach}},
                rayLight);
  }
  Halo(svg, cx, cy, std::min(width, height) * 0.55, theme.ray, 0.35);

  Scatter scatter;
  for (int i = 0; i < kSparkles; ++i) {
    // Every sparkle takes four numbers in a fixed order; an extra call would move all the later
    // ones.
    const double x = scatter.Next() * width, y = scatter.Next() * height;
    const double r = (1.0 + scatter.Next() * 2.5) * unit;
    const double glow = 0.2 + scatter.Next() * 0.5;
    Halo(svg, x, y, r * 4, theme.ray, glow * 0.5);
    svg.Circle(x, y, r * 0.6, Solid(Rgb{255, 255, 255}, glow));
  }

  // Painted last so it darkens the rays and sparkles towards the corners too.
  svg.Rect(0, 0, width, height, 0,
           svg.RadialGradient({{0.0, Rgb{0, 0, 0}, 0.0}, {0.6, Rgb{0, 0, 0}, 0.0}, {1.0, Rgb{0, 0, 0}, 0.7}}, 0.5, 0.5,
                              0.72));
  return svg.Finish();
}
