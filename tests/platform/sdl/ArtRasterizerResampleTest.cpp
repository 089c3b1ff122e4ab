/*
 * Checks resizing, visible bounds and cropping on small images built in memory, four bytes per
 * pixel with alpha last. Filled makes a one-colour image and RgbaAt reads a pixel back, so the
 * expected values can be worked out by hand. Empty images and targets have to give empty results.
 */
#include "platform/sdl/ArtRasterizerResample.h"

#include <gtest/gtest.h>

#include <array>

namespace {

Pixels Filled(int width, int height, std::array<std::uint8_t, 4> rgba) {
  Pixels p{width, height, {}};
  for (int i = 0; i < width * height; ++i) p.rgba.insert(p.rgba.end(), rgba.begin(), rgba.end());
  return p;
}

std::array<int, 4> RgbaAt(const Pixels& p, int x, int y) {
  // Widened to size_t before multiplying, so the offset is not computed in int.
  const auto* px = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
  return {px[0], px[1], px[2], px[3]};
}

struct ResizeCase {
  int fromW, fromH, toW, toH;
};

class ResizeTest : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(ResizeTest, FlatColourStaysFlat) {
  const ResizeCase c = GetParam();
  const Pixels out = ResizePixels(Filled(c.fromW, c.fromH, {200, 40, 90, 255}), c.toW, c.toH);
  ASSERT_EQ(out.width, c.toW);
  ASSERT_EQ(out.height, c.toH);
  for (int y = 0; y < c.toH; ++y) {
    for (int x = 0; x < c.toW; ++x)
      ASSERT_EQ(RgbaAt(out, x, y), (std::array<int, 4>{200, 40, 90, 255})) << x << "," << y;
  }
}

// Covers shrinking, enlarging, an unchanged size, a single pixel, and growing in width while
// shrinking in height.
INSTANTIATE_TEST_SUITE_P(Sizes, ResizeTest,
                         ::testing::Values(ResizeCase{136, 128, 64, 60}, ResizeCase{10, 10, 37, 23},
                                           ResizeCase{7, 3, 7, 3}, ResizeCase{100, 100, 1, 1},
                                           ResizeCase{3, 5, 40, 2}));

TEST(ResizePixels, ShrinkingAveragesAndEdgesKeepTheirColour) {
  // Two columns: opaque red and fully transparent (stored as black). Halving gives half-alpha
  // red; blending straight alpha would have given dark red.
  Pixels p{2, 1, {255, 0, 0, 255, 0, 0, 0, 0}};
  const Pixels out = ResizePixels(p, 1, 1);
  // Alpha is (255 + 0) / 2 = 127.5, rounded to 128. Red is weighted by alpha, so the transparent
  // pixel takes nothing from it.
  EXPECT_EQ(RgbaAt(out, 0, 0), (std::array<int, 4>{255, 0, 0, 128}));

  Pixels checker{2, 2, {255, 255, 255, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 255}};
  EXPECT_EQ(RgbaAt(ResizePixels(checker, 1, 1), 0, 0), (std::array<int, 4>{128, 128, 128, 255}));
}

TEST(ResizePixels, EmptyInputOrTargetGivesEmpty) {
  EXPECT_TRUE(ResizePixels(Pixels{}, 4, 4).empty());
  EXPECT_TRUE(ResizePixels(Filled(2, 2, {1, 2, 3, 4}), 0, 4).empty());
}

TEST(VisibleBounds, FindsTheOpaqueBoxAndCropCutsIt) {
  Pixels p = Filled(6, 5, {0, 0, 0, 0});
  // The + 3 picks the alpha byte of pixel (2, 1), and below of (4, 3): the box spans columns 2 to
  // 4 and rows 1 to 3.
  p.rgba[(1 * 6 + 2) * 4 + 3] = 10;
  p.rgba[(3 * 6 + 4) * 4 + 3] = 255;
  const PixelBounds b = VisibleBounds(p);
  EXPECT_EQ(b.x, 2);
  EXPECT_EQ(b.y, 1);
  EXPECT_EQ(b.width, 3);
  EXPECT_EQ(b.height, 3);
  const Pixels cropped = CropPixels(p, b);
  ASSERT_EQ(cropped.width, 3);
  EXPECT_EQ(RgbaAt(cropped, 0, 0)[3], 10);
  EXPECT_EQ(RgbaAt(cropped, 2, 2)[3], 255);
  // Colour without alpha does not count as visible.
  EXPECT_EQ(VisibleBounds(Filled(3, 3, {9, 9, 9, 0})).width, 0);
  // From column 4 of 6 only two columns are left.
  EXPECT_EQ(CropPixels(p, {4, 3, 10, 10}).width, 2) << "clipped to the image";
}

}  // namespace
