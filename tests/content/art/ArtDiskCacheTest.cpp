#include "content/art/ArtDiskCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/fs/ScratchDir.h"
#include "platform/log/Debug.h"

namespace {

// Draws each request as a small image whose every byte depends on the request, so pixels read
// back from a file can be told from freshly drawn ones only by whether the source was asked.
class PatternSource final : public ArtSource {
public:
  explicit PatternSource(std::string fingerprint = "fonts v1") : fingerprint_(std::move(fingerprint)) {}

  int draws = 0;
  bool fail = false;

  ArtResult RasterizeSvg(std::string_view svg, int width, int height) override {
    return Pattern(svg.size(), width, height);
  }
  ArtResult RenderEmoji(std::string_view utf8, int size) override { return Pattern(utf8.size() + 7, size, size); }
  ArtResult RenderText(std::string_view utf8, const TextArtStyle& style) override {
    return Pattern(utf8.size() + static_cast<std::size_t>(style.font), style.pixelSize * 2, style.pixelSize);
  }
  std::string Fingerprint() const override { return fingerprint_; }

private:
  ArtResult Pattern(std::size_t seed, int width, int height) {
    ++draws;
    if (fail) return Error("the source is out of ink");
    Pixels p{width, height, std::vector<std::uint8_t>(RgbaBytes(width, height))};
    for (std::size_t i = 0; i < p.rgba.size(); ++i) p.rgba[i] = static_cast<std::uint8_t>(i * 31 + seed);
    return p;
  }
  std::string fingerprint_;
};

constexpr std::string_view kSvg = R"(<svg width="6" height="4"><rect width="6" height="4"/></svg>)";

void ExpectSamePixels(const ArtResult& actual, const ArtResult& expected) {
  ASSERT_TRUE(actual) << actual.Error().ToString();
  ASSERT_TRUE(expected) << expected.Error().ToString();
  EXPECT_EQ(actual->width, expected->width);
  EXPECT_EQ(actual->height, expected->height);
  EXPECT_EQ(actual->rgba, expected->rgba);
}

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) files.push_back(entry.path());
  return files;
}

using Request = std::function<ArtResult(ArtSource&)>;

struct RequestCase {
  const char* name;
  Request request;
};

const RequestCase kRequests[] = {
    {"svg", [](ArtSource& s) { return s.RasterizeSvg(kSvg, 6, 4); }},
    {"emoji", [](ArtSource& s) { return s.RenderEmoji("\xF0\x9F\x8D\x92", 5); }},
    {"text",
     [](ArtSource& s) {
       return s.RenderText("BET", TextArtStyle{ArtFont::SerifBold, 3, Color{1, 0, 0, 1}});
     }},
};

// A later run (a new cache on the same folder) gets the pixels the first run drew, without
// drawing them again, for every kind of request.
TEST(ArtDiskCache, ALaterRunReadsBackWhatAnEarlierOneDrew) {
  for (const RequestCase& c : kRequests) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    PatternSource source;
    const ArtResult drawn = c.request(source);
    source.draws = 0;
    {
      ArtDiskCache first(source, dir / "art");
      ExpectSamePixels(c.request(first), drawn);
      EXPECT_EQ(source.draws, 1);
    }
    ArtDiskCache second(source, dir / "art");
    ExpectSamePixels(c.request(second), drawn);
    EXPECT_EQ(source.draws, 1) << "the second run drew again instead of reading the file";
  }
}

// Anything that went into an image draws it afresh: its own arguments and the source's
// fingerprint. Each change is asked for after the unchanged request was kept.
TEST(ArtDiskCache, AChangedSourceDrawsAfresh) {
  const struct {
    const char* name;
    std::string fingerprint;
    Request request;
  } kChanges[] = {
      {"other SVG text", "fonts v1",
       [](ArtSource& s) { return s.RasterizeSvg(R"(<svg width="6" height="4"><circle r="2"/></svg>)", 6, 4); }},
      {"other size", "fonts v1", [](ArtSource& s) { return s.RasterizeSvg(kSvg, 12, 8); }},
      {"other fonts", "fonts v2", [](ArtSource& s) { return s.RasterizeSvg(kSvg, 6, 4); }},
      {"same text, other colour", "fonts v1",
       [](ArtSource& s) {
         return s.RenderText("BET", TextArtStyle{ArtFont::SerifBold, 3, Color{1, 0, 0, 0.5f}});
       }},
      {"same text, other face", "fonts v1",
       [](ArtSource& s) {
         return s.RenderText("BET", TextArtStyle{ArtFont::Sans, 3, Color{1, 0, 0, 1}});
       }},
  };
  for (const auto& change : kChanges) {
    SCOPED_TRACE(change.name);
    ScratchDir dir;
    {
      PatternSource original;
      ArtDiskCache cache(original, dir / "art");
      ASSERT_TRUE(cache.RasterizeSvg(kSvg, 6, 4));
      ASSERT_TRUE(cache.RenderText("BET", TextArtStyle{ArtFont::SerifBold, 3, Color{1, 0, 0, 1}}));
    }
    PatternSource changed(change.fingerprint);
    ArtDiskCache cache(changed, dir / "art");
    const ArtResult got = change.request(cache);
    EXPECT_EQ(changed.draws, 1) << "stale pixels were read back";
    changed.draws = 0;
    ExpectSamePixels(got, change.request(changed));
  }
}

