#include "platform/sdl/SoftwareTriangles.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The triangles write straight into the renderer's surface, whatever its layout: small surfaces
// here, read back through SDL's own pixel formats, show the blend, the transparent skip and the
// clipping pixel by pixel.
namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

SurfacePtr MakeSurface(int width, int height, Uint32 format) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
}

void Fill(SDL_Surface& surface, SDL_Color c) {
  SDL_FillRect(&surface, nullptr, SDL_MapRGBA(surface.format, c.r, c.g, c.b, c.a));
}

SDL_Color At(const SDL_Surface& surface, int x, int y) {
  Uint32 word = 0;
  std::memcpy(&word, static_cast<const Uint8*>(surface.pixels) + y * surface.pitch + x * 4, 4);
  SDL_Color c;
  SDL_GetRGBA(word, surface.format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

std::string Describe(SDL_Color c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
}

Pixels Uniform(int width, int height, SDL_Color c) {
  Pixels p{width, height, std::vector<std::uint8_t>(RgbaBytes(width, height))};
  for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
    p.rgba[i] = c.r, p.rgba[i + 1] = c.g, p.rgba[i + 2] = c.b, p.rgba[i + 3] = c.a;
  }
  return p;
}

// The quad [x0, x1) x [y0, y1) as two triangles, the whole texture on it, in one colour.
void DrawQuad(TargetPixels& target, const Pixels* texels, float x0, float y0, float x1, float y1,
              SDL_Color color = {255, 255, 255, 255}) {
  const SDL_Vertex tl{{x0, y0}, color, {0, 0}}, tr{{x1, y0}, color, {1, 0}};
  const SDL_Vertex br{{x1, y1}, color, {1, 1}}, bl{{x0, y1}, color, {0, 1}};
  RasterizeTriangle(target, texels, tl, tr, br);
  RasterizeTriangle(target, texels, tl, br, bl);
}

const Uint32 kLayouts[] = {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888,
                           SDL_PIXELFORMAT_BGRA32};

// Over each target layout a texel of every alpha lands exactly as SDL's blitter puts the same
// texel there, partial alpha included, so sprites look alike whichever path drew them.
TEST(SoftwareTriangles, BlendsIntoEveryLayoutAsSdlsBlitterDoes) {
  const SDL_Color kTexels[] = {{250, 120, 3, 255},  {250, 120, 3, 254}, {10, 200, 90, 128},
                               {255, 255, 255, 77}, {1, 2, 3, 1},       {99, 0, 180, 200}};
  const SDL_Color kBelow[] = {{30, 60, 220, 255}, {200, 10, 140, 90}};
  for (Uint32 layout : kLayouts) {
    for (SDL_Color texel : kTexels) {
      for (SDL_Color below : kBelow) {
        SCOPED_TRACE(std::string(SDL_GetPixelFormatName(layout)) + " texel " + Describe(texel) + " over " +
                     Describe(below));
        // Eight wide: SDL's blitter takes whole groups of pixels at a time.
        const Pixels texture = Uniform(8, 2, texel);
        SurfacePtr source(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(texture.rgba.data()), 8, 2, 32,
                                                             8 * 4, SDL_PIXELFORMAT_RGBA32));
        SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_BLEND);
        SurfacePtr expected = MakeSurface(8, 2, layout), actual = MakeSurface(8, 2, layout);
        Fill(*expected, below);
        Fill(*actual, below);
        SDL_BlitSurface(source.get(), nullptr, expected.get(), nullptr);

        std::optional<TargetPixels> target = TargetPixelsOf(*actual);
        ASSERT_TRUE(target);
        DrawQuad(*target, &texture, 0, 0, 8, 2);
        for (int y = 0; y < 2; ++y) {
          for (int x = 0; x < 8; ++x) {
            ASSERT_EQ(Describe(At(*actual, x, y)), Describe(At(*expected, x, y))) << "at " << x << "," << y;
          }
        }
      }
    }
  }
}

