// What the generated art must look like, checked on the real rasterizer at a few key pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "content/art/ArtKit.h"
#include "platform/sdl/ArtRasterizer.h"

namespace {

// One pixel as ints, so that sums and differences of channels neither wrap nor need casts.
struct Px {
  int r, g, b, a;
  // Weighted brightness in whole numbers. The weights add up to 1000, so the result stays within 0
  // to 255: white gives 255, pure red 299 * 255 / 1000 = 76.
  int luma() const { return (299 * r + 587 * g + 114 * b) / 1000; }
  // The distance between the strongest and the weakest channel: 0 for any grey, 255 for pure red,
  // whatever the brightness.
  int saturation() const { return std::max({r, g, b}) - std::min({r, g, b}); }
};

class ArtLook : public ::testing::Test {
protected:
  Pixels Draw(const std::string& svg, int width, int height) {
    ArtResult result = rasterizer.RasterizeSvg(svg, width, height);
    // ASSERT_TRUE works only in functions returning void, so the failure is recorded here with its
    // reason and an empty picture goes back.
    EXPECT_TRUE(result) << result.Error().ToString();
    return result ? *result : Pixels{};
  }
  // Rows follow each other from the top, four bytes per pixel: in a 400 wide picture (200, 130)
  // starts at byte (130 * 400 + 200) * 4 = 208800. The point must lie inside the picture, as
  // nothing checks it.
  static Px At(const Pixels& p, int x, int y) {
    const auto* q = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
    return {q[0], q[1], q[2], q[3]};
  }
  ArtRasterizer rasterizer;
};

TEST_F(ArtLook, PanelsHaveRoundTransparentCornersAndAnOpaqueThemeBody) {
  for (ArtThemeId id : kAllArtThemes) {
    const ArtTheme& theme = GetArtTheme(id);
    const Pixels p = Draw(PanelSvg(theme, 400, 260), 400, 260);
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(At(p, 0, 0).a, 0) << theme.name;
    EXPECT_EQ(At(p, 399, 0).a, 0) << theme.name;
    const Px middle = At(p, 200, 130);
    EXPECT_EQ(middle.a, 255) << theme.name;
    // The middle is compared with the even mix of both panel colours. The slack of 40 leaves room
    // for shading: a channel going from 100 to 200 may come out between 110 and 190.
    const Rgb expected = Mix(theme.panelTop, theme.panelBottom, 0.5);
    EXPECT_NEAR(middle.r, expected.r, 40) << theme.name;
    EXPECT_NEAR(middle.g, expected.g, 40) << theme.name;
    EXPECT_NEAR(middle.b, expected.b, 40) << theme.name;
  }
}

TEST_F(ArtLook, ReelFramesAreOpaqueMetalAroundATransparentWindow) {
  for (FrameMetal metal : kAllFrameMetals) {
    const Pixels p = Draw(ReelFrameSvg(metal, 600, 360), 600, 360);
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(At(p, 300, 180).a, 0) << FrameMetalName(metal);
    // These points set a least thickness for the metal: at 600 by 360 the top band must reach past
    // y = 20 and the left one past x = 14.
    EXPECT_EQ(At(p, 300, 20).a, 255) << FrameMetalName(metal) << ": top band";
    EXPECT_EQ(At(p, 14, 180).a, 255) << FrameMetalName(metal) << ": left band";
    EXPECT_GT(At(p, 300, 20).luma(), 120) << FrameMetalName(metal) << ": polished, not dark";
  }
}

TEST_F(ArtLook, ButtonLooksAreDistinct) {
  for (ArtHue hue : kAllArtHues) {
    // All three looks are read at the same point, so their brightness and colour can be compared
    // directly.
    const Px normal = At(Draw(ButtonSvg(hue, ButtonLook::Normal, 240, 80), 240, 80), 120, 50);
    const Px pressed = At(Draw(ButtonSvg(hue, ButtonLook::Pressed, 240, 80), 240, 80), 120, 50);
    const Px disabled = At(Draw(ButtonSvg(hue, ButtonLook::Disabled, 240, 80), 240, 80), 120, 50);
    EXPECT_EQ(normal.a, 255);
    EXPECT_GT(normal.saturation(), 90) << ArtHueName(hue);
    EXPECT_LT(pressed.luma(), normal.luma()) << ArtHueName(hue) << ": pressed is darker";
    EXPECT_LT(disabled.saturation(), 40) << ArtHueName(hue) << ": disabled is grey";
  }
}

TEST_F(ArtLook, BadgesHaveADarkSlotForTheirNumber) {
  for (ArtHue hue : kAllArtHues) {
    const Pixels p = Draw(BadgeSvg(hue, 100), 100, 100);
    EXPECT_EQ(At(p, 0, 0).a, 0);
    const Px slot = At(p, 50, 55), disc = At(p, 50, 16);
    EXPECT_EQ(slot.a, 255);
    // The number needs contrast: with a slot brightness of 60 the disc must be above 100.
    EXPECT_LT(slot.luma() + 40, disc.luma()) << ArtHueName(hue);
  }
}

TEST_F(ArtLook, LineDotsAreSolidJewelsInAFadingGlow) {
  for (ArtHue hue : kAllArtHues) {
    const Pixels p = Draw(LineDotSvg(hue, 64), 64, 64);
    EXPECT_EQ(At(p, 32, 36).a, 255) << ArtHueName(hue);
    // Between the solid dot and the empty corner the glow must be partly transparent, 22 pixels
    // below the opaque sample.
    const int glow = At(p, 32, 58).a;
    EXPECT_GT(glow, 0) << ArtHueName(hue);
    EXPECT_LT(glow, 200) << ArtHueName(hue);
    EXPECT_EQ(At(p, 0, 0).a, 0) << ArtHueName(hue);
  }
}

TEST_F(ArtLook, BackgroundsAreOpaqueAndLitInTheMiddle) {
  for (ArtThemeId id : kAllArtThemes) {
    const Pixels p = Draw(BackgroundSvg(GetArtTheme(id), 320, 180), 320, 180);
    ASSERT_FALSE(p.empty());
    int seeThrough = 0;
    // Starts at the first alpha byte and steps from pixel to pixel, adding 1 for each that is not
    // fully opaque.
    for (std::size_t i = 3; i < p.rgba.size(); i += 4) seeThrough += p.rgba[i] != 255;
    EXPECT_EQ(seeThrough, 0) << GetArtTheme(id).name;
    EXPECT_GT(At(p, 160, 76).luma(), At(p, 2, 2).luma() + 40) << GetArtTheme(id).name;
  }
}

TEST_F(ArtLook, DrawnSymbolsAreRedAndGold) {
  const Px seven = At(Draw(SevenSvg(100), 100, 100), 70, 20);  // on the top bar
  EXPECT_GT(seven.r, seven.g + 80);
  const Px shoe = At(Draw(HorseshoeSvg(100), 100, 100), 50, 85);  // the bottom of the bend
  EXPECT_EQ(shoe.a, 255);
  EXPECT_GT(shoe.r, shoe.b + 60);
  EXPECT_GT(shoe.g, shoe.b + 30);
}

TEST_F(ArtLook, SymbolTilesShowTheColourfulSymbolOnAFramedTile) {
  ArtKit kit(rasterizer);
  const Sprite tile = kit.SymbolTile(ArtSymbol::Grapes, ArtThemeId::Emerald, 120);
  ASSERT_TRUE(tile.valid());
  // The kit returns a texture id, so the finished tile is read back from the store.
  const Pixels& p = *TextureStore::Get(tile.texture);
  EXPECT_EQ(At(p, 0, 0).a, 0);
  EXPECT_EQ(At(p, 4, 60).a, 255) << "frame";
  int colourful = 0;
  for (int y = 40; y < 80; ++y) {
    for (int x = 40; x < 80; ++x) colourful += At(p, x, y).saturation() > 80;
  }
  // The block scanned is 40 by 40, or 1600 pixels, so more than a quarter of it must be strongly
  // coloured.
  EXPECT_GT(colourful, 400) << "grapes in the middle";
}

}  // namespace
