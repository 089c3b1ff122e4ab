#include "platform/sdl/SoftwareTriangles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include <SDL_pixels.h>

#include "platform/sdl/SoftwareBlend.h"

namespace {
using Int = std::int64_t;
using software_blend::Load;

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

// A texel coordinate numerator / area as quotient and remainder, with its step along a row
// split the same way: the start of exact stepping (SpanTexels).
struct Stepper {
  Int q = 0, r = 0, dq = 0, dr = 0;
  // The step along a row, divided once per triangle.
  struct Step {
    Int dq, dr;
    Step(Int step, Int area) : dq(FloorDiv(step, area)), dr(step - FloorDiv(step, area) * area) {}
  };
  Stepper(Int numerator, const Step& step, Int area) : dq(step.dq), dr(step.dr) {
    q = FloorDiv(numerator, area);
    r = numerator - q * area;
  }
  // To the next pixel (or row) along the step.
  // Branch-free: the carries come in an irregular pattern that would defeat prediction.
  void Advance(Int area) {
    r += dr;
    const Int carry = r >= area ? 1 : 0;
    r -= area & -carry;
    q += dq + carry;
  }
};

// Where an edge bounds each row's span: floor((start + bias) / |step across|), stepped exactly
// from row to row as a quotient and a remainder instead of divided out on every row. An edge
// whose step across is positive bounds the span on the left, a negative one on the right; a
// horizontal edge (divisor 1) admits a row whole or not at all.
struct EdgeBound {
  Int side;  // +1, -1 or 0 as above
  Int divisor;
  Stepper at;
  explicit EdgeBound(const Edge& e)
      : side(e.stepX > 0   ? 1
             : e.stepX < 0 ? -1
                           : 0),
        divisor(e.stepX != 0 ? std::abs(e.stepX) : 1),
        at(e.row + e.bias, Stepper::Step(e.stepY, divisor), divisor) {}
  // Narrows [lo, hi) to the x where the edge holds on this row, then moves to the next row.
  void Narrow(Int& lo, Int& hi) {
    if (side > 0) {
      lo = std::max(lo, -at.q);
    } else if (side < 0) {
      hi = std::min(hi, at.q + 1);
    } else if (at.q < 0) {
      hi = lo;
    }
    at.Advance(divisor);
  }
};

// The texel of each pixel along a row, stepped exactly: the same texel SDL's per-pixel division
// picks. Both axes' quotients live in one texel pointer and only their remainders step apart,
// so the loop keeps everything in registers. Branch-free: the carries come in an irregular
// pattern that would defeat prediction.
struct SpanTexels {
  const std::uint8_t* at;
  Int ru, rv, dru, drv, area, step, rowBytes;
  SpanTexels(const std::uint8_t* texture, const Stepper& u, const Stepper& v, Int a, Int width)
      : at(texture + (v.q * width + u.q) * 4),
        ru(u.r),
        rv(v.r),
        dru(u.dr),
        drv(v.dr),
        area(a),
        step((u.dq + v.dq * width) * 4),
        rowBytes(width * 4) {}
  void Next() {
    ru += dru;
    rv += drv;
    const Int carryU = ru >= area ? 1 : 0;
    const Int carryV = rv >= area ? 1 : 0;
    ru -= area & -carryU;
    rv -= area & -carryV;
    at += step + (4 & -carryU) + (rowBytes & -carryV);
  }
  const std::uint8_t* Texel() const { return at; }
};

// The same where the row of texels stays one along the span (a sprite not turned in the screen
// plane, however it is scaled or tipped): one axis to step.
struct RowTexels {
  const std::uint8_t* at;
  Int r, dr, area, step;
  RowTexels(const std::uint8_t* texture, const Stepper& u, const Stepper& v, Int a, Int width)
      : at(texture + (v.q * width + u.q) * 4), r(u.r), dr(u.dr), area(a), step(u.dq * 4) {}
  void Next() {
    r += dr;
    const Int carry = r >= area ? 1 : 0;
    r -= area & -carry;
    at += step + (4 & -carry);
  }
  const std::uint8_t* Texel() const { return at; }
};

// In a triangle small enough (FixedPlane::Fits) the coordinates are 32.32 fixed-point numbers
// instead, which costs a few adds a pixel and no division on any row. A coordinate is a plane
// over the triangle's bounding box: its value at the box's top-left pixel plus whole steps
// across and down, each of the three floored (losing less than one unit) and the sum raised by
// half the smallest gap between two exact values (1 / area). At a pixel x across and y down the
// floors have lost less than 1 + x + y units; while that stays within the raise the value lies
// at or above the exact one and below the next exact value, so it floors to the same texel.
constexpr int kFraction = 32;
constexpr Int kFixedOne = Int{1} << kFraction;
Int FixedStep(const Stepper::Step& s, Int area) { return s.dq * kFixedOne + (s.dr << kFraction) / area; }

struct FixedPlane {
  Int origin, acrossStep, downStep;
  FixedPlane(const Stepper& atOrigin, const Stepper::Step& across, const Stepper::Step& down, Int area)
      : origin(atOrigin.q * kFixedOne + (atOrigin.r << kFraction) / area + (kFixedOne / 2) / area),
        acrossStep(FixedStep(across, area)),
        downStep(FixedStep(down, area)) {}
  Int At(Int x, Int y) const { return origin + x * acrossStep + y * downStep; }

