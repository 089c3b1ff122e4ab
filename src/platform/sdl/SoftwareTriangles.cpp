#include "platform/sdl/SoftwareTriangles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include <SDL_endian.h>

namespace {
using Int = std::int64_t;

// SDL keeps corners in fixed point with one fractional bit, so a pixel centre is exact.
constexpr Int kOne = 2;

struct Point {
  Int x, y;
};

// Edge function: twice the signed area of a, b, c.
Int Cross(Point a, Point b, Int cx, Int cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); }

bool IsTopLeft(Point a, Point b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

Int FloorDiv(Int n, Int d) {  // d > 0
  const Int q = n / d;
  return q * d > n ? q - 1 : q;
}

// The renderer truncates positions towards zero; far-off corners are pinned where the
// products below cannot overflow (such a triangle is clipped to the target anyway).
Int ToFixed(float v) {
  constexpr float kLimit = 1 << 24;
  return static_cast<Int>(static_cast<int>(std::clamp(v, -kLimit, kLimit))) * kOne;
}

// One edge of the triangle along a row: inside where start + x * step >= 0.
struct Edge {
  Int row, stepX, stepY, bias;
};

// Narrows [lo, hi) to the x where the edge holds.
void NarrowSpan(const Edge& e, Int& lo, Int& hi) {
  const Int c = e.row + e.bias;
  if (e.stepX == 0) {
    if (c < 0) hi = lo;
  } else if (e.stepX > 0) {
    lo = std::max(lo, -FloorDiv(c, e.stepX));
  } else {
    hi = std::min(hi, FloorDiv(c, -e.stepX) + 1);
  }
}

// A texel coordinate numerator / area as quotient and remainder, stepped exactly: the same
// texel SDL's per-pixel division picks.
struct Stepper {
  Int q = 0, r = 0, dq = 0, dr = 0, area = 1;
  Stepper(Int numerator, Int step, Int a) : area(a) {
    q = FloorDiv(numerator, a);
    r = numerator - q * a;
    dq = FloorDiv(step, a);
    dr = step - dq * a;
  }
  // Branch-free: the carry comes in an irregular pattern that would defeat prediction.
  void Next() {
    r += dr;
    const Int carry = r >= area ? 1 : 0;
    q += dq + carry;
    r -= carry * area;
  }
};

// Pixels as 32-bit words holding the bytes R, G, B, A in memory order.
constexpr int kAlphaShift = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 24 : 0;
bool Opaque(std::uint32_t pixel) { return ((pixel >> kAlphaShift) & 0xffu) != 0; }

std::uint32_t Load(const std::uint8_t* p) {
  std::uint32_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// The texel numerator of one axis: sum of w_i * s_i written the way SDL evaluates it.
struct TexAxis {
  Int a, b, base;  // s0 - s2, s1 - s2, s2 * area
  Int At(Int w0, Int w1) const { return w0 * a + w1 * b + base; }
};

std::uint8_t Modulate(std::uint8_t channel, std::uint8_t by) {
  return static_cast<std::uint8_t>(static_cast<unsigned>(channel) * by / 255u);
}

void MarkDirty(TriangleLayer& layer, const SDL_Rect& box) {
  if (layer.dirty.w <= 0 || layer.dirty.h <= 0) {
    layer.dirty = box;
  } else {
    SDL_UnionRect(&layer.dirty, &box, &layer.dirty);
  }
}

// Writes `count` pixels of row y from target column x on; shade(u, v) gives each pixel's word,
// transparent ones leave the layer as it is. False when the layer was lost in a flush.
template <typename Shade>
bool WriteSpan(TriangleLayer& layer, const SDL_Rect& box, Int x, Int y, Int count, Stepper u, Stepper v, Shade shade) {
  // Locals, not members: the stores below could alias members and force reloads.
  const Int pitch = layer.pitch;
  std::uint8_t* dst = layer.pixels + (y - layer.origin.y) * pitch + (x - layer.origin.x) * 4;
  for (Int i = 0; i < count; ++i, dst += 4, u.Next(), v.Next()) {
    const std::uint32_t pixel = shade(u.q, v.q);
    if (!Opaque(pixel)) continue;
    if (Opaque(Load(dst))) {
      layer.flush();
      if (layer.pixels == nullptr) return false;
      MarkDirty(layer, box);
      dst = layer.pixels + (y - layer.origin.y) * pitch + (x + i - layer.origin.x) * 4;
    }
    std::memcpy(dst, &pixel, sizeof pixel);
  }
  return true;
}
}  // namespace

void RasterizeTriangle(TriangleLayer& layer, const Pixels* texels, const SDL_Vertex& v0, const SDL_Vertex& v1,
                       const SDL_Vertex& v2) {
  if (layer.pixels == nullptr) return;
  const std::array<const SDL_Vertex*, 3> v{&v0, &v1, &v2};
  for (const SDL_Vertex* p : v) {
    if (!std::isfinite(p->position.x) || !std::isfinite(p->position.y)) return;
  }
  const SDL_Color color = v0.color;
  if (color.a == 0) return;
  const Point d0{ToFixed(v0.position.x), ToFixed(v0.position.y)};
  const Point d1{ToFixed(v1.position.x), ToFixed(v1.position.y)};
  const Point d2{ToFixed(v2.position.x), ToFixed(v2.position.y)};
  Int area = Cross(d0, d1, d2.x, d2.y);
  if (area == 0) return;

  const Int left = std::max<Int>(std::min({d0.x, d1.x, d2.x}) / kOne, layer.clip.x);
  const Int right = std::min<Int>(std::max({d0.x, d1.x, d2.x}) / kOne, layer.clip.x + layer.clip.w);
  const Int top = std::max<Int>(std::min({d0.y, d1.y, d2.y}) / kOne, layer.clip.y);
  const Int bottom = std::min<Int>(std::max({d0.y, d1.y, d2.y}) / kOne, layer.clip.y + layer.clip.h);
  if (left >= right || top >= bottom) return;
  const SDL_Rect box{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                     static_cast<int>(bottom - top)};

  // Texel corners: truncated, the far edge pulled in by one as SDL does, kept inside the image.
  std::array<Point, 3> s{};
  if (texels != nullptr) {
    for (size_t i = 0; i < 3; ++i) {
      s[i] = {static_cast<int>(v[i]->tex_coord.x * static_cast<float>(texels->width)),
              static_cast<int>(v[i]->tex_coord.y * static_cast<float>(texels->height))};
    }
    const Int maxX = std::max({s[0].x, s[1].x, s[2].x}), minX = std::min({s[0].x, s[1].x, s[2].x});
    const Int maxY = std::max({s[0].y, s[1].y, s[2].y}), minY = std::min({s[0].y, s[1].y, s[2].y});
    for (Point& p : s) {
      if (maxX > minX && p.x == maxX) --p.x;
      if (maxY > minY && p.y == maxY) --p.y;
      p.x = std::clamp<Int>(p.x, 0, texels->width - 1);
      p.y = std::clamp<Int>(p.y, 0, texels->height - 1);
    }
  }

  const bool clockwise = area > 0;
  const Int sign = clockwise ? 1 : -1;
  area *= sign;
  const Int px = left * kOne + kOne / 2, py = top * kOne + kOne / 2;
  std::array<Edge, 3> edges{
      Edge{sign * Cross(d1, d2, px, py), sign * (d1.y - d2.y) * kOne, sign * (d2.x - d1.x) * kOne,
           IsTopLeft(d1, d2, clockwise) ? 0 : -1},
      Edge{sign * Cross(d2, d0, px, py), sign * (d2.y - d0.y) * kOne, sign * (d0.x - d2.x) * kOne,
           IsTopLeft(d2, d0, clockwise) ? 0 : -1},
      Edge{sign * Cross(d0, d1, px, py), sign * (d0.y - d1.y) * kOne, sign * (d1.x - d0.x) * kOne,
           IsTopLeft(d0, d1, clockwise) ? 0 : -1},
  };
  const TexAxis u{s[0].x - s[2].x, s[1].x - s[2].x, s[2].x * area};
  const TexAxis w{s[0].y - s[2].y, s[1].y - s[2].y, s[2].y * area};
  const Int uStepX = u.At(edges[0].stepX, edges[1].stepX) - u.base;
  const Int wStepX = w.At(edges[0].stepX, edges[1].stepX) - w.base;

  MarkDirty(layer, box);
  const std::uint8_t* const texture = texels != nullptr ? texels->rgba.data() : nullptr;
  const Int textureWidth = texels != nullptr ? texels->width : 0;
  const bool plain = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
  const std::array<std::uint8_t, 4> fill{color.r, color.g, color.b, color.a};
  const std::uint32_t fillWord = Load(fill.data());
  const auto texel = [&](Int tu, Int tv) { return texture + (tv * textureWidth + tu) * 4; };
  const auto copied = [&](Int tu, Int tv) { return Load(texel(tu, tv)); };
  const auto tinted = [&](Int tu, Int tv) {
    const std::uint8_t* t = texel(tu, tv);
    const std::array<std::uint8_t, 4> out{Modulate(t[0], color.r), Modulate(t[1], color.g), Modulate(t[2], color.b),
                                          Modulate(t[3], color.a)};
    return Load(out.data());
  };
  const auto filled = [&](Int, Int) { return fillWord; };
  for (Int y = top; y < bottom; ++y) {
    Int lo = 0, hi = right - left;
    for (const Edge& e : edges) NarrowSpan(e, lo, hi);
    if (lo < hi) {
      const Int w0 = edges[0].row + lo * edges[0].stepX, w1 = edges[1].row + lo * edges[1].stepX;
      const Stepper tu(u.At(w0, w1), uStepX, area), tv(w.At(w0, w1), wStepX, area);
      const Int x = left + lo, count = hi - lo;
      const bool kept = texture == nullptr ? WriteSpan(layer, box, x, y, count, tu, tv, filled)
                        : plain            ? WriteSpan(layer, box, x, y, count, tu, tv, copied)
                                           : WriteSpan(layer, box, x, y, count, tu, tv, tinted);
      if (!kept) return;
    }
    for (Edge& e : edges) e.row += e.stepY;
  }
}
