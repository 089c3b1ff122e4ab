/*
 * Turns drawing calls into SVG text. Gradient calls append definitions to defs_ and hand back a
 * Paint naming them, shape calls append elements to body_, and Finish wraps the two in one
 * document. A gradient can therefore be created inside the argument list of the shape that uses
 * it. Finish changes nothing, so it may be called again after more shapes are added.
 */
#include "content/art/SvgWriter.h"

#include <fmt/format.h>
#include <algorithm>

namespace {
// Short, locale-independent numbers.
std::string Num(double v) { return fmt::format("{:.2f}", v); }
// A fraction of 0.5 becomes 50.00%.
std::string Percent(double fraction) { return fmt::format("{:.2f}%", fraction * 100.0); }
}  // namespace

SvgWriter::SvgWriter(double width, double height) : width_(width), height_(height) {}

// Ids run g0, g1 and so on within one writer. Each writer starts again at g0, so a returned Paint
// is good only in the document that made it.
std::string SvgWriter::NextGradientId() { return fmt::format("g{}", gradients_++); }

// Offsets are clamped but not sorted; callers list stops in ascending order.
std::string SvgWriter::Stops(const std::vector<GradientStop>& stops) {
  std::string out;
  for (const GradientStop& s : stops) {
    out += fmt::format("<stop offset='{}' stop-color='{}' stop-opacity='{}'/>", Num(std::clamp(s.offset, 0.0, 1.0)),
                       SvgColor(s.color), Num(s.opacity));
  }
  return out;
}

Paint SvgWriter::LinearGradient(const std::vector<GradientStop>& stops, double x1, double y1, double x2, double y2) {
  const std::string id = NextGradientId();
  defs_ += fmt::format("<linearGradient id='{}' x1='{}' y1='{}' x2='{}' y2='{}'>{}</linearGradient>", id, Percent(x1),
                       Percent(y1), Percent(x2), Percent(y2), Stops(stops));
  return {"url(#" + id + ")"};
}

// The focal point fx, fy repeats the centre, so the colours spread evenly from there.
Paint SvgWriter::RadialGradient(const std::vector<GradientStop>& stops, double cx, double cy, double r) {
  const std::string id = NextGradientId();
  defs_ += fmt::format("<radialGradient id='{}' cx='{}' cy='{}' r='{}' fx='{}' fy='{}'>{}</radialGradient>", id,
                       Percent(cx), Percent(cy), Percent(r), Percent(cx), Percent(cy), Stops(stops));
  return {"url(#" + id + ")"};
}

// With userSpaceOnUse the numbers are document coordinates, hence Num here instead of Percent.
Paint SvgWriter::RadialGradientAt(const std::vector<GradientStop>& stops, double cx, double cy, double r) {
  const std::string id = NextGradientId();
  defs_ += fmt::format(
      "<radialGradient id='{}' gradientUnits='userSpaceOnUse' cx='{}' cy='{}' r='{}' fx='{}' "
      "fy='{}'>{}</radialGradient>",
      id, Num(cx), Num(cy), Num(r), Num(cx), Num(cy), Stops(stops));
  return {"url(#" + id + ")"};
}

// The result begins with a space so it can follow the previous attribute directly. Opacity is
// written only below 1, SVG's default being 1, and a stroke width of 0 drops the stroke attributes
// altogether.
std::string SvgWriter::PaintAttributes(const Paint& fill, const Stroke& stroke) {
  std::string out = fmt::format(" fill='{}'", fill.value);
  if (fill.opacity < 1.0) out += fmt::format(" fill-opacity='{}'", Num(fill.opacity));
  if (stroke.width > 0) {
    out += fmt::format(" stroke='{}' stroke-width='{}' stroke-linejoin='round'", stroke.paint.value, Num(stroke.width));
    if (stroke.paint.opacity < 1.0) out += fmt::format(" stroke-opacity='{}'", Num(stroke.paint.opacity));
  }
  return out;
}

void SvgWriter::Rect(double x, double y, double w, double h, double radius, const Paint& fill, const Stroke& stroke) {
  // The radius is capped at half the shorter side: a 40 x 20 box asking for 16 gets 10. Width and
  // height must not be negative, as std::clamp needs an upper bound no lower than 0.
  const double r = std::clamp(radius, 0.0, std::min(w, h) / 2);
  body_ += fmt::format("<rect x='{}' y='{}' width='{}' height='{}' rx='{}' ry='{}'{}/>", Num(x), Num(y), Num(w), Num(h),
                       Num(r), Num(r), PaintAttributes(fill, stroke));
}

void SvgWriter::Circle(double cx, double cy, double r, const Paint& fill, const Stroke& stroke) {
  body_ += fmt::format("<circle cx='{}' cy='{}' r='{}'{}/>", Num(cx), Num(cy), Num(r), PaintAttributes(fill, stroke));
}

void SvgWriter::Ellipse(double cx, double cy, double rx, double ry, const Paint& fill, const Stroke& stroke) {
  body_ += fmt::format("<ellipse cx='{}' cy='{}' rx='{}' ry='{}'{}/>", Num(cx), Num(cy), Num(rx), Num(ry),
                       PaintAttributes(fill, stroke));
}

void SvgWriter::Polygon(const std::vector<SvgPoint>& points, const Paint& fill, const Stroke& stroke) {
  std::string list;
  for (const auto& [x, y] : points) list += Num(x) + "," + Num(y) + " ";
  body_ += fmt::format("<polygon points='{}'{}/>", list, PaintAttributes(fill, stroke));
}

void SvgWriter::Path(std::string_view data, const Paint& fill, const Stroke& stroke, bool evenOdd) {
  body_ +=
      fmt::format("<path d='{}'{}{}/>", data, evenOdd ? " fill-rule='evenodd'" : "", PaintAttributes(fill, stroke));
}

// The viewBox equals the stated size, so shape coordinates and document units match one to one.
std::string SvgWriter::Finish() const {
  return fmt::format(
      "<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}' viewBox='0 0 {} {}'><defs>{}</defs>{}</svg>",
      Num(width_), Num(height_), Num(width_), Num(height_), defs_, body_);
}

// Runs clockwise from the top edge with absolute commands and a trailing space, so several
// outlines can be joined as plain strings. They all turn the same way, which is why cutting a hole
// needs the even-odd rule; under nonzero the inner outline would be filled too.
std::string RoundedRectPath(double x, double y, double w, double h, double radius) {
  // The same cap as in Rect, so both give equal corners for equal input.
  const double r = std::clamp(radius, 0.0, std::min(w, h) / 2);
  return fmt::format(
      "M{},{} H{} A{},{} 0 0 1 {},{} V{} A{},{} 0 0 1 {},{} H{} A{},{} 0 0 1 {},{} V{} A{},{} 0 0 1 {},{} Z ",
      Num(x + r), Num(y), Num(x + w - r), Num(r), Num(r), Num(x + w), Num(y + r), Num(y + h - r), Num(r), Num(r),
      Num(x + w - r), Num(y + h), Num(x + r), Num(r), Num(r), Num(x), Num(y + h - r), Num(y + r), Num(r), Num(r),
      Num(x + r), Num(y));
}
