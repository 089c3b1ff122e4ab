/*
 * Turns requests for game art into cached sprites. The public drawing methods build a text key
 * from their arguments and hand it, with a closure that makes the pixels, to Cached, which runs
 * the closure only when the key is new. Pixels come from the ArtSource as rasterized SVG, emoji or
 * text, and Composed stacks two such images for tiles and avatars. A failure travels back as an
 * ArtResult until Cached logs it and stores an invalid sprite in its place.
 */
#include "content/art/ArtKit.h"

#include <cmath>

#include <fmt/format.h>

#include "content/art/PixelCompose.h"
#include "platform/log/Debug.h"

namespace {

std::string SizeKey(int width, int height) { return fmt::format("{}x{}", width, height); }

// The reel symbol fills this share of its tile, the avatar this share of its disc.
constexpr double kSymbolOnTile = 0.72;
// Smaller than the symbol share: a 110 px avatar asks for an emoji of 68 px (110 * 0.62 = 68.2,
// cut to an int).
constexpr double kAnimalOnDisc = 0.62;

// `front` centred on `back` with a soft drop shadow below-right of it.
ArtResult Composed(ArtResult back, const ArtResult& front, double shadowOffset) {
  // Both images were already made as arguments, so if both failed the error of the back one is the
  // one reported.
  if (!back) return back;
  if (!front) return front.Error();
  Pixels& onto = *back;
  const Pixels& over = *front;
  // For a 120 px tile with an 86 px symbol both offsets are (120 - 86) / 2 = 17. They turn
  // negative if the front is larger than the back.
  const int x = (onto.width - over.width) / 2;
  const int y = (onto.height - over.height) / 2;
  // A 120 px tile passes 3.6, which rounds to 4, so the shadow lands 2 px right of the symbol and
  // 4 px below it.
  const int drop = static_cast<int>(std::lround(shadowOffset));
  // The shadow goes down first so that the front image covers all but its offset edge.
  DrawOver(onto, Silhouette(over, Rgb{0, 0, 0}), x + drop / 2, y + drop, 0.35);
  DrawOver(onto, over, x, y);
  return back;
}

}  // namespace

// Only a reference is kept, so the source must outlive the kit.
ArtKit::ArtKit(ArtSource& source) : source_(source) {}

// The key has to hold whatever changes the picture, because a hit returns the stored sprite
// without looking at `make` or `border`. `make` runs before this returns and is not stored, which
// is why the callers can capture their arguments by reference.
Sprite ArtKit::Cached(const std::string& key, const std::function<ArtResult()>& make, Vector4 border) {
  if (auto found = sprites_.find(key); found != sprites_.end()) return found->second;
  ArtResult made = make();
  Sprite sprite;
  if (!made) {
    Debug::LogError(fmt::format("Art '{}' could not be made: {}", key, made.Error().ToString()));
  } else {
    sprite = Sprite::Create(std::move(made).Value(), {0.5f, 0.5f}, 100.0f, border);
  }
  // Failures are stored too, so a broken asset is tried and logged once per key, not on every
  // frame that asks for it.
  sprites_.emplace(key, sprite);
  return sprite;
}

Sprite ArtKit::Panel(ArtThemeId theme, int width, int height) {
  // Depends on the size alone, and the size is in the key, so a cached panel already has the
  // matching border.
  const auto border = static_cast<float>(PanelSliceBorder(width, height));
  return Cached(
      fmt::format("panel/{}/{}", GetArtTheme(theme).name, SizeKey(width, height)),
      [&] { return source_.RasterizeSvg(PanelSvg(GetArtTheme(theme), width, height), width, height); },
      Vector4(border));
}

Sprite ArtKit::ReelFrame(FrameMetal metal, int width, int height) {
  // No border is passed, so the default of zero applies and the frame has no slices to stretch by.
  return Cached(fmt::format("reel-frame/{}/{}", FrameMetalName(metal), SizeKey(width, height)),
                [&] { return source_.RasterizeSvg(ReelFrameSvg(metal, width, height), width, height); });
}

