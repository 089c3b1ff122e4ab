/*
 * Exercises Result and Error through a small chain of parsers. ParseDigit fails with a bare
 * message, and each caller adds what it knows on the way out: the byte offset, then the key, then
 * the source name. The tests compare the finished text, so they fix both which error wins and how
 * its context is laid out.
 */
#include "base/Result.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

Result<int> ParseDigit(char c) {
  if (c < '0' || c > '9') return Error{"not a digit"};
  return c - '0';
}

// Two digits through SLOTS_TRY: the first failure leaves the function with its error, and the
// outer function adds where it was reading.
Result<int> ParseTwoDigits(const std::string& text) {
  if (text.size() != 2) return Error{"needs two characters"}.WithOffset(0);
  SLOTS_TRY(const int tens, ParseDigit(text[0]).WithOffset(0));
  SLOTS_TRY(const int ones, ParseDigit(text[1]).WithOffset(1));
  return tens * 10 + ones;
}

Result<void> CheckEven(const std::string& text) {
  SLOTS_TRY(const int number, ParseTwoDigits(text));
  // This error gets no offset, so its final message names the key but no byte.
  if (number % 2 != 0) return Error{"is odd"};
  return Ok();
}

Result<std::vector<int>> ParseAll(const std::vector<std::string>& texts) {
  std::vector<int> numbers;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SLOTS_TRY_VOID(CheckEven(texts[i]).WithKey("numbers[" + std::to_string(i) + "]"));
    // Value() cannot fail here, because CheckEven has just parsed the same text.
    numbers.push_back(ParseTwoDigits(texts[i]).Value());
  }
  return numbers;
}

TEST(Result, TryReturnsTheFirstErrorWithTheContextAddedOnTheWayUp) {
  struct Case {
    std::vector<std::string> texts;
    std::vector<int> numbers;  // on success
    std::string message;       // on failure
  };
  // In the third case the x of 4x fails at offset 1 and ParseAll adds numbers[1]. In the fourth,
  // x2 fails first and 4x is not parsed.
  const Case cases[] = {
      {{}, {}, ""},
      {{"42", "08"}, {42, 8}, ""},
      {{"42", "4x"}, {}, "numbers.txt, byte 1: key \"numbers[1]\": not a digit"},
      {{"x2", "4x"}, {}, "numbers.txt, byte 0: key \"numbers[0]\": not a digit"},
      {{"123"}, {}, "numbers.txt, byte 0: key \"numbers[0]\": needs two characters"},
      {{"40", "41"}, {}, "numbers.txt: key \"numbers[1]\": is odd"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.texts));
    auto result = ParseAll(c.texts).WithSource("numbers.txt");
    ASSERT_EQ(result.Ok(), c.message.empty());
    if (result) {
      EXPECT_EQ(*result, c.numbers);
    } else {
      EXPECT_EQ(result.Error().ToString(), c.message);
    }
  }
}

TEST(Result, ValueOrFallsBackOnlyOnFailure) {
  EXPECT_EQ(ParseDigit('7').ValueOr(-1), 7);
  EXPECT_EQ(ParseDigit('z').ValueOr(-1), -1);
}

TEST(Error, ContextNestsInnerToOuter) {
  struct Case {
    Error error;
    std::string text;
  };
  // The innermost offset stays, so 4 wins over 9, while keys and sources are put in front of what
  // is there. A key part in brackets joins without a dot: symbOrder and [5] give symbOrder[5].
  const Case cases[] = {
      {Error{"bare"}, "bare"},
      {Error{"cut short"}.WithOffset(57).WithSource("Table AddUser"), "Table AddUser, byte 57: cut short"},
      {Error{"unknown command"}.WithLine(3).WithSource("spin.script"), "spin.script, line 3: unknown command"},
      {Error{"too far"}.WithOffset(4).WithOffset(9), "byte 4: too far"},
      {Error{"no table"}.WithSource("Cards.json").WithSource("Table Cards"), "Table Cards: Cards.json: no table"},
      {Error{"negative"}.WithKey("[5]").WithKey("symbOrder").WithKey("reels[2]").WithSource("m.json"),
       "m.json: key \"reels[2].symbOrder[5]\": negative"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.error.ToString(), c.text);
}

}  // namespace
