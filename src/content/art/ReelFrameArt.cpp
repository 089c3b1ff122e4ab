/*
 * Draws a metal bezel around an open window as SVG text. Three nested boxes, outer, lip and
 * window, set the geometry; the even-odd fill between each neighbouring pair paints a ring and
 * leaves the middle open. Groove, window shading and studs go on top, in that order. Nearly all
 * measures derive from band, itself a fraction of the shorter side.
 */
#include <algorithm>
#include <vector>

#include "content/art/ArtEffects.h"
#include "content/art/ArtSvg.h"

namespace {

// Mirroring the offsets turns their order round, so the list is reversed too and stays ascending:
// 0, 0.3, 1 becomes 0, 0.7, 1. The by-value parameter leaves the caller's stops as they were.
std::vector<GradientStop> Reversed(std::vector<GradientStop> stops) {
  for (GradientStop& s : stops) s.offset = 1.0 - s.offset;
  std::reverse(stops.begin(), stops.end());
  return stops;
}

// A domed metal rivet.
void Stud(SvgWriter& svg, double cx, double cy, double r, FrameMetal metal) {
  // Indices 1 and 3 below need MetalStops to give at least four stops.
  const std::vector<GradientStop> stops = MetalStops(metal);
  svg.Circle(cx, cy + r * 0.15, r * 1.05, Solid(Rgb{0, 0, 0}, 0.35));
  svg.Circle(
      cx, cy, r,
      svg.RadialGradient({{0.0, Rgb{255, 255, 255}}, {0.45, stops[1].color}, {1.0, stops[3].color}}, 0.35, 0.3, 0.75));
  svg.Ellipse(cx - r * 0.25, cy - r * 0.35, r * 0.35, r * 0.2, Solid(Rgb{255, 255, 255}, 0.7));
}

}  // namespace

std::string ReelFrameSvg(FrameMetal metal, int width, int height) {
  SvgWriter svg(width, height);
  const double shortSide = std::min(width, height);
  const double margin = std::max(2.0, shortSide * 0.03);
  const double band = shortSide * 0.085;
  const Box outer{margin, margin * 0.6, width - 2 * margin, height - 2 * margin, shortSide * 0.07};
  const Box lip = outer.Inset(band * 0.62);
  const Box window = outer.Inset(band);
  const std::vector<GradientStop> stops = MetalStops(metal);

  SoftShadow(svg, outer.Moved(0, margin * 0.35), margin * 0.9, 0.6, &window);
  // The outer band and an inner lip lit from the other side give the bezel two bevels.
  svg.Path(RoundedRectPath(outer.x, outer.y, outer.w, outer.h, outer.radius) +
               RoundedRectPath(lip.x, lip.y, lip.w, lip.h, lip.radius),
           svg.LinearGradient(stops), Stroke{Solid(Rgb{255, 255, 255}, 0.55), std::max(1.0, band * 0.04)}, true);
  // Reversed stops light this ring from the opposite side to the outer band.
  svg.Path(RoundedRectPath(lip.x, lip.y, lip.w, lip.h, lip.radius) +
               RoundedRectPath(window.x, window.y, window.w, window.h, window.radius),
           svg.LinearGradient(Reversed(stops)), Stroke{Solid(stops[3].color, 0.9), std::max(1.0, band * 0.05)}, true);
  // A machined groove along the middle of the outer band: a dark cut with a lit lower edge.
  const Box groove = outer.Inset(band * 0.31);
  svg.Rect(groove.x, groove.y, groove.w, groove.h, groove.radius, Paint{},
           Stroke{Solid(stops[3].color, 0.55), std::max(1.0, band * 0.045)});
  const Box grooveLight = groove.Inset(std::max(1.0, band * 0.045));
  svg.Rect(grooveLight.x, grooveLight.y, grooveLight.w, grooveLight.h, grooveLight.radius, Paint{},
           Stroke{Solid(Rgb{255, 255, 255}, 0.45), std::max(0.8, band * 0.03)});
  // Shade falling from the bezel onto whatever shows through the window.
  for (int i = 0; i < 6; ++i) {
    // Rings sit 0.05 band apart but are 0.055 wide, so they overlap slightly and leave no gaps.
    // Opacity falls from 0.32 at the bezel to about 0.05 at the sixth.
    const Box ring = window.Inset(band * 0.05 * (i + 0.5));
    svg.Rect(ring.x, ring.y, ring.w, ring.h, ring.radius, Paint{},
             Stroke{Solid(Rgb{0, 0, 0}, 0.32 * (1.0 - i / 6.0)), band * 0.055});
  }

  const double studRadius = band * 0.2;
  // The same 0.31 as the groove, so the studs sit on its line.
  const double studInset = band * 0.31;
  const double left = outer.x + studInset, right = outer.x + outer.w - studInset;
  const double top = outer.y + studInset, bottom = outer.y + outer.h - studInset;
  // Counts gaps, not studs: an outer width of 1000 with a band of 34 gives 9 gaps and 10 studs per
  // row.
  const int across = std::max(2, static_cast<int>(outer.w / (band * 3.2)));
  for (int i = 0; i <= across; ++i) {
    const double x = left + (right - left) * i / across;
    Stud(svg, x, top, studRadius, metal);
    Stud(svg, x, bottom, studRadius, metal);
  }
  const int down = std::max(1, static_cast<int>(outer.h / (band * 3.2)));
  // Starts at 1 and stops before down because the rows above already placed the corner studs; with
  // down at 1 the sides get none.
  for (int i = 1; i < down; ++i) {
    const double y = top + (bottom - top) * i / down;
    Stud(svg, left, y, studRadius, metal);
    Stud(svg, right, y, studRadius, metal);
  }
  return svg.Finish();
}
