/*
 * Draws the prize wheel's parts as SVG and turns them into sprites through the slot art kit. The
 * round parts share OnCircle and Wedge, which take angles with y up and flip them to SVG's
 * downward y. Shapes are laid down in painter's order, later ones covering earlier ones. The name
 * passed to the kit carries the parameters of the picture, so different variants do not share a
 * name.
 */
#include "content/wheel/WheelArt.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/art/ArtColor.h"
#include "content/art/SvgWriter.h"
#include "content/slots/SlotArt.h"

namespace {

constexpr Rgb kGold = HexRgb(0xF6C544);
constexpr Rgb kDeepGold = HexRgb(0x9A6A12);
constexpr Rgb kWedges[] = {HexRgb(0xB3122E), HexRgb(0x4B1C8F), HexRgb(0x0E5FA8), HexRgb(0x12814A)};

// Angle 0 is to the right and 90 at the top: with the centre at (50, 50) and radius 40, 90 degrees
// gives (50, 10).
SvgPoint OnCircle(double cx, double cy, double r, double degrees) {
  const double rad = degrees * std::numbers::pi / 180.0;
  return {cx + r * std::cos(rad), cy - r * std::sin(rad)};  // SVG y grows downwards
}

// The centre followed by 25 arc points, s = 0 to 24 inclusive, so both straight edges end exactly
// on their angles.
std::vector<SvgPoint> Wedge(double c, double r, double fromDeg, double toDeg) {
  std::vector<SvgPoint> points{{c, c}};
  constexpr int kArcSteps = 24;
  for (int s = 0; s <= kArcSteps; ++s) points.push_back(OnCircle(c, c, r, fromDeg + (toDeg - fromDeg) * s / kArcSteps));
  return points;
}

}  // namespace

