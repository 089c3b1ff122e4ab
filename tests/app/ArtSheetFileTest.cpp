#include "app/ArtSheetFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Also leaves the sheet in the temp folder (normally /tmp/art-sheet.png) for people to look at.
TEST(ArtSheet, EveryStandardAssetIsMadeAndTheSheetIsWritten) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "art-sheet.png";
  std::filesystem::remove(file);
  std::string error;
  EXPECT_TRUE(WriteArtSheet(file, error)) << error;
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_GT(std::filesystem::file_size(file), 100000u);
}

}  // namespace