  // Whether the planes of a triangle of this area hold over a box of this size: the raise
  // covers the losses, and no value or step leaves 62 bits (a sliver's steps can be huge).
  static bool Fits(Int area, Int boxWidth, Int boxHeight, std::initializer_list<Stepper::Step> steps) {
    if ((kFixedOne / 2) / area < boxWidth + boxHeight) return false;
    constexpr Int kLimit = Int{1} << 28;  // texels a step, times the box, kept well inside 2^62 / 2^32
    return std::all_of(steps.begin(), steps.end(), [&](const Stepper::Step& step) {
      return std::abs(step.dq) < kLimit && (std::abs(step.dq) + 1) * (boxWidth + boxHeight) < kLimit;
    });
  }
};

struct FixedSpanTexels {
  const std::uint8_t* texture;
  Int u, v, du, dv, width;
  void Next() {
    u += du;
    v += dv;
  }
  const std::uint8_t* Texel() const { return texture + ((v >> kFraction) * width + (u >> kFraction)) * 4; }
};

#if SLOTS_BLEND_FOUR
// Four neighbouring pixels' texels of a FixedSpanTexels span at once: the four coordinates of
// each axis step in two registers of 64-bit lanes, their whole parts are the lanes' high
// halves, and one multiply-add of 16-bit halves makes each texel's index. A texture up to
// kMaxSide texels a side keeps every whole part and the width in those halves.
struct FixedSpanFours {
  static constexpr Int kMaxSide = 0x7fff;
  const std::uint8_t* texture;
  __m128i u01, u23, v01, v23, du4, dv4, rowScale;
  explicit FixedSpanFours(const FixedSpanTexels& t)
      : texture(t.texture),
        u01(_mm_set_epi64x(t.u + t.du, t.u)),
        u23(_mm_set_epi64x(t.u + 3 * t.du, t.u + 2 * t.du)),
        v01(_mm_set_epi64x(t.v + t.dv, t.v)),
        v23(_mm_set_epi64x(t.v + 3 * t.dv, t.v + 2 * t.dv)),
        du4(_mm_set1_epi64x(4 * t.du)),
        dv4(_mm_set1_epi64x(4 * t.dv)),
        rowScale(_mm_set1_epi32(static_cast<int>((t.width << 16) | 1))) {}
  software_blend::Words Four() {
    const auto wholes = [](__m128i a, __m128i b) {
      return _mm_castps_si128(_mm_shuffle_ps(_mm_castsi128_ps(a), _mm_castsi128_ps(b), _MM_SHUFFLE(3, 1, 3, 1)));
    };
    const __m128i index =
        _mm_madd_epi16(_mm_or_si128(wholes(u01, u23), _mm_slli_epi32(wholes(v01, v23), 16)), rowScale);
    u01 = _mm_add_epi64(u01, du4);
    u23 = _mm_add_epi64(u23, du4);
    v01 = _mm_add_epi64(v01, dv4);
    v23 = _mm_add_epi64(v23, dv4);
    const auto at = [&](__m128i lane) {
      return software_blend::Load(texture + static_cast<std::ptrdiff_t>(_mm_cvtsi128_si32(lane)) * 4);
    };
    return software_blend::MakeFour(at(index), at(_mm_shuffle_epi32(index, 1)), at(_mm_shuffle_epi32(index, 2)),
                                    at(_mm_shuffle_epi32(index, 3)));
  }
};

// A FixedSpanTexels span whose groups of four go through FixedSpanFours; the pixels after the
// last group step one by one from where the groups ended.
struct FixedSpanFourTexels {
  FixedSpanTexels one;
  FixedSpanFours fours;
  explicit FixedSpanFourTexels(const FixedSpanTexels& t) : one(t), fours(t) {}
  void Next() { one.Next(); }
  const std::uint8_t* Texel() const { return one.Texel(); }
  software_blend::Words Four() {
    one.u += 4 * one.du;
    one.v += 4 * one.dv;
    return fours.Four();
  }
};
#endif

struct FixedRowTexels {
  const std::uint8_t* row;
  Int u, du;
  void Next() { u += du; }
  const std::uint8_t* Texel() const { return row + (u >> kFraction) * 4; }
};

// Where the texel column depends on the pixel column alone and the texel row on the pixel row
// alone (a sprite neither turned nor tipped, however it is scaled or mirrored) the columns are
// worked out once per triangle: a row takes one texel row and looks each pixel's column up.
struct MappedTexels {
  const std::uint8_t* row;
  const Int* offset;  // bytes into the texel row, one per pixel
  void Next() { ++offset; }
  const std::uint8_t* Texel() const { return row + *offset; }
#if SLOTS_BLEND_FOUR
  // The next four texels. Columns step by one whole step or one more throughout a triangle, so
  // four whose first and last are three texels apart are neighbours: one load takes them (art
  // drawn at about its own size: nearly every four of a span).
  software_blend::Words Four() {
    const Int* o = offset;
    offset += 4;
    if (o[3] - o[0] == 12) return software_blend::LoadFour(row + o[0]);
    using software_blend::Load;
    return software_blend::MakeFour(Load(row + o[0]), Load(row + o[1]), Load(row + o[2]), Load(row + o[3]));
  }
#endif
};

// No texture: every pixel takes the colour.
struct NoTexels {
  void Next() {}
  const std::uint8_t* Texel() const { return nullptr; }
};

// The texel numerator of one axis: sum of w_i * s_i written the way SDL evaluates it.
struct TexAxis {
  Int a, b, base;  // s0 - s2, s1 - s2, s2 * area
  Int At(Int w0, Int w1) const { return w0 * a + w1 * b + base; }
};

std::uint8_t Modulate(std::uint8_t channel, std::uint8_t by) {
  return static_cast<std::uint8_t>(static_cast<unsigned>(channel) * by / 255u);
}

// The shading of an untinted sprite: the texel as it is.
struct CopyTexel {
  SLOTS_PIXEL_INLINE std::uint32_t operator()(const std::uint8_t* t) const { return Load(t); }
};

// Blends `count` pixels of one row from `dst` on; shade(texel) gives each pixel's word, fully
// transparent ones leave the target as it is. Where the blender takes four pixels at once the
// span goes four by four; untinted texels that come four at a time (`Four()`) skip the words
// one by one. When `roomAfter`, the row's memory holds three more pixels after the span: its
// last few pixels then go as one more four whose missing lanes are clear, so the blender
// leaves the pixels after the span as they are; otherwise they go one at a time.
template <typename Texels, typename Shade, typename Blend>
void WriteSpan(std::uint8_t* dst, Int count, bool roomAfter, Texels texels, Shade shade, const Blend& blend) {
  std::uint8_t* const end = dst + count * 4;
#if SLOTS_BLEND_FOUR
  if constexpr (std::is_same_v<Shade, CopyTexel> && requires { texels.Four(); }) {
    for (; end - dst >= 16; dst += 16) blend.Four(dst, texels.Four());
  }
  const auto next = [&] {
    const std::uint32_t word = shade(texels.Texel());
    texels.Next();
    return word;
  };
  for (; end - dst >= 16; dst += 16) {
    const std::uint32_t w0 = next(), w1 = next(), w2 = next(), w3 = next();
    blend.Four(dst, software_blend::MakeFour(w0, w1, w2, w3));
  }
  if (roomAfter && dst != end) {
    const std::uint32_t w0 = next();
    const std::uint32_t w1 = end - dst > 4 ? next() : 0;
    const std::uint32_t w2 = end - dst > 8 ? next() : 0;
    blend.Four(dst, software_blend::MakeFour(w0, w1, w2, 0));
    return;
  }
#else
  (void)roomAfter;
#endif
  for (; dst != end; dst += 4, texels.Next()) {
    const std::uint32_t word = shade(texels.Texel());
    const std::uint32_t a = (word >> software_blend::kAlphaShift) & 0xffu;
    if (a != 0) blend.Pixel(dst, word, a);
  }
}

// Whether the colour channels sit where they do in the RGBA textures.
bool InTextureLayout(const SDL_PixelFormat& f) {
  static const std::array<Uint32, 3> kTexture = [] {
    int bits = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    SDL_PixelFormatEnumToMasks(SDL_PIXELFORMAT_RGBA32, &bits, &r, &g, &b, &a);
    return std::array<Uint32, 3>{r, g, b};
  }();
  return f.Rmask == kTexture[0] && f.Gmask == kTexture[1] && f.Bmask == kTexture[2];
}
}  // namespace

