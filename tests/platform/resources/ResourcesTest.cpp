/*
 * Tests the lookup of resources by relative path over an ordered list of root folders. The fixture
 * fills a scratch directory with two roots that partly overlap and sets them on the static
 * Resources; the tests then read through LoadBytes, LoadText and Locate. The log tells two
 * failures apart: a resource that is absent, and a path refused for its spelling.
 */
#include "platform/resources/Resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/fs/ScratchDir.h"
#include "platform/log/LogCapture.h"
#include "platform/resources/ResourcePath.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
  void SetUp() override {
    ScratchDir::WriteFile(dir_ / "assets/machines/Slot_3X5.json", R"({"reels": 5})");
    ScratchDir::WriteFile(dir_ / "assets/Tables/AddUser", "from assets");
    // The explicit length keeps the zero bytes, at which a plain C string would end.
    ScratchDir::WriteFile(dir_ / "built/Tables/AddUser", std::string("\x01\x00\x00\x00\xff", 5));
    ScratchDir::WriteFile(dir_ / "built/Tables/BaseValue", "only built");
    ScratchDir::WriteFile(dir_ / "secret.txt", "outside every root");
    // Earlier roots win, so the built copy of Tables/AddUser hides the one in assets.
    Resources::SetRoots({dir_ / "built", dir_ / "assets"});
  }
  // The roots are static and would otherwise still point into this test's directory when later
  // tests run.
  void TearDown() override { Resources::SetRoots({}); }
  ScratchDir dir_;
};

TEST_F(ResourcesTest, FirstRootHoldingTheFileWins) {
  const auto bytes = Resources::LoadBytes("Tables/AddUser");
  ASSERT_TRUE(bytes);
  EXPECT_THAT(*bytes, ElementsAre(0x01, 0x00, 0x00, 0x00, 0xff));
  EXPECT_EQ(Resources::LoadText("Tables/BaseValue"), "only built");
  EXPECT_EQ(Resources::LoadText("machines/Slot_3X5.json"), R"({"reels": 5})");
  EXPECT_EQ(Resources::Locate("machines/Slot_3X5.json"), dir_ / "assets/machines/Slot_3X5.json");
}

TEST_F(ResourcesTest, RootsCanBeAddedAndListed) {
  Resources::SetRoots({dir_ / "assets"});
  EXPECT_EQ(Resources::LoadText("Tables/AddUser"), "from assets");
  // Added last, the new root supplies what assets lacks without hiding its files.
  Resources::AddRoot(dir_ / "built");
  EXPECT_THAT(Resources::Roots(), ElementsAre(dir_ / "assets", dir_ / "built"));
  EXPECT_EQ(Resources::LoadText("Tables/BaseValue"), "only built");
}

TEST_F(ResourcesTest, MissingResourceGivesNothingAndOneClearLine) {
  LogCapture capture;
  EXPECT_FALSE(Resources::LoadBytes("Tables/NoSuchTable"));
  EXPECT_FALSE(Resources::LoadText("Tables"));  // a folder is no resource
  const auto lines = capture.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(lines[0].message, HasSubstr("\"Tables/NoSuchTable\" not found"));
  EXPECT_THAT(lines[1].message, HasSubstr("\"Tables\" not found"));

  EXPECT_FALSE(Resources::Locate("Tables/NoSuchTable"));  // a lookup, not an error
  EXPECT_EQ(capture.Size(), 2u);
}

TEST_F(ResourcesTest, PathsThatCouldLeaveTheirRootAreRefused) {
  // Because this file exists, refusing a//b or ./a/b shows that the spelling is checked, not that
  // nothing was found.
  ScratchDir::WriteFile(dir_ / "assets/a/b", "reachable by a canonical path only");
  // The last entry passes its length, 21, so that the zero byte and the text after it stay part of
  // the path.
  const std::string bad[] = {
      "",
      (dir_ / "secret.txt").string(),
      "../secret.txt",
      "Tables/../../secret.txt",
      "..",
      "a//b",
      "a/b/",
      "a\\b",
      "..\\secret.txt",
      "./a/b",
      "a/./b",
      std::string("a/b\0/../../secret.txt", 21),
  };
  for (const std::string& path : bad) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(ResourcePathProblem(path).empty());
    LogCapture capture;
    EXPECT_FALSE(Resources::LoadBytes(path));
    EXPECT_FALSE(Resources::LoadText(path));
    EXPECT_FALSE(Resources::Locate(path));
    const auto lines = capture.Lines();
    // One error for each of the three calls: Locate logs a refused path, though it stays silent
    // about a missing one.
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& line : lines) {
      EXPECT_EQ(line.type, LogType::Error);
      EXPECT_THAT(line.message, HasSubstr("refused resource path"));
    }
  }
  EXPECT_EQ(Resources::LoadText("a/b"), "reachable by a canonical path only");
}

}  // namespace