// A kept file that does not hold exactly what was written is never trusted: the image is drawn
// again, comes out right and replaces the file, which the next run reads back.
TEST(ArtDiskCache, ADamagedFileIsDrawnAgainAndReplaced) {
  const auto flipByte = [](std::string& bytes, std::size_t at) { bytes[at] = static_cast<char>(bytes[at] ^ 0x5A); };
  const struct {
    const char* name;
    std::function<void(std::string&)> damage;
  } kDamages[] = {
      {"empty", [](std::string& b) { b.clear(); }},
      {"cut inside the header", [](std::string& b) { b.resize(10); }},
      {"cut inside the pixels", [](std::string& b) { b.resize(b.size() - 1); }},
      {"longer than its header says", [](std::string& b) { b += "tail"; }},
      {"a pixel byte changed", [&](std::string& b) { flipByte(b, b.size() - 5); }},
      {"another magic", [&](std::string& b) { flipByte(b, 0); }},
      {"another format version", [&](std::string& b) { flipByte(b, 8); }},
      {"the width changed", [&](std::string& b) { flipByte(b, 12); }},
      {"a huge height", [](std::string& b) { b[19] = '\x7F'; }},
      {"another key", [&](std::string& b) { flipByte(b, 24); }},
  };
  for (const auto& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    ScratchDir dir;
    PatternSource source;
    const ArtResult drawn = source.RasterizeSvg(kSvg, 6, 4);
    {
      ArtDiskCache cache(source, dir / "art");
      ASSERT_TRUE(cache.RasterizeSvg(kSvg, 6, 4));
    }
    const std::vector<std::filesystem::path> files = FilesIn(dir / "art");
    ASSERT_EQ(files.size(), 1u);
    std::string bytes = ScratchDir::ReadFile(files[0]);
    damage.damage(bytes);
    ScratchDir::WriteFile(files[0], bytes);

    source.draws = 0;
    {
      ArtDiskCache cache(source, dir / "art");
      ExpectSamePixels(cache.RasterizeSvg(kSvg, 6, 4), drawn);
      EXPECT_EQ(source.draws, 1) << "a damaged file was trusted";
    }
    ArtDiskCache cache(source, dir / "art");
    ExpectSamePixels(cache.RasterizeSvg(kSvg, 6, 4), drawn);
    EXPECT_EQ(source.draws, 1) << "the damaged file was not replaced";
    EXPECT_EQ(FilesIn(dir / "art").size(), 1u) << "a temporary file was left behind";
  }
}

// A failure of the source is passed on and not kept; a folder that cannot be written costs the
// drawing, not the image, and says so once.
TEST(ArtDiskCache, FailuresAreNotKeptAndAnUnwritableFolderStillDraws) {
  ScratchDir dir;
  PatternSource source;
  source.fail = true;
  {
    ArtDiskCache cache(source, dir / "art");
    EXPECT_FALSE(cache.RasterizeSvg(kSvg, 6, 4));
  }
  source.fail = false;
  ArtDiskCache cache(source, dir / "art");
  EXPECT_TRUE(cache.RasterizeSvg(kSvg, 6, 4));
  EXPECT_EQ(source.draws, 2);

  ScratchDir::WriteFile(dir / "not-a-folder", "x");
  std::vector<std::string> warnings;
  const int id = Debug::AddLogCallback([&](const std::string& message, const std::string&, LogType type) {
    if (type == LogType::Warning) warnings.push_back(message);
  });
  ArtDiskCache blocked(source, dir / "not-a-folder");
  ExpectSamePixels(blocked.RasterizeSvg(kSvg, 6, 4), source.RasterizeSvg(kSvg, 6, 4));
  ExpectSamePixels(blocked.RenderEmoji("\xF0\x9F\x8D\x92", 5), source.RenderEmoji("\xF0\x9F\x8D\x92", 5));
  Debug::RemoveLogCallback(id);
  EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
