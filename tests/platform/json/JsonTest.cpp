/*
 * Checks the JSON helpers from three sides: parsing text into a tree, reading single values with a
 * fallback, and moving records to and from text. ParseJson and ParseJsonRecord return a result
 * that is tested for success before its value or its Error() is used, so bad input ends in a
 * message and not in an exception. Prize and Account are the sample records. Account holds a
 * Prize, which makes the record tests cover nesting as well.
 */
#include "platform/json/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

struct Prize {
  int coins = 0;
  bool bigWin = false;
};
// The keys appear in dumped text in this order: coins comes before bigWin, though sorting would
// put bigWin first.
SLOTS_JSON_RECORD(Prize, coins, bigWin)

// Fields deliberately not in alphabetical order, with non-zero defaults.
struct Account {
  std::string username = "guest";
  int gamepoint = 7;
  float progress = 0.5f;
  std::vector<int> history;
  Prize lastPrize;
  std::int64_t seq = -1;
};
SLOTS_JSON_RECORD(Account, username, gamepoint, progress, history, lastPrize, seq)

TEST(Json, ParseErrorsAreReportedWithTheirByteOffsetNeverThrown) {
  struct Case {
    std::string text;
    std::string expectedStart;
  };
  // In the first text byte 14 is the closing brace, the first byte that cannot continue "tru". The
  // fourth text is given its length of 7 because its zero byte would otherwise end it early.
  const Case cases[] = {
      {R"({"coins": tru})", "parse error at byte 14: "},
      {"[1, 2,", "parse error at byte 7: "},  // offsets count from 1; the end of input is one past the text
      {"", "parse error at byte 1: "},
      {std::string("\xff\xfe\x00junk", 7), "parse error at byte 1: "},
      {"\"\xc3\x28\"", "parse error at byte 3: "},  // invalid UTF-8 inside a string
  };
  for (const Case& c : cases) {
    const auto parsed = ParseJson(c.text);
    // A failure here leaves the test, so Error() below is read only when there is an error.
    ASSERT_FALSE(parsed) << c.text;
    EXPECT_THAT(parsed.Error().ToString(), StartsWith(c.expectedStart)) << c.text;
  }
}

// Builds valid JSON with the given number of open levels: even levels are arrays, opened by 1
// byte, and odd ones are objects with the key k, opened by 5. Closers are added from the innermost
// level outwards so that each matches its opener. Nested(3) gives [{"k":[0]}].
std::string Nested(int levels, std::string_view inside = "") {
  std::string text;
  for (int i = 0; i < levels; ++i) text += i % 2 == 0 ? "[" : "{\"k\":";
  text += inside.empty() ? "0" : inside;
  for (int i = levels - 1; i >= 0; --i) text += i % 2 == 0 ? "]" : "}";
  return text;
}

