/*
 * Checks that SVG documents, emoji and text become RGBA pixels of the right size and colour, and
 * that a saved PNG reads back unchanged. Calls return an ArtResult, which tests as true when it
 * holds Pixels and otherwise carries an error, so each test checks it before taking the value.
 * Expected positions are computed from how a document is fitted and centred in its target. Glyphs
 * are judged by colour and extent instead of exact pixels.
 */
#include "platform/sdl/ArtRasterizer.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "platform/fs/ScratchDir.h"

namespace {

std::array<int, 4> At(const Pixels& p, int x, int y) {
  const auto* px = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
  // Returned as int because GoogleTest prints 8-bit values as characters.
  return {px[0], px[1], px[2], px[3]};
}

// A red-to-blue vertical gradient filling a rounded rectangle that covers the whole document.
std::string GradientCard(int width, int height) {
  // The corner radius is a quarter of the shorter side in whole units: 25 for 200 x 100, 12 for
  // 100 x 50.
  return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(width) + "' height='" +
         std::to_string(height) + "' viewBox='0 0 " + std::to_string(width) + " " + std::to_string(height) +
         "'><defs><linearGradient id='g' x1='0%' y1='0%' x2='0%' y2='100%'>"
         "<stop offset='0' stop-color='#ff0000'/><stop offset='1' stop-color='#0000ff'/></linearGradient></defs>"
         "<rect x='0' y='0' width='" +
         std::to_string(width) + "' height='" + std::to_string(height) + "' rx='" +
         std::to_string(std::min(width, height) / 4) + "' fill='url(#g)'/></svg>";
}

class ArtRasterizerTest : public ::testing::Test {
protected:
  ArtRasterizer rasterizer;
};

struct SvgSizeCase {
  int docWidth, docHeight;
  int width, height;
};

class SvgSizeTest : public ArtRasterizerTest, public ::testing::WithParamInterface<SvgSizeCase> {};

TEST_P(SvgSizeTest, RoundedGradientRectHasRequestedSizeTransparentCornersAndGradientEnds) {
  const SvgSizeCase c = GetParam();
  const ArtResult result = rasterizer.RasterizeSvg(GradientCard(c.docWidth, c.docHeight), c.width, c.height);
  ASSERT_TRUE(result) << result.Error().ToString();
  const Pixels& p = result.Value();
  ASSERT_EQ(p.width, c.width);
  ASSERT_EQ(p.height, c.height);
  ASSERT_EQ(p.rgba.size(), static_cast<std::size_t>(c.width) * c.height * 4);

  // The drawn card: where the document landed after fitting.
  const double scale = std::min(static_cast<double>(c.width) / c.docWidth, static_cast<double>(c.height) / c.docHeight);
  // For a 100 x 50 document in 120 x 120 the scale is min(1.2, 2.4) = 1.2, so the card is 120 x 60
  // with left = 0 and top = 30.
  const int cardW = static_cast<int>(c.docWidth * scale), cardH = static_cast<int>(c.docHeight * scale);
  const int left = (c.width - cardW) / 2, top = (c.height - cardH) / 2;

  // One pixel in from the corner is still outside the arc: with a radius of 25 it lies about 33
  // from the arc's centre.
  EXPECT_EQ(At(p, left + 1, top + 1)[3], 0) << "top-left corner is cut by the radius";
  EXPECT_EQ(At(p, left + cardW - 2, top + cardH - 2)[3], 0) << "bottom-right corner is cut by the radius";
  // Both samples lie in the third row from their edge, where the gradient has hardly moved: on a
  // card 60 high it is about 4% along, so the other colour is near 11, under the limit of 25.
  const auto upper = At(p, left + cardW / 2, top + 2);
  const auto lower = At(p, left + cardW / 2, top + cardH - 3);
  EXPECT_EQ(upper[3], 255);
  EXPECT_EQ(lower[3], 255);
  EXPECT_GT(upper[0], 230);
  EXPECT_LT(upper[2], 25);
  EXPECT_GT(lower[2], 230);
  EXPECT_LT(lower[0], 25);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SvgSizeTest,
                         ::testing::Values(SvgSizeCase{200, 100, 200, 100},   // as designed
                                           SvgSizeCase{100, 50, 300, 150},    // scaled up
                                           SvgSizeCase{400, 400, 64, 64},     // scaled down
                                           SvgSizeCase{100, 50, 120, 120}));  // other aspect: centred

TEST_F(ArtRasterizerTest, LetterboxOutsideAFittedDocumentIsTransparent) {
  const ArtResult result = rasterizer.RasterizeSvg(GradientCard(100, 50), 120, 120);
  ASSERT_TRUE(result) << result.Error().ToString();
  // The fitted card fills rows 30 to 89, so rows 5 and 114 lie in the bands above and below it.
  EXPECT_EQ(At(result.Value(), 60, 5)[3], 0);
  EXPECT_EQ(At(result.Value(), 60, 114)[3], 0);
}

TEST_F(ArtRasterizerTest, AViewBoxAloneSizesTheDocument) {
  // Without width and height attributes, the 10 x 10 view box gives the size that is scaled to 20
  // x 20.
  const ArtResult result = rasterizer.RasterizeSvg(
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><rect width='10' height='10' fill='#00ff00'/></svg>",
      20, 20);
  ASSERT_TRUE(result) << result.Error().ToString();
  EXPECT_EQ(At(result.Value(), 10, 10), (std::array<int, 4>{0, 255, 0, 255}));
}

struct BadSvgCase {
  const char* name;
  // Owns its text, since some cases are built by GradientCard and a pointer into that temporary
  // would dangle.
  std::string svg;
  int width, height;
};

class BadSvgTest : public ArtRasterizerTest, public ::testing::WithParamInterface<BadSvgCase> {};

TEST_P(BadSvgTest, GivesAnErrorAndNoPixels) {
  const BadSvgCase& c = GetParam();
  const ArtResult result = rasterizer.RasterizeSvg(c.svg, c.width, c.height);
  ASSERT_FALSE(result);
  EXPECT_FALSE(result.Error().what.empty());
}

// The first seven cases fail through the document, the last three through the requested size of a
// valid one. Huge would need 100000 * 100000 * 4 bytes, or 40 GB, and its pixel count does not fit
// in a 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSvgTest,
    ::testing::Values(BadSvgCase{"Empty", "", 32, 32}, BadSvgCase{"Blank", "  \n ", 32, 32},
                      BadSvgCase{"NotSvg", "this is not svg", 32, 32},
                      BadSvgCase{"CutOff", "<svg width='10' height='10'><rect x='0' y=", 32, 32},
                      BadSvgCase{"NoSize", "<svg></svg>", 32, 32},
                      BadSvgCase{"ZeroSize", "<svg width='0' height='10'><rect width='5' height='5'/></svg>", 32, 32},
                      BadSvgCase{"EmptyViewBox", "<svg viewBox='0 0 0 0'><rect width='5' height='5'/></svg>", 32, 32},
                      BadSvgCase{"ZeroWidth", GradientCard(10, 10), 0, 32},
                      BadSvgCase{"NegativeHeight", GradientCard(10, 10), 32, -4},
                      BadSvgCase{"Huge", GradientCard(10, 10), 100000, 100000}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Colourful: a good share of the visible pixels are strongly saturated.
bool IsColourful(const Pixels& p) {
  int visible = 0, saturated = 0;
  for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
    // Mostly transparent pixels, such as soft edges, are left out of both counts.
    if (p.rgba[i + 3] < 128) continue;
    ++visible;
    const int hi = std::max({p.rgba[i], p.rgba[i + 1], p.rgba[i + 2]});
    const int lo = std::min({p.rgba[i], p.rgba[i + 1], p.rgba[i + 2]});
    // Greys have nearly equal channels, so a wide spread between the highest and lowest marks a
    // strong colour.
    if (hi - lo > 60) ++saturated;
  }
  // More than a quarter must be saturated: of 1000 visible pixels, at least 251. An image with
  // nothing visible fails.
  return visible > 0 && saturated * 4 > visible;
}

struct EmojiCase {
  const char* name;
  const char* utf8;
  int size;
};

class EmojiTest : public ArtRasterizerTest, public ::testing::WithParamInterface<EmojiCase> {};

TEST_P(EmojiTest, RendersInColourFittedToTheSquare) {
  const EmojiCase& c = GetParam();
  const ArtResult result = rasterizer.RenderEmoji(c.utf8, c.size);
  ASSERT_TRUE(result) << result.Error().ToString();
  ASSERT_EQ(result.Value().width, c.size);
  ASSERT_EQ(result.Value().height, c.size);
  EXPECT_TRUE(IsColourful(result.Value()));
  // Trimmed and fitted: the glyph touches two opposite sides of the square.
  int top = c.size, bottom = -1, leftmost = c.size, rightmost = -1;
  // The bounds start inverted, so the first visible pixel sets all four. If none is found, top
  // stays at c.size and leftmost too, and the check below fails.
  for (int y = 0; y < c.size; ++y) {
    for (int x = 0; x < c.size; ++x) {
      if (At(result.Value(), x, y)[3] == 0) continue;
      top = std::min(top, y), bottom = std::max(bottom, y);
      leftmost = std::min(leftmost, x), rightmost = std::max(rightmost, x);
    }
  }
  // A glyph that is not square fills one direction only, so either pair of sides will do.
  EXPECT_TRUE((top == 0 && bottom == c.size - 1) || (leftmost == 0 && rightmost == c.size - 1));
}

// The star is followed by U+FE0F, the variation selector that asks for emoji presentation; the
// pair has to render as one glyph.
INSTANTIATE_TEST_SUITE_P(Glyphs, EmojiTest,
                         ::testing::Values(EmojiCase{"Cherries", "\U0001F352", 96},
                                           EmojiCase{"CloverSmall", "\U0001F340", 24},
                                           EmojiCase{"CatLarge", "\U0001F431", 256},
                                           EmojiCase{"StarWithSelector", "\u2B50\uFE0F", 64}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ArtRasterizerTest, EmojiFailuresAreErrors) {
  EXPECT_FALSE(rasterizer.RenderEmoji("", 64));
  // 0xC3 opens a two-byte sequence whose second byte is not there.
  EXPECT_FALSE(rasterizer.RenderEmoji("\xC3", 64)) << "truncated UTF-8";
  EXPECT_FALSE(rasterizer.RenderEmoji("\u4E00", 64)) << "not in the emoji font";
  EXPECT_FALSE(rasterizer.RenderEmoji("\U0001F352", 0));
  // Construction with absent fonts does not fail; the error comes when something is drawn, and for
  // the emoji font it has to name the file.
  ArtRasterizer withoutFonts(ArtFontFiles{"/nonexistent/emoji.ttf", "/nonexistent"});
  const ArtResult missing = withoutFonts.RenderEmoji("\U0001F352", 64);
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.Error().ToString().find("/nonexistent/emoji.ttf"), std::string::npos) << missing.Error().ToString();
  EXPECT_FALSE(withoutFonts.RenderText("Spin", {}));
}

TEST_F(ArtRasterizerTest, TextIsDrawnInItsColourAtItsSize) {
  const ArtResult result = rasterizer.RenderText("WIN 250", {ArtFont::SansBold, 40, Color{1, 0, 0, 1}});
  ASSERT_TRUE(result) << result.Error().ToString();
  EXPECT_GE(result.Value().height, 40);
  EXPECT_LT(result.Value().height, 80);
  EXPECT_GT(result.Value().width, result.Value().height * 2);
  int solidRed = 0;
  for (std::size_t i = 0; i < result.Value().rgba.size(); i += 4) {
    const auto* px = &result.Value().rgba[i];
    // Counts pixels the glyphs cover fully; softened edges have a lower alpha and are left out.
    if (px[3] == 255 && px[0] > 250 && px[1] < 5 && px[2] < 5) ++solidRed;
  }
  EXPECT_GT(solidRed, 100);
  EXPECT_FALSE(rasterizer.RenderText("", {}));
  EXPECT_FALSE(rasterizer.RenderText("x", {ArtFont::Sans, 0, {}}));
}

TEST_F(ArtRasterizerTest, SavedPngLoadsBackWithTheSamePixels) {
  const ArtResult card = rasterizer.RasterizeSvg(GradientCard(40, 30), 40, 30);
  ASSERT_TRUE(card) << card.Error().ToString();
  const ScratchDir scratch;
  const std::filesystem::path file = scratch / "art-rasterizer-test.png";
  const auto saved = ArtRasterizer::SavePng(card.Value(), file);
  ASSERT_TRUE(saved) << saved.Error().ToString();

  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // Gives the bytes in the order R, G, B, A on any machine, the order Pixels uses. The result is a
  // new surface, so the loaded one can be freed next.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  ASSERT_EQ(rgba->w, 40);
  ASSERT_EQ(rgba->h, 30);
  bool same = true;
  for (int y = 0; y < 30 && same; ++y) {
    // A row of Pixels is 40 * 4 = 160 bytes with no gap, while surface rows lie pitch bytes apart
    // and may be padded, so rows are compared one by one.
    same = std::equal(card.Value().rgba.begin() + y * 160, card.Value().rgba.begin() + (y + 1) * 160,
                      static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch);
  }
  SDL_FreeSurface(rgba);
  EXPECT_TRUE(same);

  EXPECT_FALSE(ArtRasterizer::SavePng(Pixels{}, file));
  // The directory does not exist, so the file cannot be created, and the result has to say why.
  const auto unwritable = ArtRasterizer::SavePng(card.Value(), "/nonexistent/dir/out.png");
  ASSERT_FALSE(unwritable);
  EXPECT_FALSE(unwritable.Error().what.empty());
}

}  // namespace
