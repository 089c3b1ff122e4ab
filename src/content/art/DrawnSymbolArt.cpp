/*
 * Draws two slot symbols, a seven and a horseshoe, as SVG text. Both are laid out on a 100-unit
 * grid and multiplied by size / 100, so coordinates and stroke widths scale together. Depth comes
 * from repainting one outline with ever narrower strokes, which makes the paint order essential.
 */
#include <fmt/format.h>
#include <cmath>
#include <numbers>
#include <vector>

#include "content/art/ArtSvg.h"

namespace {

// The seven's outline on a 100 x 100 grid: a top bar with a dropped left tab and a stem
// sweeping down to the left.
const std::vector<SvgPoint> kSevenOutline{{14, 10}, {88, 10}, {88, 25}, {64, 52}, {54, 90}, {29, 90},
                                          {38, 56}, {61, 29}, {33, 29}, {31, 37}, {14, 37}};

// Scaling comes before the shift, so dx and dy are in output units; callers multiply them by the
// scale themselves.
std::vector<SvgPoint> Placed(const std::vector<SvgPoint>& points, double scale, double dx, double dy) {
  std::vector<SvgPoint> out;
  for (const auto& [x, y] : points) out.emplace_back(x * scale + dx, y * scale + dy);
  return out;
}

}  // namespace

std::string SevenSvg(int size) {
  SvgWriter svg(size, size);
  const double s = size / 100.0;
  svg.Polygon(Placed(kSevenOutline, s, s * 3, s * 4), Solid(Rgb{0, 0, 0}, 0.4),
              Stroke{Solid(Rgb{0, 0, 0}, 0.4), s * 9});
  // Strokes straddle the outline: this one reaches 5.5 grid units outward and the gold one after
  // it 3.25, leaving a 2.25 dark edge. The red fill comes last and hides the inner half of both.
  svg.Polygon(Placed(kSevenOutline, s, 0, 0), Solid(HexRgb(0x5a0008)), Stroke{Solid(HexRgb(0x4a0006)), s * 11});
  svg.Polygon(Placed(kSevenOutline, s, 0, 0), Paint{},
              Stroke{svg.LinearGradient(MetalStops(FrameMetal::Gold)), s * 6.5});
  svg.Polygon(
      Placed(kSevenOutline, s, 0, 0),
      svg.LinearGradient({{0.0, HexRgb(0xff8a70)}, {0.35, HexRgb(0xf0202a)}, {1.0, HexRgb(0x8c0012)}}, 0, 0, 0.3, 1));
  // Lacquer shine along the bar.
  svg.Polygon({{16 * s, 12 * s}, {86 * s, 12 * s}, {86 * s, 18 * s}, {16 * s, 20 * s}},
              svg.LinearGradient({{0.0, Rgb{255, 255, 255}, 0.65}, {1.0, Rgb{255, 255, 255}, 0.05}}));
  return svg.Finish();
}

std::string HorseshoeSvg(int size) {
  SvgWriter svg(size, size);
  const double s = size / 100.0;
  // With the widest stroke, 24, the shoe reaches down to 54 + 31 + 12 = 97 on the grid, just
  // inside the canvas.
  const double cx = 50 * s, cy = 54 * s, r = 31 * s;
  // Open end up (the lucky way): the arms end 35 degrees either side of the top.
  const double end = 35.0 * std::numbers::pi / 180.0;
  // Angles run clockwise from the top, so 0 is the top of the circle and 90 degrees its right
  // side.
  const auto at = [&](double fromTop) { return SvgPoint{cx + r * std::sin(fromTop), cy - r * std::cos(fromTop)}; };
  const auto [lx, ly] = at(-end);
  const auto [rx, ry] = at(end);
  // Large-arc flag 1 with sweep 0 goes from the left end round the bottom to the right end, 290
  // degrees; other flags would close the top or move the circle.
  const std::string arc = fmt::format("M{:.2f},{:.2f} A{:.2f},{:.2f} 0 1 0 {:.2f},{:.2f}", lx, ly, r, r, rx, ry);

  svg.Path(fmt::format("M{:.2f},{:.2f} A{:.2f},{:.2f} 0 1 0 {:.2f},{:.2f}", lx + 3 * s, ly + 4 * s, r, r, rx + 3 * s,
                       ry + 4 * s),
           Paint{}, Stroke{Solid(Rgb{0, 0, 0}, 0.35), 22 * s});
  svg.Path(arc, Paint{}, Stroke{Solid(HexRgb(0x5a3a04)), 24 * s});
  svg.Path(arc, Paint{}, Stroke{svg.LinearGradient(MetalStops(FrameMetal::Gold), 0, 0, 0.4, 1), 18 * s});
  for (const double degrees : {-125.0, -90.0, -55.0, 55.0, 90.0, 125.0}) {
    const auto [hx, hy] = at(degrees * std::numbers::pi / 180.0);
    svg.Ellipse(hx, hy, 2.6 * s, 2.6 * s, Solid(HexRgb(0x4a2c02)), Stroke{Solid(HexRgb(0xfff1b0), 0.6), 0.9 * s});
  }
  return svg.Finish();
}
