#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/render/ArtSource.h"

struct _TTF_Font;

// Where the system fonts are; the defaults are the Debian font packages.
struct ArtFontFiles {
  std::filesystem::path emoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
  std::filesystem::path dejavuDirectory = "/usr/share/fonts/truetype/dejavu";
};

// ArtSource on SDL_image (nanosvg) and SDL_ttf. Needs no display or video subsystem, so it
// works headless. Fonts are opened on first use and kept. Not thread-safe.
//
// The SVG subset understood is nanosvg's: rect (rounded), circle, ellipse, line, polyline,
// polygon, path, groups with transforms, linear and radial gradients, fill/stroke opacity,
// even-odd fill. No text, filters, masks or clip paths.
class ArtRasterizer final : public ArtSource {
public:
  // Largest width or height accepted, so a bad request cannot ask for gigabytes.
  static constexpr int kMaxSide = 8192;

  explicit ArtRasterizer(ArtFontFiles fonts = {});
  ~ArtRasterizer() override;
  ArtRasterizer(const ArtRasterizer&) = delete;
  ArtRasterizer& operator=(const ArtRasterizer&) = delete;

  ArtResult RasterizeSvg(std::string_view svg, int width, int height) override;
  // The glyph is trimmed to its visible pixels before fitting, so every emoji fills the square
  // the same way whatever padding the font gives it.
  ArtResult RenderEmoji(std::string_view utf8, int size) override;
  ArtResult RenderText(std::string_view utf8, const TextArtStyle& style) override;
  // The SDL, SDL_image and SDL_ttf versions and each font file's path, size and modification time.
  std::string Fingerprint() const override;

  // Writes the image as a PNG file.
  static Result<void> SavePng(const Pixels& image, const std::filesystem::path& file);

private:
  struct FontCloser {
    void operator()(_TTF_Font* font) const;
  };
  using FontHandle = std::unique_ptr<_TTF_Font, FontCloser>;

  // The font at that size, opened once and kept.
  Result<_TTF_Font*> Font(const std::filesystem::path& file, int size);
  std::filesystem::path TextFontFile(ArtFont font) const;
  std::string MakeFingerprint() const;

  ArtFontFiles files_;
  bool ttfReady_ = false;
  std::map<std::pair<std::string, int>, FontHandle> fonts_;
  std::string fingerprint_;  // read once: the font files do not change under a running game
};
