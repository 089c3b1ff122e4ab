// The content suite stands where the app stands: it installs the SDL rasterizer as the game's art
// source before any test builds a scene, so scenes get the same sprites as in the game.
#include <gtest/gtest.h>

#include <optional>

#include "content/art/GameArt.h"
#include "platform/sdl/ArtRasterizer.h"

namespace {

class InstalledArt final : public ::testing::Environment {
public:
  void SetUp() override { installed_.emplace(rasterizer_); }
  void TearDown() override { installed_.reset(); }

private:
  ArtRasterizer rasterizer_;
  std::optional<ScopedArtSource> installed_;
};

[[maybe_unused]] ::testing::Environment* const kInstalledArt = ::testing::AddGlobalTestEnvironment(new InstalledArt);

}  // namespace