namespace WheelArt {

// Paints the rim as a full circle and covers its middle with the wedges, leaving a band 5.5% of
// the size wide. With no sectors the wedges and spokes are skipped, which also avoids dividing by
// zero.
Sprite Disc(int sectors, int size) {
  const double c = size / 2.0;
  const double rim = size * 0.055;
  const double face = c - rim;
  SvgWriter svg(size, size);
  svg.Circle(c, c, c - 1, svg.RadialGradient({{0.0, kGold}, {0.85, kGold}, {1.0, kDeepGold}}),
             {Solid(Darker(kDeepGold, 0.4)), 2.0});
  if (sectors > 0) {
    const double step = 360.0 / sectors;
    for (int i = 0; i < sectors; ++i) {
      // Subtracting makes the sectors run clockwise from the top: with 8 of them the step is 45,
      // sector 0 is centred at 90 degrees and sector 2 at 0, on the right.
      const double mid = 90.0 - i * step;
      const Rgb colour = kWedges[i % 4];
      svg.Polygon(Wedge(c, face, mid - step / 2, mid + step / 2),
                  svg.RadialGradientAt({{0.0, Darker(colour, 0.35)}, {0.55, colour}, {1.0, Lighter(colour, 0.18)}}, c,
                                       c, face));
    }
    // A second pass, since a wedge painted later would cover half of the spoke beside it. Spokes
    // lie on the boundaries, at 67.5 degrees for sector 0 of 8.
    for (int i = 0; i < sectors; ++i) {
      const SvgPoint end = OnCircle(c, c, face, 90.0 - (i + 0.5) * step);
      svg.Path(fmt::format("M {:.1f} {:.1f} L {:.1f} {:.1f}", c, c, end.first, end.second), {},
               {Solid(kGold), size * 0.008});
    }
  }
  // A gloss over the upper half, as if lit from above.
  svg.Ellipse(c, c * 0.62, face * 0.85, face * 0.5,
              svg.LinearGradient({{0.0, Rgb{255, 255, 255}, 0.22}, {1.0, Rgb{255, 255, 255}, 0.0}}));
  svg.Circle(c, c, face, {}, {Solid(Lighter(kGold, 0.3)), size * 0.008});
  return SlotArtKit().Svg(fmt::format("wheel-disc-{}-{}", sectors, size), svg.Finish(), size, size);
}

// The lit glow fills the whole square while the dark bulb's radius is 0.42 of the half size, so a
// caller that swaps one for the other has to scale them separately.
Sprite Lamp(bool lit, int size) {
  const double c = size / 2.0;
  SvgWriter svg(size, size);
  if (lit) {
    svg.Circle(c, c, c,
               svg.RadialGradient(
                   {{0.0, HexRgb(0xFFF6C8), 1.0}, {0.45, HexRgb(0xFFD23F), 0.8}, {1.0, HexRgb(0xFF9A1F), 0.0}}));
    svg.Circle(c, c, c * 0.38, svg.RadialGradient({{0.0, Rgb{255, 255, 255}}, {1.0, HexRgb(0xFFE680)}}));
  } else {
    svg.Circle(c, c, c * 0.42, svg.RadialGradient({{0.0, HexRgb(0x8A6A2A)}, {1.0, HexRgb(0x3A2A10)}}, 0.4, 0.35),
               {Solid(HexRgb(0x2A1C08)), size * 0.04});
  }
  return SlotArtKit().Svg(fmt::format("wheel-lamp-{}-{}", lit ? "on" : "off", size), svg.Finish(), size, size);
}

Sprite Pointer(int width, int height) {
  SvgWriter svg(width, height);
  const double w = width, h = height;
  const std::vector<SvgPoint> flap{{w * 0.5, h * 0.98}, {w * 0.08, h * 0.3}, {w * 0.5, h * 0.04}, {w * 0.92, h * 0.3}};
  svg.Polygon(flap, svg.LinearGradient({{0.0, Lighter(kGold, 0.35)}, {1.0, kDeepGold}}, 0, 0, 1, 0),
              {Solid(Darker(kDeepGold, 0.45)), w * 0.05});
  svg.Circle(w * 0.5, h * 0.3, w * 0.17, svg.RadialGradient({{0.0, HexRgb(0xFF6A6A)}, {1.0, HexRgb(0x8E0F1E)}}),
             {Solid(Darker(kDeepGold, 0.4)), w * 0.03});
  Sprite sprite = SlotArtKit().Svg(fmt::format("wheel-pointer-{}x{}", width, height), svg.Finish(), width, height);
  // The pivot counts from the bottom, so 0.7 matches the jewel's centre, drawn at 0.3 of the
  // height from the top.
  sprite.pivot = {0.5f, 0.7f};  // the hinge, so the flap swings about it
  return sprite;
}

// The wedge is centred at 90 degrees and has to be given the disc's sector count to match its
// wedges. Zero or fewer sectors light the full turn.
Sprite SectorLight(int sectors, int size) {
  const double c = size / 2.0;
  const double step = sectors > 0 ? 360.0 / sectors : 360.0;
  SvgWriter svg(size, size);
  svg.Polygon(Wedge(c, c * 0.94, 90.0 - step / 2, 90.0 + step / 2),
              svg.RadialGradientAt(
                  {{0.0, Rgb{255, 255, 255}, 0.0}, {0.35, HexRgb(0xFFF3B0), 0.35}, {1.0, HexRgb(0xFFE066), 0.75}}, c, c,
                  c * 0.94),
              {Solid(Rgb{255, 255, 255}, 0.9), size * 0.01});
  return SlotArtKit().Svg(fmt::format("wheel-light-{}-{}", sectors, size), svg.Finish(), size, size);
}

Sprite Hub(int size) {
  const double c = size / 2.0;
  SvgWriter svg(size, size);
  svg.Circle(c, c, c - 1, svg.RadialGradient({{0.0, Lighter(kGold, 0.3)}, {1.0, kDeepGold}}));
  svg.Circle(
      c, c, c * 0.82,
      svg.RadialGradient({{0.0, HexRgb(0xFF5A5A)}, {0.7, HexRgb(0xC8102E)}, {1.0, HexRgb(0x6E0714)}}, 0.45, 0.35));
  svg.Ellipse(c, c * 0.62, c * 0.55, c * 0.3,
              svg.LinearGradient({{0.0, Rgb{255, 255, 255}, 0.45}, {1.0, Rgb{255, 255, 255}, 0.0}}));
  return SlotArtKit().Svg(fmt::format("wheel-hub-{}", size), svg.Finish(), size, size);
}

Sprite HubRing(int size) {
  const double c = size / 2.0;
  SvgWriter svg(size, size);
  // Transparent up to 0.66 of the radius, brightest at 0.8 and gone at the edge, so the middle
  // stays uncovered.
  svg.Circle(c, c, c,
             svg.RadialGradient({{0.0, HexRgb(0xFFF3B0), 0.0},
                                 {0.66, HexRgb(0xFFF3B0), 0.0},
                                 {0.8, HexRgb(0xFFE066), 0.95},
                                 {1.0, HexRgb(0xFFB020), 0.0}}));
  return SlotArtKit().Svg(fmt::format("wheel-hub-ring-{}", size), svg.Finish(), size, size);
}

Sprite Burst(int size) {
  const double c = size / 2.0;
  SvgWriter svg(size, size);
  constexpr int kRays = 12;
  std::vector<SvgPoint> star;
  // Twenty-four points 15 degrees apart, even ones on the outer circle and odd ones at 0.42 of it,
  // make twelve rays.
  for (int i = 0; i < 2 * kRays; ++i) star.push_back(OnCircle(c, c, i % 2 == 0 ? c : c * 0.42, i * 180.0 / kRays));
  svg.Polygon(star, svg.RadialGradient(
                        {{0.0, Rgb{255, 255, 255}, 1.0}, {0.5, HexRgb(0xFFE066), 0.85}, {1.0, HexRgb(0xFF9A1F), 0.0}}));
  return SlotArtKit().Svg(fmt::format("wheel-burst-{}", size), svg.Finish(), size, size);
}

Sprite Veil() {
  constexpr int kSize = 64;
  SvgWriter svg(kSize, kSize);
  svg.Rect(0, 0, kSize, kSize, 0, Solid(HexRgb(0x05020A), 0.62));
  return SlotArtKit().Svg("wheel-veil", svg.Finish(), kSize, kSize);
}

}  // namespace WheelArt