std::optional<TargetPixels> TargetPixelsOf(SDL_Surface& surface) {
  const SDL_PixelFormat& f = *surface.format;
  if (f.BytesPerPixel != 4 || f.Rloss != 0 || f.Gloss != 0 || f.Bloss != 0 || f.Rshift % 8 != 0 || f.Gshift % 8 != 0 ||
      f.Bshift % 8 != 0 || (f.Amask != 0 && (f.Aloss != 0 || f.Ashift % 8 != 0)) || surface.pixels == nullptr)
    return std::nullopt;
  TargetPixels target;
  target.pixels = static_cast<std::uint8_t*>(surface.pixels);
  target.pitch = surface.pitch;
  target.clip = {0, 0, surface.w, surface.h};
  target.redShift = f.Rshift;
  target.greenShift = f.Gshift;
  target.blueShift = f.Bshift;
  target.alphaShift = f.Amask != 0 ? f.Ashift : -1;
  target.textureLayout = InTextureLayout(f);
  return target;
}

void RasterizeTriangle(TargetPixels& target, const Pixels* texels, const SDL_Vertex& v0, const SDL_Vertex& v1,
                       const SDL_Vertex& v2) {
  if (target.pixels == nullptr) return;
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

  const Int left = std::max<Int>(std::min({d0.x, d1.x, d2.x}) / kOne, target.clip.x);
  const Int right = std::min<Int>(std::max({d0.x, d1.x, d2.x}) / kOne, target.clip.x + target.clip.w);
  const Int top = std::max<Int>(std::min({d0.y, d1.y, d2.y}) / kOne, target.clip.y);
  const Int bottom = std::min<Int>(std::max({d0.y, d1.y, d2.y}) / kOne, target.clip.y + target.clip.h);
  if (left >= right || top >= bottom) return;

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
  const Stepper::Step uStep(uStepX, area), wStep(wStepX, area);

  // The shaders and blenders hold copies, never references: every pixel store could alias
  // whatever they refer to and force it to be read again for the next pixel.
  const std::uint8_t* const texture = texels != nullptr ? texels->rgba.data() : nullptr;
  const Int textureWidth = texels != nullptr ? texels->width : 0;
  const bool plain = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
  const std::array<std::uint8_t, 4> fill{color.r, color.g, color.b, color.a};
  const std::uint32_t fillWord = Load(fill.data());
  const CopyTexel copied;
  const auto tinted = [color](const std::uint8_t* t) {
    const std::array<std::uint8_t, 4> out{Modulate(t[0], color.r), Modulate(t[1], color.g), Modulate(t[2], color.b),
                                          Modulate(t[3], color.a)};
    return Load(out.data());
  };
  const auto filled = [fillWord](const std::uint8_t*) { return fillWord; };
  const Int uStepY = u.At(edges[0].stepY, edges[1].stepY) - u.base;
  const Int wStepY = w.At(edges[0].stepY, edges[1].stepY) - w.base;
  const Stepper::Step uDown(uStepY, area), wDown(wStepY, area);
  const bool fixedPoint = FixedPlane::Fits(area, right - left, bottom - top, {uStep, wStep, uDown, wDown});
  const bool separable = texture != nullptr && wStepX == 0 && uStepY == 0;
  // Kept from triangle to triangle so a frame of sprites does not allocate for each.
  thread_local std::vector<Int> columns;
  if (separable) {
    columns.resize(static_cast<size_t>(right - left));
    Stepper column(u.At(edges[0].row, edges[1].row), uStep, area);
    for (Int& offset : columns) {
      offset = column.q * 4;
      column.Advance(area);
    }
  }
  // Every choice that holds for the whole triangle is made once, outside the rows: each row
  // only narrows its span and asks texelsAt(y, lo) where its texels start.
  const auto rows = [&](const auto& blend, const auto& shade, const auto& texelsAt) {
    const Int pitch = target.pitch;
    const Int rowPixels = pitch / 4;  // pixels a row's memory holds, the row and its padding
    std::array<EdgeBound, 3> bounds{EdgeBound(edges[0]), EdgeBound(edges[1]), EdgeBound(edges[2])};
    for (Int y = top; y < bottom; ++y) {
      Int lo = 0, hi = right - left;
      for (EdgeBound& bound : bounds) bound.Narrow(lo, hi);
      if (lo < hi) {
        std::uint8_t* dst = target.pixels + y * pitch + (left + lo) * 4;
        WriteSpan(dst, hi - lo, left + hi + 3 <= rowPixels, texelsAt(y, lo), shade, blend);
        target.pixelsWritten += static_cast<std::uint64_t>(hi - lo);
      }
      for (Edge& e : edges) e.row += e.stepY;
    }
  };
  const auto draw = [&](const auto& blend) {
    if (texture == nullptr) {
      rows(blend, filled, [](Int, Int) { return NoTexels{}; });
      return;
    }
    const auto shaded = [&](const auto& shade) {
      if (separable) {
        // Rows come in order, so the texel row steps down with them.
        Stepper row(w.At(edges[0].row, edges[1].row), wDown, area);
        Int rowAt = top;
        rows(blend, shade, [&](Int y, Int lo) {
          for (; rowAt < y; ++rowAt) row.Advance(area);
          return MappedTexels{texture + row.q * textureWidth * 4, columns.data() + lo};
        });
        return;
      }
      if (fixedPoint) {
        const Int w0 = edges[0].row, w1 = edges[1].row;
        const FixedPlane pu(Stepper(u.At(w0, w1), uStep, area), uStep, uDown, area);
        const FixedPlane pv(Stepper(w.At(w0, w1), wStep, area), wStep, wDown, area);
        if (wStepX == 0) {
          rows(blend, shade, [&](Int y, Int lo) {
            const Int row = pv.At(lo, y - top) >> kFraction;
            return FixedRowTexels{texture + row * textureWidth * 4, pu.At(lo, y - top), pu.acrossStep};
          });
        } else {
          const auto spanAt = [&](Int y, Int lo) {
            return FixedSpanTexels{texture,       pu.At(lo, y - top), pv.At(lo, y - top),
                                   pu.acrossStep, pv.acrossStep,      textureWidth};
          };
#if SLOTS_BLEND_FOUR
          if constexpr (std::is_same_v<std::remove_cvref_t<decltype(shade)>, CopyTexel>) {
            if (texels->width <= FixedSpanFours::kMaxSide && texels->height <= FixedSpanFours::kMaxSide) {
              rows(blend, shade, [&](Int y, Int lo) { return FixedSpanFourTexels(spanAt(y, lo)); });
              return;
            }
          }
#endif
          rows(blend, shade, spanAt);
        }
        return;
      }
      // The exact texel coordinates where a row's span starts.
      const auto stepped = [&](const auto& make) {
        rows(blend, shade, [&](Int, Int lo) {
          const Int w0 = edges[0].row + lo * edges[0].stepX, w1 = edges[1].row + lo * edges[1].stepX;
          return make(Stepper(u.At(w0, w1), uStep, area), Stepper(w.At(w0, w1), wStep, area));
        });
      };
      if (wStepX == 0) {
        stepped([&](const Stepper& tu, const Stepper& tv) { return RowTexels(texture, tu, tv, area, textureWidth); });
      } else {
        stepped([&](const Stepper& tu, const Stepper& tv) { return SpanTexels(texture, tu, tv, area, textureWidth); });
      }
    };
    if (plain) {
      shaded(copied);
    } else {
      shaded(tinted);
    }
  };
  if (target.textureLayout) {
    draw(TextureLayoutBlend{});
  } else {
    draw(OtherLayoutBlend(target.redShift, target.greenShift, target.blueShift, target.alphaShift));
  }
}
