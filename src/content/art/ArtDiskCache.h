#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/render/ArtSource.h"

// An ArtSource in front of another that keeps every image the other draws as a file in `folder`,
// so the next run reads the pixels back instead of drawing them again (drawing the art of a
// machine screen takes most of a start-up).
//
// Each file is named by a hash of everything that produced its image: the request (the SVG text,
// the emoji or the text and its style, the size), the inner source's fingerprint (its libraries
// and font files) and kFormatVersion, so a change to any of them misses and draws afresh. A file
// is used only when its size matches its header exactly and the header's key and the pixels'
// checksum agree; anything else (a truncated, damaged or foreign file) is drawn again and
// replaced. The folder never makes a request fail: when it cannot be read or written the image
// is simply drawn (a write failure is logged once). Errors of the inner source are not kept.
class ArtDiskCache final : public ArtSource {
public:
  // The layout of a file: bump it whenever the bytes written change meaning.
  static constexpr std::uint32_t kFormatVersion = 1;
  // Largest side read back, so a damaged header cannot ask for gigabytes.
  static constexpr int kMaxSide = 8192;

  ArtDiskCache(ArtSource& source, std::filesystem::path folder);

  ArtResult RasterizeSvg(std::string_view svg, int width, int height) override;
  ArtResult RenderEmoji(std::string_view utf8, int size) override;
  ArtResult RenderText(std::string_view utf8, const TextArtStyle& style) override;
  std::string Fingerprint() const override { return fingerprint_; }

private:
  struct Key {
    std::uint64_t name = 0;   // the file's name
    std::uint64_t check = 0;  // a second, independent hash, stored inside the file
  };
  Key KeyOf(std::string_view request) const;
  std::filesystem::path FileOf(const Key& key) const;
  ArtResult Through(std::string_view request, const std::function<ArtResult()>& draw);
  ArtResult Read(const Key& key) const;
  void Write(const Key& key, const Pixels& image);

  ArtSource& source_;
  std::filesystem::path folder_;
  std::string fingerprint_;
  bool writeFailed_ = false;
};
