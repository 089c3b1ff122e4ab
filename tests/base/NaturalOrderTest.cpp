/*
 * Checks NaturalLess, which compares runs of digits in names as numbers, first on single pairs and
 * then as a sort's comparator.
 */
#include "base/NaturalOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(NaturalOrder, NumbersInNamesCompareByValue) {
  struct Case {
    const char* a;
    const char* b;
    bool less;
  };
  for (const Case& c : {
           Case{"Line 2", "Line 10", true},
           Case{"Line 10", "Line 2", false},
           Case{"Line 9", "Line 9", false},
           Case{"Line 01", "Line 2", true},  // padded names keep their text order
           Case{"Line 1", "Line 01", true},  // same value: less padding first, still strict
           Case{"Line 01", "Line 1", false},
           Case{"", "Line 1", true},  // empty names first
           Case{"Line", "Line 1", true},
           Case{"Line 1a", "Line 1b", true},
           Case{"Line 12345678901234567890", "Line 99", false},  // longer than any integer type
           Case{"A2", "B1", true},
       }) {
    EXPECT_EQ(NaturalLess(c.a, c.b), c.less) << c.a << " < " << c.b;
  }
}

TEST(NaturalOrder, SortsNumberedLinesInCountingOrder) {
  std::vector<std::string> names{"Line 10", "Line 2", "Line 1", "Line 20", "Line 11", "Line 3"};
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return NaturalLess(a, b); });
  EXPECT_EQ(names, (std::vector<std::string>{"Line 1", "Line 2", "Line 3", "Line 10", "Line 11", "Line 20"}));
}

}  // namespace
