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

// A triangle neither turned nor tipped picks its texels by pixel column and row apart; whether it
// is enlarged, shrunk, mirrored, cut by the clip rectangle or has its right angle at any corner,
// it must cover the pixels and pick the texels SDL's own triangle filler does. Every texel is a
// different opaque colour, so one wrong texel or one wrong pixel shows.
TEST(SoftwareTriangles, UnturnedTrianglesPickTheTexelsSdlDoes) {
  constexpr int kSize = 13;
  Pixels texture{kSize, kSize, std::vector<std::uint8_t>(RgbaBytes(kSize, kSize))};
  for (int i = 0; i < kSize * kSize; ++i) {
    const auto at = static_cast<size_t>(i) * 4;
    texture.rgba[at] = static_cast<std::uint8_t>(i % kSize * 19);
    texture.rgba[at + 1] = static_cast<std::uint8_t>(i / kSize * 19);
    texture.rgba[at + 2] = static_cast<std::uint8_t>(i * 7 % 256);
    texture.rgba[at + 3] = 255;
  }
  const struct {
    const char* name;
    SDL_FPoint a, b, c;     // positions
    SDL_FPoint ta, tb, tc;  // texture coordinates
    bool clipped;
  } kCases[] = {
      {"enlarged", {3.2f, 2.6f}, {58.9f, 2.6f}, {3.2f, 41.3f}, {0, 0}, {1, 0}, {0, 1}, false},
      {"shrunk", {10.5f, 7.1f}, {18.7f, 7.1f}, {18.7f, 13.9f}, {0, 0}, {1, 0}, {1, 1}, false},
      {"mirrored across", {60.4f, 5.3f}, {4.8f, 5.3f}, {60.4f, 44.6f}, {0, 0}, {1, 0}, {0, 1}, false},
      {"mirrored down, right angle below",
       {7.7f, 44.2f},
       {52.1f, 44.2f},
       {7.7f, 1.4f},
       {0.2f, 0.9f},
       {0.8f, 0.9f},
       {0.2f, 0.1f},
       false},
      {"part of the texture, stretched one way",
       {0.5f, 20.5f},
       {63.5f, 20.5f},
       {63.5f, 27.5f},
       {0.3f, 0.4f},
       {0.6f, 0.4f},
       {0.6f, 0.5f},
       false},
      {"cut by the clip rectangle", {-9.1f, -6.3f}, {71.2f, -6.3f}, {-9.1f, 55.8f}, {0, 0}, {1, 0}, {0, 1}, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    SurfacePtr expected = MakeSurface(64, 48, SDL_PIXELFORMAT_ARGB8888);
    SurfacePtr actual = MakeSurface(64, 48, SDL_PIXELFORMAT_ARGB8888);
    Fill(*expected, {20, 40, 60, 255});
    Fill(*actual, {20, 40, 60, 255});
    const SDL_Rect clip{6, 5, 41, 33};
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex va{c.a, white, c.ta}, vb{c.b, white, c.tb}, vc{c.c, white, c.tc};

    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(expected.get());
    ASSERT_NE(renderer, nullptr);
    SDL_Texture* sdlTexture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSize, kSize);
    ASSERT_NE(sdlTexture, nullptr);
    SDL_UpdateTexture(sdlTexture, nullptr, texture.rgba.data(), kSize * 4);
    SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
    if (c.clipped) SDL_RenderSetClipRect(renderer, &clip);
    const SDL_Vertex vertices[] = {va, vb, vc};
    ASSERT_EQ(SDL_RenderGeometry(renderer, sdlTexture, vertices, 3, nullptr, 0), 0);
    SDL_RenderPresent(renderer);
    SDL_DestroyTexture(sdlTexture);
    SDL_DestroyRenderer(renderer);

    std::optional<TargetPixels> target = TargetPixelsOf(*actual);
    ASSERT_TRUE(target);
    if (c.clipped) target->clip = clip;
    RasterizeTriangle(*target, &texture, va, vb, vc);
    int painted = 0;
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 64; ++x) {
        ASSERT_EQ(Describe(At(*actual, x, y)), Describe(At(*expected, x, y))) << "at " << x << "," << y;
        painted += Describe(At(*actual, x, y)) != Describe({20, 40, 60, 255}) ? 1 : 0;
      }
    }
    EXPECT_GT(painted, 20) << "the triangle must really have been drawn";
  }
}

