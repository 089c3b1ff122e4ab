#pragma once

#include <string>
#include <string_view>

#include "base/Result.h"
#include "platform/core/Math.h"
#include "platform/render/Pixels.h"

// An image made by an ArtSource, or the reason it could not be made.
using ArtResult = Result<Pixels>;

// The system text faces art is drawn with.
enum class ArtFont { Sans, SansBold, CondensedBold, SerifBold, MonoBold };

struct TextArtStyle {
  ArtFont font = ArtFont::SansBold;
  int pixelSize = 32;  // nominal font size in pixels
  Color color;

  bool operator==(const TextArtStyle&) const = default;
};

// Turns descriptions of art into pixels: SVG documents, colour emoji and text. The display
// layer implements it; everything that designs art only sees this interface.
class ArtSource {
public:
  virtual ~ArtSource() = default;

  // The SVG drawn at exactly width x height pixels. A document whose own aspect differs is
  // scaled to fit and centred, the rest stays transparent.
  virtual ArtResult RasterizeSvg(std::string_view svg, int width, int height) = 0;
  // One emoji (a UTF-8 grapheme, e.g. with a variation selector) fitted into size x size,
  // centred, aspect kept.
  virtual ArtResult RenderEmoji(std::string_view utf8, int size) = 0;
  // A single line of text, tightly as tall as the font's line height.
  virtual ArtResult RenderText(std::string_view utf8, const TextArtStyle& style) = 0;

  // Names what, besides a request's own arguments, decides the pixels this source gives (the
  // versions of the libraries it draws with, the font files it reads), so a store of earlier
  // results can tell when they no longer hold. A source that depends on nothing else keeps it empty.
  virtual std::string Fingerprint() const { return {}; }
};
