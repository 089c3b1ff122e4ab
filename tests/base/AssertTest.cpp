/*
 * Checks both modes of SLOTS_ASSERT: aborting with a message, and reporting while the caller
 * carries on. The mode and the reporter are global, so the test that changes them must put them
 * back.
 */
#include "base/Assert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Result.h"

namespace {

int Checked(const std::vector<int>& values, std::size_t index) {
  // The -1 is returned only when assertions do not abort.
  if (!SLOTS_ASSERT(index < values.size(), "the caller asked past the last value")) return -1;
  return values[index];
}

TEST(AssertDeathTest, AbortsNamingTheSiteAndTheCallersMistake) {
  const std::vector<int> values{1, 2};
  EXPECT_EQ(Checked(values, 1), 2);
  EXPECT_DEATH(Checked(values, 2),
               "AssertTest\\.cpp:[0-9]+: assertion failed: index < values\\.size\\(\\): the caller asked past the last "
               "value");
}

TEST(AssertDeathTest, ReadingTheValueOfAFailedResultIsAnAssertion) {
  EXPECT_DEATH((void)Result<int>(Error{"bad"}).Value(), "read the value of a failed Result");
  EXPECT_DEATH((void)Result<int>(3).Error(), "read the error of a successful Result");
}

// The reporter lambda captures nothing and reaches the test's local vector through this pointer.
std::vector<std::string>* reported = nullptr;

// Release builds report and carry on: the assertion yields false and the caller bails out.
TEST(Assert, WithoutAbortReportsAndYieldsFalse) {
  std::vector<std::string> lines;
  reported = &lines;
  SetAssertionReporter([](std::string_view line) { reported->emplace_back(line); });
  SetAssertionsAbort(false);
  EXPECT_EQ(Checked({1}, 5), -1);
  // Restored before the first ASSERT, which would leave the test early and let later tests run
  // without aborting.
  SetAssertionsAbort(true);
  SetAssertionReporter(nullptr);
  reported = nullptr;
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("AssertTest.cpp:"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find(": the caller asked past the last value"), std::string::npos) << lines[0];
}

}  // namespace
