#include "content/art/GameArt.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// Refuses every request, naming itself, so a result tells which source answered it.
class NamedSource final : public ArtSource {
public:
  explicit NamedSource(std::string name) : name_(std::move(name)) {}

  ArtResult RasterizeSvg(std::string_view, int, int) override { return Error(name_ + " svg"); }
  ArtResult RenderEmoji(std::string_view, int) override { return Error(name_ + " emoji"); }
  ArtResult RenderText(std::string_view, const TextArtStyle&) override { return Error(name_ + " text"); }

private:
  std::string name_;
};

constexpr const char* kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#fff"/></svg>)";

// The suite installs the SDL rasterizer for every test; a scope installs another over it and puts
// it back when it ends, innermost first.
TEST(GameArt, EachRequestGoesToTheInnermostInstalledSourceUntilItsScopeEnds) {
  ArtSource& art = GameArtSource();
  ASSERT_TRUE(art.RasterizeSvg(kSquare, 8, 8));
  {
    NamedSource outer("outer");
    ScopedArtSource outerScope(outer);
    EXPECT_EQ(art.RasterizeSvg(kSquare, 8, 8).Error().what, "outer svg");
    {
      NamedSource inner("inner");
      ScopedArtSource innerScope(inner);
      EXPECT_EQ(art.RasterizeSvg(kSquare, 8, 8).Error().what, "inner svg");
      EXPECT_EQ(art.RenderEmoji("\xF0\x9F\x8D\x92", 16).Error().what, "inner emoji");
      EXPECT_EQ(art.RenderText("7", TextArtStyle{}).Error().what, "inner text");
    }
    EXPECT_EQ(art.RenderText("7", TextArtStyle{}).Error().what, "outer text");
  }
  const ArtResult drawn = art.RasterizeSvg(kSquare, 8, 8);
  ASSERT_TRUE(drawn) << drawn.Error().ToString();
  EXPECT_EQ(drawn->width, 8);
}

}  // namespace
