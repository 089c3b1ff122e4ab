#include "platform/sdl/SoftwareTriangles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include <SDL_endian.h>
#include <SDL_pixels.h>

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

// In a triangle small enough (FitsFixedPoint) the coordinates step as 32.32 fixed-point numbers
// instead, which costs a few adds a pixel. Each starts half the smallest gap between two exact
// values (1 / area) above its exact value and each floored step loses less than one unit, so
// for as many steps as the triangle's widest row it stays above the exact value and below the
// next whole texel: it floors to the same texel.
constexpr int kFraction = 32;
bool FitsFixedPoint(Int area, Int widestRow) { return (Int{1} << (kFraction - 1)) / area >= widestRow + 1; }
Int FixedStart(const Stepper& s, Int area) {
  return s.q * (Int{1} << kFraction) + (s.r << kFraction) / area + (Int{1} << (kFraction - 1)) / area;
}
Int FixedStep(const Stepper& s, Int area) { return s.dq * (Int{1} << kFraction) + (s.dr << kFraction) / area; }

struct FixedSpanTexels {
  const std::uint8_t* texture;
  Int u, v, du, dv, width;
  FixedSpanTexels(const std::uint8_t* t, const Stepper& su, const Stepper& sv, Int area, Int w)
      : texture(t),
        u(FixedStart(su, area)),
        v(FixedStart(sv, area)),
        du(FixedStep(su, area)),
        dv(FixedStep(sv, area)),
        width(w) {}
  void Next() {
    u += du;
    v += dv;
  }
  const std::uint8_t* Texel() const { return texture + ((v >> kFraction) * width + (u >> kFraction)) * 4; }
};

struct FixedRowTexels {
  const std::uint8_t* row;
  Int u, du;
  FixedRowTexels(const std::uint8_t* t, const Stepper& su, const Stepper& sv, Int area, Int width)
      : row(t + sv.q * width * 4), u(FixedStart(su, area)), du(FixedStep(su, area)) {}
  void Next() { u += du; }
  const std::uint8_t* Texel() const { return row + (u >> kFraction) * 4; }
};

// No texture: every pixel takes the colour.
struct NoTexels {
  void Next() {}
  const std::uint8_t* Texel() const { return nullptr; }
};

// Texels as 32-bit words holding the bytes R, G, B, A in memory order.
constexpr int ByteShift(int byte) { return SDL_BYTEORDER == SDL_LIL_ENDIAN ? 8 * byte : 24 - 8 * byte; }
constexpr int kAlphaShift = ByteShift(3);
constexpr std::uint32_t kAlphaMask = 0xffu << kAlphaShift;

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

// Over a target in the textures' own layout SDL's blitter takes, per byte, s * a / 256 plus
// d * (255 - a) / 256, each truncated, with the alpha byte counting as 255; an opaque texel is
// copied. Two bytes at a time: no product leaves its 16 bits.
struct BlendTextureLayout {
  void operator()(std::uint8_t* dst, std::uint32_t texel, std::uint32_t a) const {
    if (a == 255) {
      std::memcpy(dst, &texel, sizeof texel);
      return;
    }
    const std::uint32_t d = Load(dst), na = 255 - a, s = texel | kAlphaMask;
    const std::uint32_t even =
        (((s & 0x00ff00ffu) * a >> 8) & 0x00ff00ffu) + (((d & 0x00ff00ffu) * na >> 8) & 0x00ff00ffu);
    const std::uint32_t odd =
        ((((s >> 8) & 0x00ff00ffu) * a >> 8) & 0x00ff00ffu) + ((((d >> 8) & 0x00ff00ffu) * na >> 8) & 0x00ff00ffu);
    const std::uint32_t out = even | (odd << 8);
    std::memcpy(dst, &out, sizeof out);
  }
};

