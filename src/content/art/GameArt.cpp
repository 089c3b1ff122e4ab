/*
 * Routes art requests to whichever source is installed at the moment of the call. One file-local
 * pointer is the shared state: the forwarding object reads it on each request, and ScopedArtSource
 * swaps it and restores it.
 */
#include "content/art/GameArt.h"

namespace {

// Not owned: a source must outlive the ScopedArtSource that installed it.
ArtSource* installed = nullptr;

ArtResult NoSource() { return Error("no art source is installed"); }

class InstalledArtSource final : public ArtSource {
public:
  ArtResult RasterizeSvg(std::string_view svg, int width, int height) override {
    return installed != nullptr ? installed->RasterizeSvg(svg, width, height) : NoSource();
  }
  ArtResult RenderEmoji(std::string_view utf8, int size) override {
    return installed != nullptr ? installed->RenderEmoji(utf8, size) : NoSource();
  }
  ArtResult RenderText(std::string_view utf8, const TextArtStyle& style) override {
    return installed != nullptr ? installed->RenderText(utf8, style) : NoSource();
  }
  std::string Fingerprint() const override { return installed != nullptr ? installed->Fingerprint() : std::string(); }
};

}  // namespace

ArtSource& GameArtSource() {
  static InstalledArtSource source;
  return source;
}

ScopedArtSource::ScopedArtSource(ArtSource& source) : previous_(installed) { installed = &source; }

// Nested scopes must end in reverse order, or a stale pointer is put back.
ScopedArtSource::~ScopedArtSource() { installed = previous_; }