Sprite ArtKit::Button(ArtHue hue, ButtonLook look, int width, int height) {
  const auto border = static_cast<float>(ButtonSliceBorder(width, height));
  return Cached(
      fmt::format("button/{}/{}/{}", ArtHueName(hue), ButtonLookName(look), SizeKey(width, height)),
      [&] { return source_.RasterizeSvg(ButtonSvg(hue, look, width, height), width, height); }, Vector4(border));
}

Sprite ArtKit::Badge(ArtHue hue, int size) {
  return Cached(fmt::format("badge/{}/{}", ArtHueName(hue), size),
                [&] { return source_.RasterizeSvg(BadgeSvg(hue, size), size, size); });
}

Sprite ArtKit::LineDot(ArtHue hue, int size) {
  return Cached(fmt::format("line-dot/{}/{}", ArtHueName(hue), size),
                [&] { return source_.RasterizeSvg(LineDotSvg(hue, size), size, size); });
}

Sprite ArtKit::Background(ArtThemeId theme, int width, int height) {
  return Cached(fmt::format("background/{}/{}", GetArtTheme(theme).name, SizeKey(width, height)),
                [&] { return source_.RasterizeSvg(BackgroundSvg(GetArtTheme(theme), width, height), width, height); });
}

// Does no caching itself, so Symbol and SymbolTile can both draw on it and only the finished
// sprite gets an entry.
ArtResult ArtKit::SymbolPixels(ArtSymbol symbol, int size) {
  const std::string_view emoji = ArtSymbolEmoji(symbol);
  if (!emoji.empty()) return source_.RenderEmoji(emoji, size);
  return source_.RasterizeSvg(DrawnSymbolSvg(symbol, size), size, size);
}

Sprite ArtKit::Symbol(ArtSymbol symbol, int size) {
  return Cached(fmt::format("symbol/{}/{}", ArtSymbolName(symbol), size), [&] { return SymbolPixels(symbol, size); });
}

Sprite ArtKit::SymbolTile(ArtSymbol symbol, ArtThemeId theme, int size) {
  return Cached(fmt::format("symbol-tile/{}/{}/{}", ArtSymbolName(symbol), GetArtTheme(theme).name, size), [&] {
    // The symbol is drawn afresh at its reduced size rather than scaled down from a Symbol sprite.
    return Composed(source_.RasterizeSvg(SymbolTileSvg(GetArtTheme(theme), size), size, size),
                    SymbolPixels(symbol, static_cast<int>(size * kSymbolOnTile)), size * 0.03);
  });
}

Sprite ArtKit::Avatar(ArtAnimal animal, int size) {
  // Shares its keys with the overload below, so a custom face with an animal's name and size gets
  // that animal's sprite.
  return Avatar(ArtAnimalName(animal), ArtAnimalEmoji(animal), ArtAnimalHue(animal), size);
}

Sprite ArtKit::Avatar(std::string_view name, std::string_view emoji, ArtHue hue, int size) {
  // The emoji and hue are not part of the key: a name must stand for one face on one colour, or
  // the first one made at that size is returned for both.
  return Cached(fmt::format("avatar/{}/{}", name, size), [&] {
    return Composed(source_.RasterizeSvg(AvatarDiscSvg(hue, size), size, size),
                    source_.RenderEmoji(emoji, static_cast<int>(size * kAnimalOnDisc)), size * 0.025);
  });
}

Sprite ArtKit::Emoji(std::string_view name, std::string_view emoji, int size) {
  return Cached(fmt::format("emoji/{}/{}", name, size), [&] { return source_.RenderEmoji(emoji, size); });
}

Sprite ArtKit::Text(std::string_view text, const TextArtStyle& style) {
  // Colours are keyed to three decimals, so reds of 0.8412 and 0.8414 share a sprite. The text
  // comes last, so slashes inside it cannot be confused with the fields before it.
  return Cached(fmt::format("text/{}/{}/{:.3f},{:.3f},{:.3f},{:.3f}/{}", static_cast<int>(style.font), style.pixelSize,
                            style.color.r, style.color.g, style.color.b, style.color.a, text),
                [&] { return source_.RenderText(text, style); });
}

Sprite ArtKit::Svg(std::string_view name, std::string_view svg, int width, int height) {
  return Cached(fmt::format("svg/{}/{}", name, SizeKey(width, height)),
                [&] { return source_.RasterizeSvg(svg, width, height); });
}