// Over any other 32-bit layout SDL's blitter takes d + (s - d) * a / 256, rounded down, and
// alpha a + da * (255 - a) / 256; bits outside the channels are kept.
struct BlendOtherLayout {
  int shifts[3];  // red, green, blue in the target
  int alphaShift;
  std::uint32_t kept;  // the target bits no channel uses
  void operator()(std::uint8_t* dst, std::uint32_t texel, std::uint32_t a) const {
    const std::uint32_t d = Load(dst);
    std::uint32_t out = d & kept;
    for (int c = 0; c < 3; ++c) {
      const auto s = static_cast<int>((texel >> ByteShift(c)) & 0xffu);
      const auto old = static_cast<int>((d >> shifts[c]) & 0xffu);
      const int mixed = a == 255 ? s : old + (((s - old) * static_cast<int>(a)) >> 8);
      out |= static_cast<std::uint32_t>(mixed) << shifts[c];
    }
    if (alphaShift >= 0) {
      const std::uint32_t old = (d >> alphaShift) & 0xffu;
      out |= (a == 255 ? 255u : a + ((old * (255 - a)) >> 8)) << alphaShift;
    }
    std::memcpy(dst, &out, sizeof out);
  }
};

// Blends `count` pixels of one row from `dst` on; shade(texel) gives each pixel's word, fully
// transparent ones leave the target as it is.
template <typename Texels, typename Shade, typename Blend>
void WriteSpan(std::uint8_t* dst, Int count, Texels texels, Shade shade, Blend blend) {
  for (std::uint8_t* const end = dst + count * 4; dst != end; dst += 4, texels.Next()) {
    const std::uint32_t word = shade(texels.Texel());
    const std::uint32_t a = (word >> kAlphaShift) & 0xffu;
    if (a != 0) blend(dst, word, a);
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
  const auto copied = [](const std::uint8_t* t) { return Load(t); };
  const auto tinted = [color](const std::uint8_t* t) {
    const std::array<std::uint8_t, 4> out{Modulate(t[0], color.r), Modulate(t[1], color.g), Modulate(t[2], color.b),
                                          Modulate(t[3], color.a)};
    return Load(out.data());
  };
  const auto filled = [fillWord](const std::uint8_t*) { return fillWord; };
  const bool fixedPoint = FitsFixedPoint(area, right - left);
  const auto rows = [&](const auto& blend) {
    const Int pitch = target.pitch;
    for (Int y = top; y < bottom; ++y) {
      Int lo = 0, hi = right - left;
      for (const Edge& e : edges) NarrowSpan(e, lo, hi);
      if (lo < hi) {
        const Int w0 = edges[0].row + lo * edges[0].stepX, w1 = edges[1].row + lo * edges[1].stepX;
        std::uint8_t* dst = target.pixels + y * pitch + (left + lo) * 4;
        const Int count = hi - lo;
        const auto sampled = [&](const auto& shade) {
          const Stepper tu(u.At(w0, w1), uStep, area), tv(w.At(w0, w1), wStep, area);
          if (wStepX == 0 && fixedPoint) {
            WriteSpan(dst, count, FixedRowTexels(texture, tu, tv, area, textureWidth), shade, blend);
          } else if (wStepX == 0) {
            WriteSpan(dst, count, RowTexels(texture, tu, tv, area, textureWidth), shade, blend);
          } else if (fixedPoint) {
            WriteSpan(dst, count, FixedSpanTexels(texture, tu, tv, area, textureWidth), shade, blend);
          } else {
            WriteSpan(dst, count, SpanTexels(texture, tu, tv, area, textureWidth), shade, blend);
          }
        };
        if (texture == nullptr) {
          WriteSpan(dst, count, NoTexels{}, filled, blend);
        } else if (plain) {
          sampled(copied);
        } else {
          sampled(tinted);
        }
        target.pixelsWritten += static_cast<std::uint64_t>(count);
      }
      for (Edge& e : edges) e.row += e.stepY;
    }
  };
  if (target.textureLayout) {
    rows(BlendTextureLayout{});
  } else {
    std::uint32_t kept = ~std::uint32_t{0};
    for (int shift : {target.redShift, target.greenShift, target.blueShift, target.alphaShift}) {
      if (shift >= 0) kept &= ~(0xffu << shift);
    }
    rows(BlendOtherLayout{{target.redShift, target.greenShift, target.blueShift}, target.alphaShift, kept});
  }
}
