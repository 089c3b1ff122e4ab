#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "content/art/ArtPalette.h"
#include "content/art/ArtSvg.h"
#include "content/art/ArtSymbols.h"
#include "content/art/ArtTheme.h"
#include "platform/render/ArtSource.h"
#include "platform/render/Sprite.h"

// The game's art, made on first request from code and system fonts, registered in the
// TextureStore as a sprite and kept: asking again for the same asset returns the same sprite
// without drawing anything. An asset that cannot be made is logged once and stays an invalid
// Sprite (texture 0), so callers can draw nothing instead of failing.
//
// Panels and buttons carry nine-slice borders so the UI can stretch them; frames, whose edges
// are studded, are made at the size they are shown. Not thread-safe: use it from the main loop.
class ArtKit {
public:
  explicit ArtKit(ArtSource& source);

  Sprite Panel(ArtThemeId theme, int width, int height);
  Sprite ReelFrame(FrameMetal metal, int width, int height);
  Sprite Button(ArtHue hue, ButtonLook look, int width, int height);
  Sprite Badge(ArtHue hue, int size);
  Sprite LineDot(ArtHue hue, int size);
  Sprite Background(ArtThemeId theme, int width, int height);
  // The bare symbol, transparent around it.
  Sprite Symbol(ArtSymbol symbol, int size);
  // The symbol with a soft shadow on its framed tile, as it sits on a reel.
  Sprite SymbolTile(ArtSymbol symbol, ArtThemeId theme, int size);
  // The animal on its round gold-rimmed disc.
  Sprite Avatar(ArtAnimal animal, int size);
  // Any face (an emoji) on a disc of that hue, cached under `name`.
  Sprite Avatar(std::string_view name, std::string_view emoji, ArtHue hue, int size);
  // Any emoji on its own, transparent around it, cached under `name`.
  Sprite Emoji(std::string_view name, std::string_view emoji, int size);
  Sprite Text(std::string_view text, const TextArtStyle& style);
  // Any other SVG, cached under `name` (which must differ from every other custom asset).
  Sprite Svg(std::string_view name, std::string_view svg, int width, int height);

  // How many assets have been asked for (made or failed).
  std::size_t size() const { return sprites_.size(); }

private:
  Sprite Cached(const std::string& key, const std::function<ArtResult()>& make, Vector4 border = Vector4(0.0f));
  ArtResult SymbolPixels(ArtSymbol symbol, int size);

  ArtSource& source_;
  std::unordered_map<std::string, Sprite> sprites_;
};