// Nothing fully transparent is written: not a texel of alpha 0 whatever colour it carries, nor
// one a translucent colour turns transparent, nor a fill of alpha 0.
TEST(SoftwareTriangles, FullyTransparentPixelsLeaveTheTargetUntouched) {
  const Pixels clearButColoured = Uniform(16, 16, {250, 40, 40, 0});
  const Pixels faint = Uniform(16, 16, {250, 40, 40, 1});
  const struct {
    const char* name;
    const Pixels* texels;
    SDL_Color color;
  } kCases[] = {
      {"texels of alpha 0", &clearButColoured, {255, 255, 255, 255}},
      {"alpha 0 texels, tinted", &clearButColoured, {100, 255, 30, 200}},
      {"faint texels made clear by the colour", &faint, {255, 255, 255, 128}},
      {"a fill of alpha 0", nullptr, {255, 0, 0, 0}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    SurfacePtr surface = MakeSurface(24, 20, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 20; ++y) {
      const SDL_Rect row{0, y, 24, 1};
      SDL_FillRect(surface.get(), &row, SDL_MapRGBA(surface->format, 7, static_cast<Uint8>(y * 11), 90, 160));
    }
    const std::vector<Uint8> before(static_cast<Uint8*>(surface->pixels),
                                    static_cast<Uint8*>(surface->pixels) + surface->pitch * 20);
    std::optional<TargetPixels> target = TargetPixelsOf(*surface);
    ASSERT_TRUE(target);
    const SDL_Vertex a{{2.3f, 1.7f}, c.color, {0, 0}}, b{{21.8f, 4.1f}, c.color, {1, 0.2f}};
    const SDL_Vertex d{{6.2f, 18.9f}, c.color, {0.1f, 1}};
    RasterizeTriangle(*target, c.texels, a, b, d);
    const std::vector<Uint8> after(static_cast<Uint8*>(surface->pixels),
                                   static_cast<Uint8*>(surface->pixels) + surface->pitch * 20);
    EXPECT_EQ(after, before);
  }
}

// A triangle hanging over any edge of the clip rectangle, or lying wholly outside it, writes
// exactly the covered pixels inside it and not one outside, where the surface goes on.
TEST(SoftwareTriangles, WritesOnlyInsideTheClipRectangle) {
  const SDL_Rect clip{4, 3, 20, 12};
  const struct {
    const char* name;
    float x0, y0, x1, y1;
  } kQuads[] = {
      {"covering all of it", -40, -30, 70, 60},
      {"over the left edge", -30, 5, 10, 9},
      {"over the right edge", 19, 0, 90, 8},
      {"over the top edge", 8, -50, 12, 6},
      {"over the bottom edge", 0, 10, 30, 400},
      {"far outside", 40, 40, 60, 60},
      {"inside", 6, 5, 9, 7},
  };
  const Pixels opaque = Uniform(5, 5, {255, 255, 0, 255});
  for (const auto& q : kQuads) {
    SCOPED_TRACE(q.name);
    SurfacePtr surface = MakeSurface(32, 24, SDL_PIXELFORMAT_ARGB8888);
    Fill(*surface, {0, 0, 80, 255});
    std::optional<TargetPixels> target = TargetPixelsOf(*surface);
    ASSERT_TRUE(target);
    target->clip = clip;
    DrawQuad(*target, &opaque, q.x0, q.y0, q.x1, q.y1);
    std::uint64_t covered = 0;
    for (int y = 0; y < 24; ++y) {
      for (int x = 0; x < 32; ++x) {
        const bool inClip = x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
        const bool inQuad = x >= q.x0 && x < q.x1 && y >= q.y0 && y < q.y1;
        covered += inClip && inQuad ? 1 : 0;
        const SDL_Color want = inClip && inQuad ? SDL_Color{255, 255, 0, 255} : SDL_Color{0, 0, 80, 255};
        ASSERT_EQ(Describe(At(*surface, x, y)), Describe(want)) << "at " << x << "," << y;
      }
    }
    EXPECT_EQ(target->pixelsWritten, covered);
  }
}

}  // namespace
