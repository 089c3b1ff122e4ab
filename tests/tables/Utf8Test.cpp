/*
 * Checks that decoding keeps valid UTF-8 unchanged and puts U+FFFD in place of broken input. How
 * many replacements appear matters as much as where they are.
 */
#include "TableTestSupport.h"
#include "tables/codec/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Converting char to uint8_t keeps the bit pattern, so "\xFF" arrives as 255 even where char is
// signed.
std::string Decode(const std::string& raw) {
  const std::vector<std::uint8_t> bytes(raw.begin(), raw.end());
  return DecodeUtf8Lossy(bytes);
}

// U+FFFD, the replacement character, encoded in UTF-8.
const std::string kFFFD = "\xEF\xBF\xBD";

struct Utf8Case {
  const char* name;
  std::string raw;
  std::string decoded;
  friend void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }
};

class Utf8DecodeTest : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8DecodeTest, KeepsValidTextAndReplacesEachBrokenSequence) {
  EXPECT_EQ(Decode(GetParam().raw), GetParam().decoded);
}

// A sequence that starts correctly and then breaks off gives one replacement: E8 8F before "x"
// becomes a single one. If the second byte is already impossible after the first, each byte counts
// alone, so the surrogate ED A0 80 gives three. StrayContinuation splits its literal because
// "\x80b" would be read as one longer hex escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8DecodeTest,
    testing::Values(Utf8Case{"Ascii", "Menu", "Menu"},
                    Utf8Case{"KoreanJapaneseChinese", "메뉴 メニュー 菜单", "메뉴 メニュー 菜单"},
                    Utf8Case{"FourByte", "\xF0\x9F\x8D\x92", "\xF0\x9F\x8D\x92"},
                    Utf8Case{"StrayContinuation",
                             "a\x80"
                             "b",
                             "a" + kFFFD + "b"},
                    Utf8Case{"InvalidLeadByte", "\xFF", kFFFD}, Utf8Case{"OverlongTwoByte", "\xC0\xAF", kFFFD + kFFFD},
                    Utf8Case{"OverlongThreeByte", "\xE0\x80\xAF", kFFFD + kFFFD + kFFFD},
                    Utf8Case{"Surrogate", "\xED\xA0\x80", kFFFD + kFFFD + kFFFD},
                    Utf8Case{"AboveMaxCodePoint", "\xF4\x90\x80\x80", kFFFD + kFFFD + kFFFD + kFFFD},
                    Utf8Case{"TruncatedIsOneReplacement",
                             "\xE8\x8F"
                             "x",
                             kFFFD + "x"},
                    Utf8Case{"TruncatedAtEnd", "ok\xF0\x9F\x8D", "ok" + kFFFD}),
    CaseName{});

}  // namespace
