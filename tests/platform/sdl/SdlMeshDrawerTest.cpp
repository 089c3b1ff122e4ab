#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/core/Engine.h"
#include "platform/render/Mesh2D.h"
#include "platform/sdl/SdlGeometry.h"
#include "platform/sdl/SdlMeshDrawer.h"
#include "platform/sdl/SdlPresenter.h"
#include "platform/sdl/SdlTextureCache.h"

// The mesh drawer rasterizes triangles itself on the software renderer; whatever it draws must
// match what SDL_RenderGeometry draws for the same mesh, pixel for pixel, to within the one-step
// rounding of SDL's blend blitter.
namespace {
// Every texel different, with alpha running from clear through partial to opaque, so a wrong
// texel, a wrong coverage or a wrong blend all show.
Pixels Gradient(int size) {
  Pixels p{size, size, std::vector<std::uint8_t>(static_cast<size_t>(size * size * 4))};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const size_t i = static_cast<size_t>((y * size + x) * 4);
      p.rgba[i] = static_cast<std::uint8_t>(x * 255 / (size - 1));
      p.rgba[i + 1] = static_cast<std::uint8_t>(y * 255 / (size - 1));
      p.rgba[i + 2] = static_cast<std::uint8_t>((x * 7 + y * 13) % 256);
      p.rgba[i + 3] = static_cast<std::uint8_t>(std::min(255, (x + y) * 8));
    }
  }
  return p;
}

// A quad from its centre, half extents, rotation in the screen plane and a squash of its top
// edge (a drum face turning away), as the world drawer projects one.
void AddQuad(Mesh2D& mesh, Vector2 centre, Vector2 half, float degrees, float topScale, const Color& color,
             bool flipX = false) {
  const float a = glm::radians(degrees);
  const auto at = [&](float x, float y) {
    return Vector2(centre.x + x * std::cos(a) - y * std::sin(a), centre.y + x * std::sin(a) + y * std::cos(a));
  };
  const float u0 = flipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
  mesh.AddQuad({at(-half.x, half.y), {u0, 1}, color}, {at(half.x, half.y), {u1, 1}, color},
               {at(half.x * topScale, -half.y), {u1, 0}, color}, {at(-half.x * topScale, -half.y), {u0, 0}, color});
}

struct Case {
  const char* name;
  bool textured;
  Color color;
  float degrees;
  float topScale;
  bool flipX = false;
  int quads = 1;         // more than one: overlapping quads in one mesh, as particles come
  bool clipped = false;  // drawn through a clip rectangle that cuts the quads
};

class SdlMeshDrawerMatchesSdl : public ::testing::TestWithParam<Case> {
protected:
  void SetUp() override {
    presenter = SdlPresenter::CreateHeadless(160, 120);
    ASSERT_NE(presenter, nullptr);
    texels = Gradient(32);
    id = TextureStore::Add(texels);
  }
  void TearDown() override { TextureStore::Remove(id); }

  Mesh2D BuildMesh(const Case& c) const {
    Mesh2D mesh;
    for (int i = 0; i < c.quads; ++i) {
      const Vector2 centre{70.3f + static_cast<float>(i) * 9.6f, 55.7f + static_cast<float>(i) * 4.2f};
      AddQuad(mesh, centre, {30.4f, 22.8f}, c.degrees + static_cast<float>(i) * 17.0f, c.topScale, c.color, c.flipX);
    }
    return mesh;
  }
  // A frame over a patterned, half-transparent background, drawn by `draw`.
  template <typename Draw>
  Pixels FrameOf(bool clipped, Draw draw) {
    SDL_Renderer* r = presenter->renderer();
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 30, 90, 160, 200);
    SDL_RenderClear(r);
    SDL_SetRenderDrawColor(r, 200, 40, 20, 255);
    const SDL_Rect stripe{0, 40, 160, 30};
    SDL_RenderFillRect(r, &stripe);
    const SDL_Rect clip{50, 30, 60, 50};
    if (clipped) SDL_RenderSetClipRect(r, &clip);
    draw();
    SDL_RenderSetClipRect(r, nullptr);
    Pixels p;
    EXPECT_TRUE(presenter->ReadPixels(p));
    return p;
  }

  Engine engine;
  std::unique_ptr<SdlPresenter> presenter;
  Pixels texels;
  TextureId id = 0;
};