// Texels clear, opaque and in between, in runs and alone: every mix four neighbouring pixels can
// take, a clear block and an opaque block among them, each texel a different colour.
Pixels MixedAlpha(int size) {
  Pixels p{size, size, std::vector<std::uint8_t>(RgbaBytes(size, size))};
  const std::uint8_t kAlphas[] = {0, 0, 255, 255, 255, 1, 128, 254, 0, 77};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const std::size_t at = RgbaOffset(size, x, y);
      p.rgba[at] = static_cast<std::uint8_t>(x * 37 + y * 5);
      p.rgba[at + 1] = static_cast<std::uint8_t>(y * 29 + x * 3);
      p.rgba[at + 2] = static_cast<std::uint8_t>((x ^ y) * 11);
      const bool clearBlock = x < size / 4 && y < size / 4, opaqueBlock = x >= size / 2 && y >= size / 2;
      p.rgba[at + 3] = clearBlock ? 0 : opaqueBlock ? 255 : kAlphas[static_cast<std::size_t>(x * 7 + y * 3) % 10];
    }
  }
  return p;
}

// Hard-edged art: every texel clear or opaque, in runs of uneven length, so groups of four
// neighbouring pixels take every mix of the two and no alpha in between.
Pixels HardEdged(int size) {
  Pixels p = MixedAlpha(size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) p.rgba[RgbaOffset(size, x, y) + 3] = (x * x + 3 * y) % 7 < 3 ? 0 : 255;
  }
  return p;
}

