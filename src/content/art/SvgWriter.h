#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/art/ArtColor.h"

// What fills or strokes a shape: "#rrggbb", "url(#id)" of a gradient, or "none".
struct Paint {
  std::string value = "none";
  double opacity = 1.0;
};
inline Paint Solid(Rgb color, double opacity = 1.0) { return {SvgColor(color), opacity}; }

struct Stroke {
  Paint paint;
  double width = 0;  // 0: no stroke
};

struct GradientStop {
  double offset;  // 0..1
  Rgb color;
  double opacity = 1.0;
};

using SvgPoint = std::pair<double, double>;

// Builds an SVG document in the subset the rasterizer understands. Gradients go into <defs>
// and are referenced by the Paint they return; shapes are painted in the order they are added.
//
// Gradient geometry relative to the painted shape is written as percentages: the rasterizer
// reads bare numbers there as document units, not as fractions of the shape.
class SvgWriter {
public:
  SvgWriter(double width, double height);

  double width() const { return width_; }
  double height() const { return height_; }

  // From (x1, y1) to (x2, y2) in fractions of the painted shape's box (default: top to bottom).
  Paint LinearGradient(const std::vector<GradientStop>& stops, double x1 = 0, double y1 = 0, double x2 = 0,
                       double y2 = 1);
  // Centre and radius in fractions of the painted shape's box (an ellipse on a non-square shape).
  Paint RadialGradient(const std::vector<GradientStop>& stops, double cx = 0.5, double cy = 0.5, double r = 0.5);
  // Centre and radius in document units, so several shapes can share one round gradient.
  Paint RadialGradientAt(const std::vector<GradientStop>& stops, double cx, double cy, double r);

  void Rect(double x, double y, double w, double h, double radius, const Paint& fill, const Stroke& stroke = {});
  void Circle(double cx, double cy, double r, const Paint& fill, const Stroke& stroke = {});
  void Ellipse(double cx, double cy, double rx, double ry, const Paint& fill, const Stroke& stroke = {});
  void Polygon(const std::vector<SvgPoint>& points, const Paint& fill, const Stroke& stroke = {});
  // Path data as in the d attribute; evenOdd cuts inner sub-paths out as holes.
  void Path(std::string_view data, const Paint& fill, const Stroke& stroke = {}, bool evenOdd = false);

  std::string Finish() const;

private:
  std::string NextGradientId();
  static std::string Stops(const std::vector<GradientStop>& stops);
  static std::string PaintAttributes(const Paint& fill, const Stroke& stroke);

  double width_;
  double height_;
  int gradients_ = 0;
  std::string defs_;
  std::string body_;
};

// Path data of a rounded rectangle, for combining into even-odd cut-outs.
std::string RoundedRectPath(double x, double y, double w, double h, double radius);
