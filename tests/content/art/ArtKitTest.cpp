/*
 * Checks that the kit draws an asset once, hands the same sprite out again, and reports an asset
 * it could not make. Four of the five tests feed the kit a counting source, so a call count that
 * stands still proves a request was answered from what the kit already held. The last test uses
 * the real rasterizer to get a real refusal. Failures are read from the outside, through error
 * lines caught by a log callback.
 */
#include "content/art/ArtKit.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "content/art/ArtCatalogue.h"
#include "platform/log/Debug.h"
#include "platform/sdl/ArtRasterizer.h"

namespace {

// Paints every request in one flat colour and counts what it was asked to draw.
class CountingSource final : public ArtSource {
public:
  int svgCalls = 0, emojiCalls = 0, textCalls = 0;
  // Fails emoji alone: SVG and text requests go on succeeding, so one test can see both outcomes
  // from the same kit.
  bool failEmoji = false;

  ArtResult RasterizeSvg(std::string_view, int width, int height) override {
    ++svgCalls;
    return Flat(width, height);
  }
  ArtResult RenderEmoji(std::string_view, int size) override {
    ++emojiCalls;
    if (failEmoji) return Error("no emoji today");
    return Flat(size, size);
  }
  ArtResult RenderText(std::string_view text, const TextArtStyle& style) override {
    ++textCalls;
    // Half a font size of width per byte of text: "777" at 40 pixels gives 3 * 40 / 2 = 60 by 40.
    return Flat(static_cast<int>(text.size()) * style.pixelSize / 2, style.pixelSize);
  }
  int calls() const { return svgCalls + emojiCalls + textCalls; }

private:
  static ArtResult Flat(int width, int height) {
    // The cast comes first so that the whole product is computed as size_t. Four bytes per pixel
    // all hold 200, alpha included.
    return Pixels{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 200)};
  }
};

// Collects the error lines logged while it lives.
class ErrorLines {
public:
  ErrorLines() {
    id_ = Debug::AddLogCallback([this](const std::string& message, const std::string&, LogType type) {
      if (type == LogType::Error) lines.push_back(message);
    });
  }
  // The callback holds this object's address, so it must be removed before the object goes; a
  // later log line would otherwise write into a destroyed vector.
  ~ErrorLines() { Debug::RemoveLogCallback(id_); }
  std::vector<std::string> lines;

private:
  int id_ = 0;
};

TEST(ArtKit, AskingAgainReturnsTheSameSpriteWithoutDrawingAgain) {
  CountingSource source;
  ArtKit kit(source);
  const Sprite first = kit.SymbolTile(ArtSymbol::Cherries, ArtThemeId::Ruby, 120);
  ASSERT_TRUE(first.valid());
  const int callsAfterFirst = source.calls();
  // The address of the pixels is kept too: finding it unchanged later shows that the stored
  // picture was not replaced by an equal one.
  const Pixels* pixels = TextureStore::Get(first.texture);

  const Sprite again = kit.SymbolTile(ArtSymbol::Cherries, ArtThemeId::Ruby, 120);
  EXPECT_EQ(again, first);
  EXPECT_EQ(source.calls(), callsAfterFirst);
  EXPECT_EQ(TextureStore::Get(again.texture), pixels);
  EXPECT_EQ(kit.size(), 1u);

  // Size and theme both tell sprites apart, so a single pixel more (121 for 120) already needs a
  // texture of its own.
  EXPECT_NE(kit.SymbolTile(ArtSymbol::Cherries, ArtThemeId::Ruby, 121).texture, first.texture);
  EXPECT_NE(kit.SymbolTile(ArtSymbol::Cherries, ArtThemeId::Ocean, 120).texture, first.texture);
  EXPECT_GT(source.calls(), callsAfterFirst);
}

TEST(ArtKit, EveryStandardAssetIsItsOwnSpriteOfTheRequestedSize) {
  CountingSource source;
  ArtKit kit(source);
  std::set<TextureId> textures;
  int visited = 0;
  ForEachArt(kit, {}, [&](ArtSection, std::string_view, std::string_view label, const Sprite& sprite) {
    ++visited;
    EXPECT_TRUE(sprite.valid()) << label;
    textures.insert(sprite.texture);
  });
  // A key that left out a variant would hand two different assets the same sprite.
  EXPECT_EQ(textures.size(), static_cast<std::size_t>(visited));
  EXPECT_EQ(kit.size(), static_cast<std::size_t>(visited));

  const int calls = source.calls();
  PreloadArt(kit);
  EXPECT_EQ(source.calls(), calls) << "preloading what is already made draws nothing";

  const ArtSizes sizes;
  EXPECT_EQ(kit.Button(ArtHue::Gold, ButtonLook::Pressed, sizes.buttonWidth, sizes.buttonHeight).rect.size(),
            Vector2(sizes.buttonWidth, sizes.buttonHeight));
  EXPECT_EQ(kit.Avatar(ArtAnimal::Fox, sizes.avatar).rect.size(), Vector2(sizes.avatar, sizes.avatar));
}

TEST(ArtKit, StretchableArtCarriesSliceBordersThatFitInside) {
  CountingSource source;
  ArtKit kit(source);
  for (const Sprite& sprite :
       {kit.Panel(ArtThemeId::Sunset, 300, 120), kit.Button(ArtHue::Red, ButtonLook::Normal, 240, 80)}) {
    EXPECT_GT(sprite.border.x, 0.0f);
    // Left and right borders share the width, bottom and top the height. Their sum must stay below
    // it to leave a middle to stretch: two borders of 120 on the 240 wide button would fail.
    EXPECT_LT(sprite.border.x + sprite.border.z, sprite.rect.width);
    EXPECT_LT(sprite.border.y + sprite.border.w, sprite.rect.height);
  }
}

TEST(ArtKit, AFailedAssetIsLoggedOnceAndStaysInvalid) {
  CountingSource source;
  source.failEmoji = true;
  ArtKit kit(source);
  ErrorLines errors;
  EXPECT_FALSE(kit.Avatar(ArtAnimal::Panda, 96).valid());
  // The failure itself is remembered: the second request neither reaches the source nor adds a log
  // line.
  const int calls = source.calls();
  EXPECT_FALSE(kit.Avatar(ArtAnimal::Panda, 96).valid());
  EXPECT_EQ(source.calls(), calls);
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_NE(errors.lines[0].find("avatar/panda/96"), std::string::npos) << errors.lines[0];
  EXPECT_NE(errors.lines[0].find("no emoji today"), std::string::npos) << errors.lines[0];
  // Drawn symbols need no emoji.
  EXPECT_TRUE(kit.Symbol(ArtSymbol::Seven, 64).valid());
}

TEST(ArtKit, BadCustomSvgGivesAnInvalidSpriteAndALogLine) {
  ArtRasterizer rasterizer;
  ArtKit kit(rasterizer);
  ErrorLines errors;
  // The markup breaks off inside the rect tag, so it cannot be parsed. The sound drawing
  // afterwards shows that one failure does not spoil the kit.
  EXPECT_FALSE(kit.Svg("broken", "<svg width='10' height='10'><rect", 32, 32).valid());
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_NE(errors.lines[0].find("svg/broken"), std::string::npos) << errors.lines[0];
  EXPECT_TRUE(
      kit.Svg("ok", "<svg width='10' height='10'><rect width='10' height='10' fill='#fff'/></svg>", 32, 32).valid());
}

}  // namespace