// A span is written four pixels at a time where it can be and one at a time where it ends, the
// texel planes start at the corner of the clipped box, and a small box steps in fixed point
// where a large one steps exactly: a triangle drawn whole must give the same bytes as the same
// triangle drawn one pixel column at a time through a clip rectangle one pixel wide, where
// every span is a single pixel. Turned, tipped, mirrored, scaled (to about the texture's own
// size too, where four neighbouring pixels mostly take neighbouring texels) and untextured
// triangles, plain and tinted, over every layout.
TEST(SoftwareTriangles, WholeSpansMatchSinglePixelSpans) {
  const Pixels texture = MixedAlpha(24), hardEdged = HardEdged(24);
  const struct {
    const char* name;
    SDL_FPoint a, b, c;     // positions
    SDL_FPoint ta, tb, tc;  // texture coordinates
    bool textured;
    SDL_Color color;
    bool hard = false;  // the hard-edged texture
  } kCases[] = {
      {"turned", {4.3f, 9.1f}, {50.6f, 2.2f}, {19.7f, 44.9f}, {0, 0}, {1, 0.1f}, {0.2f, 1}, true, {255, 255, 255, 255}},
      {"turned, tinted and translucent",
       {57.2f, 40.8f},
       {3.1f, 30.4f},
       {40.5f, 1.3f},
       {1, 1},
       {0, 0.8f},
       {0.9f, 0},
       true,
       {200, 255, 90, 170}},
      {"tipped: rows of texels along the rows of pixels",
       {2.5f, 3.5f},
       {61.5f, 3.5f},
       {30.0f, 45.5f},
       {0, 0},
       {1, 0},
       {0.5f, 1},
       true,
       {255, 255, 255, 255}},
      {"neither turned nor tipped, enlarged and mirrored",
       {60.9f, 1.2f},
       {1.7f, 1.2f},
       {60.9f, 46.6f},
       {0, 0},
       {1, 0},
       {0, 1},
       true,
       {255, 255, 255, 255}},
      {"shrunk to fewer pixels than texels",
       {8.2f, 6.6f},
       {21.4f, 5.1f},
       {12.8f, 17.3f},
       {0, 0},
       {1, 0},
       {0, 1},
       true,
       {255, 255, 255, 255}},
      {"a thin sliver",
       {0.5f, 10.2f},
       {63.5f, 12.7f},
       {1.5f, 11.9f},
       {0, 0},
       {1, 0.5f},
       {0, 0.6f},
       true,
       {255, 255, 255, 255}},
      {"over every edge of the target",
       {-20.3f, -15.6f},
       {90.1f, 8.8f},
       {10.4f, 80.2f},
       {0, 0},
       {1, 0},
       {0, 1},
       true,
       {255, 255, 255, 255}},
      {"neither turned nor tipped, about its own size",
       {9.0f, 3.0f},
       {33.0f, 3.0f},
       {9.0f, 27.0f},
       {0, 0},
       {1, 0},
       {0, 1},
       true,
       {255, 255, 255, 255}},
      {"neither turned nor tipped, a little smaller than its own size",
       {40.6f, 20.2f},
       {62.1f, 20.2f},
       {62.1f, 46.9f},
       {0, 0},
       {1, 0},
       {1, 1},
       true,
       {255, 255, 255, 255}},
      {"turned, hard-edged",
       {6.1f, 12.4f},
       {47.3f, 1.8f},
       {30.2f, 46.1f},
       {0, 0},
       {1, 0.2f},
       {0.1f, 1},
       true,
       {255, 255, 255, 255},
       true},
      {"neither turned nor tipped, about its own size, hard-edged",
       {30.0f, 20.0f},
       {54.0f, 20.0f},
       {54.0f, 44.0f},
       {0, 0},
       {1, 0},
       {1, 1},
       true,
       {255, 255, 255, 255},
       true},
      {"a translucent fill", {3.3f, 44.4f}, {33.3f, 0.6f}, {62.2f, 38.8f}, {}, {}, {}, false, {240, 30, 120, 140}},
      {"an opaque fill", {62.2f, 2.2f}, {5.5f, 20.2f}, {44.4f, 47.1f}, {}, {}, {}, false, {10, 220, 60, 255}},
  };
  for (Uint32 layout : kLayouts) {
    for (const auto& c : kCases) {
      SCOPED_TRACE(std::string(SDL_GetPixelFormatName(layout)) + ", " + c.name);
      SurfacePtr whole = MakeSurface(64, 48, layout), columns = MakeSurface(64, 48, layout);
      for (SDL_Surface* s : {whole.get(), columns.get()}) {
        for (int y = 0; y < 48; ++y) {
          const SDL_Rect row{0, y, 64, 1};
          SDL_FillRect(s, &row,
                       SDL_MapRGBA(s->format, static_cast<Uint8>(y * 5), 90, static_cast<Uint8>(250 - y * 3),
                                   static_cast<Uint8>(100 + y)));
        }
      }
      const Pixels* texels = !c.textured ? nullptr : c.hard ? &hardEdged : &texture;
      const SDL_Vertex va{c.a, c.color, c.ta}, vb{c.b, c.color, c.tb}, vc{c.c, c.color, c.tc};
      std::optional<TargetPixels> target = TargetPixelsOf(*whole);
      ASSERT_TRUE(target);
      RasterizeTriangle(*target, texels, va, vb, vc);
      std::uint64_t written = target->pixelsWritten;
      std::optional<TargetPixels> narrow = TargetPixelsOf(*columns);
      ASSERT_TRUE(narrow);
      for (int x = 0; x < 64; ++x) {
        narrow->clip = {x, 0, 1, 48};
        RasterizeTriangle(*narrow, texels, va, vb, vc);
      }
      EXPECT_EQ(narrow->pixelsWritten, written);
      EXPECT_GT(written, 20u) << "the triangle must really have been drawn";
      for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
          ASSERT_EQ(Describe(At(*whole, x, y)), Describe(At(*columns, x, y))) << "at " << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