// Deep input is refused by its bracket count before the parser builds (and later destroys) a
// tree recursively: at 100,000 levels that would run off the stack.
TEST(Json, NestingDeeperThanTheLimitIsAnErrorNamingTheByte) {
  struct Case {
    const char* what;
    std::string text;
    const char* error;  // nullptr: parses
  };
  // The first 256 levels take 128 * 1 + 128 * 5 = 768 bytes, so the bracket that is one too many
  // sits at byte 769. In the last case 255 levels take 763 bytes, the inserted array is level 256
  // at byte 764, and the next bracket is level 257 at byte 771. It counts only if the two
  // backslashes are read as one escaped character, leaving the following quote to close the
  // string.
  const Case cases[] = {
      {"at the limit", Nested(256), nullptr},
      {"one level over", Nested(257), "nesting deeper than 256 at byte 769"},
      {"arrays only, far over", std::string(100'000, '[') + std::string(100'000, ']'),
       "nesting deeper than 256 at byte 257"},
      {"unclosed, far over", std::string(100'000, '['), "nesting deeper than 256 at byte 257"},
      {"brackets in strings do not count", Nested(255, R"("[[[{{\"[[[")"), nullptr},
      {"after an escaped backslash the string ends", Nested(255, R"(["\\", [[[0]]]])"),
       "nesting deeper than 256 at byte 771"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto parsed = ParseJson(c.text);
    if (c.error == nullptr) {
      // The streamed message is evaluated only when the expectation fails, so Error() is not
      // called on a success.
      EXPECT_TRUE(parsed) << parsed.Error().ToString();
    } else {
      ASSERT_FALSE(parsed);
      EXPECT_EQ(parsed.Error().ToString(), c.error);
    }
  }
}

TEST(Json, AParseErrorQuotesAtMostAFewHundredBytesOfTheInput) {
  // Two opening bytes and a million x make 1,000,002 bytes, which puts the end of input at byte
  // 1000003.
  const std::string damaged = "[\"" + std::string(1'000'000, 'x');  // a string that never ends
  const auto parsed = ParseJson(damaged);
  ASSERT_FALSE(parsed);
  EXPECT_THAT(parsed.Error().ToString(), StartsWith("parse error at byte 1000003: "));
  EXPECT_LT(parsed.Error().ToString().size(), 300u);
}

TEST(Json, JsonValueFallsBackOnMissingKeysAndWrongTypes) {
  const auto object = *ParseJson(R"({"int": 5, "big": 3000000000, "neg": -2, "real": 3.7, "text": "hi",
                                     "flag": true, "one": 1, "list": [1, 2]})");
  EXPECT_EQ(JsonValue(object, "int", 0), 5);
  EXPECT_EQ(JsonValue(object, "missing", 42), 42);
  EXPECT_EQ(JsonValue(object, "text", 42), 42);
  EXPECT_EQ(JsonValue(object, "big", 42), 42);  // does not fit an int
  EXPECT_EQ(JsonValue(object, "big", std::int64_t{0}), 3'000'000'000);
  EXPECT_EQ(JsonValue(object, "neg", 9u), 9u);   // negative for unsigned
  EXPECT_EQ(JsonValue(object, "real", 42), 42);  // no silent truncation
  EXPECT_DOUBLE_EQ(JsonValue(object, "real", 0.0), 3.7);
  EXPECT_DOUBLE_EQ(JsonValue(object, "int", 0.0), 5.0);  // integers are numbers too
  EXPECT_EQ(JsonValue(object, "text", ""), "hi");
  EXPECT_EQ(JsonValue<std::string>(object, "int", "none"), "none");
  EXPECT_TRUE(JsonValue(object, "flag", false));
  EXPECT_FALSE(JsonValue(object, "one", false));  // 1 is no bool
  EXPECT_EQ(JsonValue(object, "list", std::vector<int>{}), (std::vector<int>{1, 2}));
  EXPECT_EQ(JsonValue(object, "text", std::vector<int>{9}), (std::vector<int>{9}));
  EXPECT_EQ(JsonValue(Json::array({1}), "int", 3), 3);  // not an object at all
}

TEST(Json, RecordsRoundTripInDeclarationOrder) {
  Account account;
  account.username = "ann";
  account.gamepoint = 1200;
  // 0.1 has no exact float. The text shows the digits of the float widened to double, and
  // narrowing them on reading gives the same float again, so the exact comparison below holds.
  account.progress = 0.1f;
  account.history = {5, 10};
  account.lastPrize = {250, true};
  account.seq = 9'000'000'000;
  const std::string text = DumpJson(account);
  EXPECT_EQ(text, R"({"username":"ann","gamepoint":1200,"progress":0.10000000149011612,"history":[5,10],)"
                  R"("lastPrize":{"coins":250,"bigWin":true},"seq":9000000000})");
  const auto back = ParseJsonRecord<Account>(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->username, "ann");
  EXPECT_EQ(back->gamepoint, 1200);
  EXPECT_EQ(back->progress, 0.1f);
  EXPECT_EQ(back->history, account.history);
  EXPECT_EQ(back->lastPrize.coins, 250);
  EXPECT_TRUE(back->lastPrize.bigWin);
  EXPECT_EQ(back->seq, 9'000'000'000);
}

// A value of the wrong type costs only its own field: gamepoint stays 7 while history still
// becomes {3}. The same holds one level down, where lastPrize takes coins 40 and keeps bigWin
// false.
TEST(Json, RecordsKeepDefaultsForMissingOrWrongFieldsAndIgnoreUnknownOnes) {
  const auto account = ParseJsonRecord<Account>(
      R"({"gamepoint": "lots", "unknown": {"x": 1}, "history": [3], "lastPrize": {"coins": 40}})");
  ASSERT_TRUE(account);
  EXPECT_EQ(account->username, "guest");
  EXPECT_EQ(account->gamepoint, 7);
  EXPECT_EQ(account->progress, 0.5f);
  EXPECT_EQ(account->history, std::vector<int>{3});
  EXPECT_EQ(account->lastPrize.coins, 40);
  EXPECT_FALSE(account->lastPrize.bigWin);
  EXPECT_EQ(account->seq, -1);
}

TEST(Json, ParseJsonRecordRefusesWhatIsNoObject) {
  for (const char* text : {"[1, 2]", "\"text\"", "{broken"}) {
    const auto read = ParseJsonRecord<Account>(text);
    ASSERT_FALSE(read) << text;
    EXPECT_FALSE(read.Error().what.empty()) << text;
  }
  // 17 is valid JSON, so this error comes from the check for an object and not from the parser.
  const auto number = ParseJsonRecord<Account>("17");
  ASSERT_FALSE(number);
  EXPECT_THAT(number.Error().ToString(), HasSubstr("expected a JSON object"));
}

TEST(Json, DumpNeverThrowsOnTextThatIsNotUtf8) {
  // The byte 0xff cannot occur in UTF-8. Only the text before it is checked, which leaves open how
  // the bad byte is written.
  const Json value = {{"name", std::string("bad \xff byte")}};
  EXPECT_NO_THROW({ EXPECT_THAT(DumpJson(value), HasSubstr("bad ")); });
}

}  // namespace
