/*
 * Checks that a file write either replaces the whole file or leaves the old one as it was. The new
 * contents go to a temporary file that is then renamed over the target, and a hook placed just
 * before the rename lets a test stop there. Reading whole files is covered too, including the
 * errors for paths that cannot be read.
 */
#include "platform/fs/AtomicFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/fs/ReadFile.h"
#include "platform/fs/ScratchDir.h"

using ::testing::HasSubstr;

namespace {

// Directory order is unspecified, so an exact comparison suits only folders expected to hold a
// single file.
std::vector<std::string> FileNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  return names;
}

class AtomicFileTest : public ::testing::Test {
protected:
  // The hook is shared by all writes; left in place, it would be called in later tests with
  // references to locals that no longer exist.
  void TearDown() override { AtomicFile::SetBeforeRenameHook(nullptr); }
  ScratchDir dir_;
};

TEST_F(AtomicFileTest, CreatesAndReplacesWithoutLeavingTemporaries) {
  const auto file = dir_ / "settings.json";
  ASSERT_TRUE(AtomicFile::Write(file, "first"));
  // The length is given because the text contains a zero byte: 6 + 1 + 8 = 15. Without it the
  // string would end after "second".
  ASSERT_TRUE(AtomicFile::Write(file, std::string("second\0with nul", 15)));
  EXPECT_EQ(ScratchDir::ReadFile(file), std::string("second\0with nul", 15));
  EXPECT_THAT(FileNames(dir_.path()), ::testing::ElementsAre("settings.json"));
}

TEST_F(AtomicFileTest, InterruptedBeforeRenameKeepsTheOldFile) {
  const auto file = dir_ / "settings.json";
  ASSERT_TRUE(AtomicFile::Write(file, "old contents"));
  std::string seenInTemporary;
  AtomicFile::SetBeforeRenameHook([&](const std::filesystem::path& temporary) {
    seenInTemporary = ScratchDir::ReadFile(temporary);
    // A rename replaces its target in one step only within a file system, so the temporary must
    // sit beside the target.
    EXPECT_EQ(temporary.parent_path(), file.parent_path());
    // Returning false ends the write before the rename, as a crash at that moment would.
    return false;
  });
  const auto written = AtomicFile::Write(file, "new contents");
  ASSERT_FALSE(written);
  EXPECT_THAT(written.Error().ToString(), HasSubstr("interrupted"));
  EXPECT_EQ(seenInTemporary, "new contents");  // the new bytes were complete before the rename
  EXPECT_EQ(ScratchDir::ReadFile(file), "old contents");
  EXPECT_THAT(FileNames(dir_.path()), ::testing::ElementsAre("settings.json"));
}

TEST_F(AtomicFileTest, MissingFolderIsAnErrorNotACrash) {
  const auto written = AtomicFile::Write(dir_ / "no-such-folder" / "x.json", "x");
  ASSERT_FALSE(written);
  EXPECT_THAT(written.Error().ToString(), HasSubstr("no-such-folder"));
}

TEST(ReadFile, ReadsEveryByteOrSaysWhyNot) {
  ScratchDir dir;
  // Starts with a zero byte, so the length of 8 must be explicit or the string would be empty.
  const std::string binary("\x00\xff\x7f junk", 8);
  ScratchDir::WriteFile(dir / "blob.bin", binary);
  const auto bytes = ReadFileBytes(dir / "blob.bin");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), binary);

  // A folder exists and yet has no bytes to read, so it must fail just as a missing file does.
  for (const auto& bad : {dir / "missing.bin", dir.path()}) {
    const auto read = ReadFileBytes(bad);
    ASSERT_FALSE(read);
    EXPECT_THAT(read.Error().ToString(), HasSubstr(bad.string()));
  }
}

}  // namespace
