/*
 * Checks the pixel arithmetic behind composed art on canvases small enough to work out by hand.
 * One table of cases covers blending on a single pixel, and separate tests cover clipping at the
 * edges and recolouring a shape.
 */
#include "content/art/PixelCompose.h"

#include <gtest/gtest.h>

#include <array>

namespace {

std::array<int, 4> At(const Pixels& p, int x, int y) {
  const auto* q = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
  return {q[0], q[1], q[2], q[3]};
}

struct BlendCase {
  const char* name;
  Rgb below;
  std::uint8_t belowAlpha;
  Rgb above;
  std::uint8_t aboveAlpha;
  double opacity;
  std::array<int, 4> expected;
};

class DrawOverBlend : public ::testing::TestWithParam<BlendCase> {};

TEST_P(DrawOverBlend, BlendsSourceOver) {
  const BlendCase& c = GetParam();
  Pixels canvas = BlankPixels(1, 1, c.below, c.belowAlpha);
  DrawOver(canvas, BlankPixels(1, 1, c.above, c.aboveAlpha), 0, 0, c.opacity);
  EXPECT_EQ(At(canvas, 0, 0), c.expected);
}

// HalfOverHalf by hand: 128 / 255 is about 0.502, so the alpha is 0.502 + 0.502 * 0.498 = 0.752,
// or 192. Red is 0.502 / 0.752 of 255 = 170, and blue gets the remaining 85.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOverBlend,
    ::testing::Values(BlendCase{"OpaqueCovers", {0, 0, 255}, 255, {255, 0, 0}, 255, 1.0, {255, 0, 0, 255}},
                      BlendCase{"HalfMixes", {0, 0, 255}, 255, {255, 0, 0}, 255, 0.5, {128, 0, 128, 255}},
                      BlendCase{"OntoNothingKeepsColour", {0, 0, 0}, 0, {255, 0, 0}, 128, 1.0, {255, 0, 0, 128}},
                      BlendCase{"TransparentLeavesCanvas", {1, 2, 3}, 200, {255, 255, 255}, 0, 1.0, {1, 2, 3, 200}},
                      BlendCase{"HalfOverHalf", {0, 0, 255}, 128, {255, 0, 0}, 128, 1.0, {170, 0, 85, 192}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(DrawOver, CutsOffWhatFallsOutsideTheCanvas) {
  Pixels canvas = BlankPixels(4, 4);
  // Placed at (-2, 2) the square covers x -2 to 0 and y 2 to 4, so just (0, 2) and (0, 3) land on
  // the canvas.
  DrawOver(canvas, BlankPixels(3, 3, Rgb{9, 9, 9}, 255), -2, 2);
  EXPECT_EQ(At(canvas, 0, 2)[3], 255);
  EXPECT_EQ(At(canvas, 0, 3)[3], 255);
  EXPECT_EQ(At(canvas, 1, 2)[3], 0);
  EXPECT_EQ(At(canvas, 0, 1)[3], 0);
  DrawOver(canvas, BlankPixels(3, 3, Rgb{9, 9, 9}, 255), 10, -10);  // entirely outside: nothing happens
}

TEST(Silhouette, KeepsTheShapeInOneColour) {
  Pixels p = BlankPixels(2, 1, Rgb{10, 200, 30}, 255);
  // Byte 7 is the alpha of the second pixel.
  p.rgba[7] = 0;
  const Pixels s = Silhouette(p, Rgb{0, 0, 0});
  EXPECT_EQ(At(s, 0, 0), (std::array<int, 4>{0, 0, 0, 255}));
  EXPECT_EQ(At(s, 1, 0)[3], 0);
}

}  // namespace
