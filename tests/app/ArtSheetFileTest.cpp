#include "app/ArtSheetFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Also leaves the sheet in the folder the test runs in (build/test/tests/art-sheet.png under ctest)
// for people to look at; a folder of the build, so runs of other checkouts never write the same file.
TEST(ArtSheet, EveryStandardAssetIsMadeAndTheSheetIsWritten) {
  const std::filesystem::path file = std::filesystem::current_path() / "art-sheet.png";
  std::filesystem::remove(file);
  const auto written = WriteArtSheet(file);
  EXPECT_TRUE(written) << written.Error().ToString();
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_GT(std::filesystem::file_size(file), 100000u);
}

}  // namespace
