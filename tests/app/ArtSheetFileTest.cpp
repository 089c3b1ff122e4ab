#include "app/ArtSheetFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Also leaves the sheet in the temp folder (normally /tmp/art-sheet.png) for people to look at.
TEST(ArtSheet, EveryStandardAssetIsMadeAndTheSheetIsWritten) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "art-sheet.png";
  std::filesystem::remove(file);
  const auto written = WriteArtSheet(file);
  EXPECT_TRUE(written) << written.Error().ToString();
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_GT(std::filesystem::file_size(file), 100000u);
}

}  // namespace