TEST_P(SdlMeshDrawerMatchesSdl, SamePixelsAsSdlGeometry) {
  const Case& c = GetParam();
  const Mesh2D mesh = BuildMesh(c);
  SDL_Texture* texture = c.textured ? presenter->textures().Get(id) : nullptr;
  ASSERT_TRUE(!c.textured || texture != nullptr);
  const Pixels* source = c.textured ? TextureStore::Get(id) : nullptr;
  const Pixels expected = FrameOf(c.clipped, [&] { DrawScreenMesh(presenter->renderer(), texture, mesh); });
  PixelTally tally;
  SdlMeshDrawer drawer(presenter->renderer(), presenter->offscreen(), tally);
  const Pixels actual = FrameOf(c.clipped, [&] { drawer.Draw(texture, source, mesh); });
  const Pixels background = FrameOf(c.clipped, [] {});
  ASSERT_EQ(actual.rgba.size(), expected.rgba.size());
  // Coverage and texel choice are exact, so opaque colour is identical; where alpha blends,
  // SDL's pixel-alpha blitter divides by 256 twice where its triangle filler divides by 255
  // (the frame's own alpha channel, which nothing displays, is left out for that reason); each
  // overlapping quad adds its own rounding.
  const int tolerance = c.color.a >= 1.0f && !c.textured ? 0 : 2 * c.quads;
  int painted = 0, worst = 0;
  std::string worstAt;
  for (size_t i = 0; i < expected.rgba.size(); i += 4) {
    bool changed = false;
    for (size_t k = 0; k < 3; ++k) {
      const int diff = std::abs(int{actual.rgba[i + k]} - int{expected.rgba[i + k]});
      if (diff > worst) {
        worst = diff;
        const int pixel = static_cast<int>(i / 4);
        worstAt = "(" + std::to_string(pixel % actual.width) + "," + std::to_string(pixel / actual.width) +
                  ") channel " + std::to_string(k) + ": SDL " + std::to_string(expected.rgba[i + k]) + ", drawer " +
                  std::to_string(actual.rgba[i + k]);
      }
      changed = changed || expected.rgba[i + k] != background.rgba[i + k];
    }
    painted += changed ? 1 : 0;
  }
  EXPECT_LE(worst, tolerance) << c.name << ", worst at " << worstAt;
  EXPECT_GT(painted, c.clipped ? 1000 : 1500) << c.name << ": the mesh must really have been drawn";
}

const Case kMeshCases[] = {
    {"axis-aligned, tinted and translucent", true, {1.0f, 0.6f, 0.3f, 0.7f}, 0, 1},
    {"axis-aligned, flipped", true, {1, 1, 1, 1}, 0, 1, true},
    {"axis-aligned plain colour", false, {0.2f, 0.9f, 0.4f, 0.5f}, 0, 1},
    {"rotated, untinted", true, {1, 1, 1, 1}, 33, 1},
    {"rotated, tinted and translucent", true, {0.5f, 1.0f, 0.8f, 0.6f}, 141, 1},
    {"rotated and flipped", true, {1, 1, 1, 0.9f}, -72, 1, true},
    {"foreshortened drum face", true, {0.9f, 0.9f, 1.0f, 1.0f}, 0, 0.55f},
    {"foreshortened and rotated plain colour", false, {1.0f, 0.3f, 0.1f, 0.8f}, 12, 0.7f},
    {"overlapping quads blend in order", true, {1, 0.8f, 0.9f, 0.75f}, 20, 0.9f, false, 4},
    {"overlapping plain quads", false, {0.1f, 0.4f, 1.0f, 0.5f}, 50, 1, false, 3},
    {"clipped", true, {1, 1, 1, 0.8f}, 25, 0.8f, false, 2, true},
};
INSTANTIATE_TEST_SUITE_P(Cases, SdlMeshDrawerMatchesSdl, ::testing::ValuesIn(kMeshCases));
}  // namespace
