#pragma once

#include <algorithm>

#include "platform/core/Math.h"

// An axis-aligned rectangle: x, y is the minimum corner. Which way y grows depends on the space
// it lives in (canvas space grows up, screen pixels grow down); the rectangle itself does not care.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(const Vector2& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool Overlaps(const Rect& o) const { return o.x < xMax() && o.xMax() > x && o.y < yMax() && o.yMax() > y; }

  static Rect MinMax(const Vector2& a, const Vector2& b) {
    const Vector2 lo = glm::min(a, b);
    const Vector2 hi = glm::max(a, b);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
  bool operator==(const Rect&) const = default;
};
