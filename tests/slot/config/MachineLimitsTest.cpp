/*
 * Checks the bounds ParseMachine puts on a machine file, by making one change to a small valid
 * machine and parsing the text that results. A case pairs a change of the JSON with an empty key
 * path, for a machine that must load, or with the key path and a part of the message its error
 * must carry. The helpers build changes as closures; TextOf turns a case into text, and
 * ExpectOutcome parses it and compares. The checks of unreadable numbers and of skipped pay rows
 * call ParseMachine themselves, as they look at things a case cannot express.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "platform/log/Debug.h"
#include "slot/config/MachineFile.h"
#include "slot/config/MachineLimits.h"

namespace Zelto {
namespace {

using Limits = MachineLimits;

// Three symbols, three reels of three rows, one pay row and one line: each case changes it.
Json SmallMachine() {
  // Parsed anew on each call, so a change made for one case never reaches the next. The pay row
  // and the line hold one entry per reel, so a case that changes the number of reels has to reckon
  // with both.
  return Json::parse(R"({
    "slotIcons": ["cherries", "lemon", "bell"],
    "reels": [{"symbOrder": [0, 1, 2]}, {"symbOrder": [0, 1, 2]}, {"symbOrder": [0, 1, 2]}],
    "payTable": [{"line": [0, 0, 0], "pay": 5}],
    "scatterPayTable": [{"scattersCount": 3, "pay": 2}],
    "lines": [{"number": 1, "rows": [1, 1, 1]}]
  })");
}

Json Repeated(const Json& element, int count) {
  Json array = Json::array();
  for (int i = 0; i < count; ++i) array.push_back(element);
  return array;
}

// Reels of the given rows, three symbols each; the lines go, as they are sized to three reels.
std::function<void(Json&)> ReelRows(std::vector<int> rows) {
  // The closure owns its rows, so a case table can run it long after the argument is gone. The
  // three-entry pay row stays: on another number of reels it is skipped with a warning, which
  // still lets the machine load.
  return [rows = std::move(rows)](Json& m) {
    m["reels"] = Json::array();
    for (int count : rows) m["reels"].push_back(Json{{"symbOrder", {0, 1, 2}}, {"rows", count}});
    m.erase("lines");
  };
}

// The parentheses matter: Reels(5, 4) is five entries of 4, while braces would list the two
// numbers as elements. A negative count would turn into a huge size in the cast.
std::function<void(Json&)> Reels(int count, int rows) {
  return ReelRows(std::vector<int>(static_cast<std::size_t>(count), rows));
}

// Replaces the whole value under a top-level key, or adds the key where SmallMachine has none, as
// with "slotTilesCount".
std::function<void(Json&)> Set(std::string key, Json value) {
  return [key = std::move(key), value = std::move(value)](Json& m) { m[key] = value; };
}

// Sets m[parent][index][key].
std::function<void(Json&)> SetIn(std::string parent, std::size_t index, std::string key, Json value) {
  // Captures by value, since the closure outlives the parameters. The index has to name an element
  // SmallMachine already has: 0 to 2 for the reels, 0 for the other arrays.
  return [=](Json& m) { m[parent][index][key] = value; };
}

// `count` lines numbered from 1, as the text a designer would write; built as values they would
// cost the test more than the loader takes to read them.
std::string LinesText(int count) {
  // LinesText(2) gives two objects numbered 1 and 2 with the same rows, so just the number tells
  // the lines apart.
  std::string text = "[";
  for (int n = 1; n <= count; ++n) {
    // The comma goes before each element but the first, because JSON allows none after the last.
    if (n > 1) text += ",";
    text += R"({"number":)" + std::to_string(n) + R"(,"rows":[0,1,2]})";
  }
  return text + "]";
}

// Puts x into the second point, so `points` must be 2 or more. With 64 points and x = 2 a case
// stands on two bounds at once, the count and the right edge of -1..2; with 65 points x is an
// ordinary 0.5, which leaves the count as the thing to refuse.
std::function<void(Json&)> Curve(int points, float x) {
  return [points, x](Json& m) {
    m["lines"][0]["handlesPositions"] = Repeated(Json{0.5f, 0.5f}, points);
    m["lines"][0]["handlesPositions"][1][0] = x;
  };
}

// `rows` pay rows of ten symbols 0 on ten reels with the wild 2 (not in the first position): each
// row makes 2^9 - 1 variants.
std::function<void(Json&)> WildRows(int rows) {
  return [rows](Json& m) {
    Reels(10, 3)(m);
    m["useWild"] = true;
    m["wild_id"] = 2;
    // Ten entries to match the ten reels: a row of another length would be skipped and add no
    // variants to the count.
    m["payTable"] = Repeated(Json{{"line", Repeated(0, 10)}, {"pay", 5}}, rows);
  };
}

// Runs the steps in the order given on the same machine, so a later step sees, and can overwrite,
// what an earlier one wrote.
std::function<void(Json&)> Chain(std::vector<std::function<void(Json&)>> steps) {
  return [steps = std::move(steps)](Json& m) {
    for (const auto& step : steps) step(m);
  };
}

// A literal JSON cannot hold as a value: the case writes this text, then the literal replaces it.
constexpr const char* kLiteral = "@literal@";

// The empty key path is what marks a case as loading, so an error that names no key cannot be
// written as a case. The last two fields have defaults, which lets most cases stop after four
// values.
struct LimitCase {
  const char* what;
  std::function<void(Json&)> change;
  std::string keyPath;  // empty: the machine loads
  std::string problemPart;
  std::string literal = {};                              // replaces kLiteral in the text
  std::function<void(const MachineConfig&)> check = {};  // of a machine that loads
};

std::string TextOf(const LimitCase& c) {
  Json machine = SmallMachine();
  c.change(machine);
  std::string text = DumpJson(machine);
  const std::string quoted = std::string("\"") + kLiteral + "\"";
  // The quotes go together with the placeholder, so "1e39" ends up in the file as a bare number
  // and not as a string. One occurrence is replaced, and a text without the placeholder stays as
  // it is.
  if (const auto at = text.find(quoted); at != std::string::npos) text.replace(at, quoted.size(), c.literal);
  return text;
}

// A failed ASSERT leaves this function but not the test's loop, so the remaining cases still run;
// the trace names the case that failed.
void ExpectOutcome(const LimitCase& c) {
  SCOPED_TRACE(c.what);
  const auto result = ParseMachine(TextOf(c), "machines/Test.json");
  if (c.keyPath.empty()) {
    // Has to come before `*result` is read, which holds a machine only after a successful parse.
    ASSERT_TRUE(result) << result.Error().ToString();
    if (c.check) c.check(*result);
    return;
  }
  ASSERT_FALSE(result);
  EXPECT_EQ(result.Error().key, c.keyPath) << result.Error().ToString();
  EXPECT_NE(result.Error().what.find(c.problemPart), std::string::npos) << result.Error().what;
  // Searching backwards from position 0 can match at the very start alone, so this demands that
  // the message begins with the file's name.
  EXPECT_EQ(result.Error().ToString().rfind("machines/Test.json: ", 0), 0u);
}

// Each bound is tried from the Limits constants, but the messages spell the numbers out. Changing
// a constant therefore fails here until the expected text is changed with it.
TEST(MachineLimits, EverySizeAndCountIsRefusedJustOverItsBound) {
  const Json icon = "cherries";
  // The rows at the bounds also show which keys may be left out: pay rows load without a "pay",
  // scatter rows without a "scattersCount". Repeated symbol names and a strip of one symbol are
  // accepted too.
  const LimitCase cases[] = {
      {"symbols at the bound", Set("slotIcons", Repeated(icon, Limits::kSymbols)), "", ""},
      {"one symbol too many", Set("slotIcons", Repeated(icon, Limits::kSymbols + 1)), "slotIcons",
       "101 symbols are more than the 100 allowed"},
      {"tiles at the bound", Set("slotTilesCount", Limits::kTiles), "", ""},
      {"one tile too many", Set("slotTilesCount", Limits::kTiles + 1), "slotTilesCount", "101 is more than the 100"},
      {"tiles near 2^31", Set("slotTilesCount", 2147483647), "slotTilesCount", "is more than the 100 allowed"},
      {"reels at the bound", Reels(Limits::kReels, 3), "", ""},
      {"one reel too many", Reels(Limits::kReels + 1, 3), "reels", "11 reels are more than the 10 allowed"},
      {"rows at the bound", Reels(3, Limits::kRows), "", ""},
      {"one row too many", Reels(3, Limits::kRows + 1), "reels[0].rows", "11 is more than the 10 allowed"},
      {"100,000 rows", SetIn("reels", 1, "rows", 100000), "reels[1].rows", "100000 is more than the 10 allowed"},
      {"strip at the bound", SetIn("reels", 1, "symbOrder", Repeated(1, Limits::kStrip)), "", ""},
      {"strip one symbol too long", SetIn("reels", 1, "symbOrder", Repeated(1, Limits::kStrip + 1)),
       "reels[1].symbOrder", "1001 symbols are more than the 1000 allowed"},
      {"pay rows at the bound", Set("payTable", Repeated(Json{{"line", {0, 0, 0}}}, Limits::kPayRows)), "", ""},
      {"one pay row too many", Set("payTable", Repeated(Json{{"line", {0, 0, 0}}}, Limits::kPayRows + 1)), "payTable",
       "501 rows are more than the 500 allowed"},
      {"scatter rows at the bound", Set("scatterPayTable", Repeated(Json{{"pay", 1}}, Limits::kScatterRows)), "", ""},
      {"one scatter row too many", Set("scatterPayTable", Repeated(Json{{"pay", 1}}, Limits::kScatterRows + 1)),
       "scatterPayTable", "101 rows are more than the 100 allowed"},
      {"line handlers at the bound", SetIn("payTable", 0, "LineEvent", Repeated("Bonus5", Limits::kEventHandlers)), "",
       ""},
      {"one line handler too many", SetIn("payTable", 0, "LineEvent", Repeated("Bonus5", Limits::kEventHandlers + 1)),
       "payTable[0].LineEvent", "17 handlers are more than the 16 allowed"},
      {"one scatter handler too many",
       SetIn("scatterPayTable", 0, "WinEvent", Repeated("Scatter_3", Limits::kEventHandlers + 1)),
       "scatterPayTable[0].WinEvent", "17 handlers"},
  };
  for (const auto& c : cases) ExpectOutcome(c);
}

// Each line and each wild variant is a scene object or a row every line is tried against.
TEST(MachineLimits, LinesAndWildVariantsAreRefusedJustOverTheirBounds) {
  // With all possible lines the count is the product of the reels' rows: five reels of 4 give 4^5
  // = 1024, exactly the bound, and 3 x 7 x 7 x 7 = 1029 is just past it. Five reels of 30 must
  // fail on the row bound, not on the line count. For wild rows the tenth takes the total from
  // 4608 to 5120, past 5000, so the error names payTable[9].
  const LimitCase cases[] = {
      {"wild variants within the bound", WildRows(9), "", "", "",
       [](const MachineConfig& config) {
         // The count the check works with is the one the machine builds at start.
         std::size_t full = 0;
         // One for the row itself and 2^9 - 1 = 511 for its variants make 512 a row.
         for (const auto& row : config.payTable) full += 1 + row->GetWildLines(&config).size();
         EXPECT_EQ(full, 9u * 512u);
       }},
      {"wild variants beyond the bound", WildRows(10), "payTable[9]", "beyond the 5000 rows allowed"},
      {"lines at the bound", Set("lines", kLiteral), "", "", LinesText(Limits::kLines)},
      {"one line too many", Set("lines", kLiteral), "lines", "1025 lines are more than the 1024 allowed",
       LinesText(Limits::kLines + 1)},
      {"all possible lines at the bound", Chain({Reels(5, 4), Set("createAllPossibleLines", true)}), "", ""},
      {"all possible lines just beyond the bound", Chain({ReelRows({3, 7, 7, 7}), Set("createAllPossibleLines", true)}),
       "createAllPossibleLines", "more than the 1024 lines allowed"},
      {"5 reels of 30 rows, all lines", Chain({Reels(5, 30), Set("createAllPossibleLines", true)}), "reels[0].rows",
       "30 is more than the 10 allowed"},
      {"curve points at the bound", Curve(Limits::kCurvePoints, 2.0f), "", ""},
      {"one curve point too many", Curve(Limits::kCurvePoints + 1, 0.5f), "lines[0].handlesPositions",
       "65 curve points are more than the 64 allowed"},
  };
  for (const auto& c : cases) ExpectOutcome(c);
}

// A float reaches about 3.4e38, so 1e38 and 3e38 can be read and are refused by the range of their
// key, while 1e39 does not fit and gets a different message.
TEST(MachineLimits, NonFiniteAndAbsurdGeometryIsRefused) {
  const LimitCase cases[] = {
      {"a curve point of 1e38", Curve(2, 1e38f), "lines[0].handlesPositions[1][0]", "is outside -1..2"},
      {"a curve point just off the window's margin", Curve(2, -1.01f), "lines[0].handlesPositions[1][0]",
       "is outside -1..2"},
      {"a curve point beyond a float",
       [](Json& m) {
         // Both points are written whole, because the placeholder is a string and Curve takes a
         // float.
         m["lines"][0]["handlesPositions"] = Json::array({Json::array({kLiteral, 0.5}), Json::array({1, 0.5})});
       },
       "lines[0].handlesPositions[0][0]", "outside the range of a float", "1e39"},
      {"tile height 3e38", SetIn("reels", 0, "tileSizeY", 3e38), "reels[0].tileSizeY", "is outside 0.01..100"},
      {"tile height 0", SetIn("reels", 2, "tileSizeY", 0), "reels[2].tileSizeY", "is outside 0.01..100"},
      {"tile height at the bound", SetIn("reels", 0, "tileSizeY", 100), "", ""},
      {"gap 3e38", SetIn("reels", 0, "gapY", 3e38), "reels[0].gapY", "is outside 0..100"},
      {"negative gap", SetIn("reels", 1, "gapY", -0.5), "reels[1].gapY", "is outside 0..100"},
      {"a gap beyond a float", SetIn("reels", 0, "gapY", kLiteral), "reels[0].gapY", "outside the range of a float",
       "1e39"},
  };
  for (const auto& c : cases) ExpectOutcome(c);
  // A number no double holds is not JSON: the reader refuses the file before any value is read.
  for (const char* literal : {"1e400", "-1e400", "NaN", "Infinity"}) {
    SCOPED_TRACE(literal);
    // The empty key path does not mean "loads" here: the case serves just to carry the literal
    // through TextOf, and the checks below are made by hand.
    LimitCase c{"", SetIn("reels", 0, "gapY", kLiteral), "", "", literal};
    const auto result = ParseMachine(TextOf(c), "machines/Test.json");
    ASSERT_FALSE(result);
    EXPECT_EQ(result.Error().source, "machines/Test.json");
    // No key can be named, as the text failed before it became a document with keys.
    EXPECT_EQ(result.Error().key, "") << result.Error().ToString();
  }
}

// Two treatments stand side by side: spin speed, added rotation time and start delay are cut to
// their limit and the machine loads, while the main phase, strip positions and line numbers are
// refused.
TEST(MachineLimits, RunawayValuesAreRefusedOrClamped) {
  // The strip has three symbols, so positions 0 to 2 exist and 3 is the first one off it; the
  // position is checked even where "simulate" is not set. A line number may be as high as kLines
  // although the machine has one line.
  const LimitCase cases[] = {
      {"spin speed near 2^31 is clamped", SetIn("reels", 0, "spinSpeedMultiplier", 2147483647), "", "", "",
       [](const MachineConfig& config) {
         EXPECT_EQ(config.reels[0].spinSpeedMultiplier, Limits::kSpinSpeedMultiplier);
       }},
      {"a main phase of 3e38 s", Set("mainRotateTime", 3e38), "mainRotateTime", "3e+38 is outside 0..60"},
      {"a main phase at the bound", Set("mainRotateTime", 60), "", ""},
      {"delays of 3e38 s are clamped",
       Chain({SetIn("reels", 0, "addRotateTime", 3e38), SetIn("reels", 1, "spinStartDelay", 3e38)}), "", "", "",
       [](const MachineConfig& config) {
         // Both delays share one limit, and 3e38 still fits a float, so the value gets as far as
         // the clamp.
         EXPECT_EQ(config.reels[0].addRotateTime, Limits::kPhaseSeconds);
         EXPECT_EQ(config.reels[1].spinStartDelay, Limits::kPhaseSeconds);
       }},
      {"simPos on the strip's last symbol", SetIn("reels", 0, "simPos", 2), "", ""},
      {"simPos just off the strip", SetIn("reels", 0, "simPos", 3), "reels[0].simPos",
       "strip position 3 is not on the strip (0..2)"},
      {"simPos near 2^31", Chain({SetIn("reels", 2, "simulate", true), SetIn("reels", 2, "simPos", 2147483647)}),
       "reels[2].simPos", "strip position 2147483647"},
      {"negative simPos", SetIn("reels", 1, "simPos", -1), "reels[1].simPos", "strip position -1"},
      {"line number -2^31", SetIn("lines", 0, "number", -2147483648LL), "lines[0].number",
       "line number -2147483648 is outside 1..1024"},
      {"line number 2^31 - 1", SetIn("lines", 0, "number", 2147483647), "lines[0].number", "outside 1..1024"},
      {"line number 0", SetIn("lines", 0, "number", 0), "lines[0].number", "outside 1..1024"},
      {"line number at the bound", SetIn("lines", 0, "number", Limits::kLines), "", ""},
  };
  for (const auto& c : cases) ExpectOutcome(c);
}

// Pay rows and scatter rows follow the same rule for the same three keys. Zero is the lowest
// amount that loads, for a multiplier as well.
TEST(MachineLimits, NegativePaysFreeSpinsAndMultipliersAreRefused) {
  const LimitCase cases[] = {
      {"negative pay", SetIn("payTable", 0, "pay", -958), "payTable[0].pay", "a pay cannot be negative, found -958"},
      {"negative free spins", SetIn("payTable", 0, "freeSpins", -1), "payTable[0].freeSpins",
       "a free-spin count cannot be negative"},
      {"negative free-spin multiplier", SetIn("payTable", 0, "freeSpinsMult", -3), "payTable[0].freeSpinsMult",
       "a free-spin multiplier cannot be negative"},
      {"negative scatter pay", SetIn("scatterPayTable", 0, "pay", -2), "scatterPayTable[0].pay", "a pay cannot"},
      {"negative scatter free spins", SetIn("scatterPayTable", 0, "freeSpins", -5), "scatterPayTable[0].freeSpins",
       "a free-spin count cannot"},
      {"negative scatter free-spin multiplier", SetIn("scatterPayTable", 0, "freeSpinsMult", -2),
       "scatterPayTable[0].freeSpinsMult", "a free-spin multiplier cannot"},
      {"zero amounts", Chain({SetIn("payTable", 0, "pay", 0), SetIn("payTable", 0, "freeSpinsMult", 0)}), "", ""},
  };
  for (const auto& c : cases) ExpectOutcome(c);
}

TEST(MachineLimits, APayRowNotSizedToTheReelsIsSkippedWithAWarning) {
  std::vector<std::string> warnings;
  // The callback holds a reference to `warnings`, so it must not stay registered once this test
  // returns.
  const auto id = Debug::AddLogCallback([&warnings](const std::string& message, const std::string&, LogType type) {
    if (type == LogType::Warning) warnings.push_back(message);
  });
  Json machine = SmallMachine();
  machine["useWild"] = true;
  machine["wild_id"] = 2;
  // A short row, a fitting one, and a row over forty reels whose wild variants would be 2^39.
  machine["payTable"] = Json::array({Json{{"line", {1, 1}}, {"pay", 3}}, Json{{"line", {0, 0, 0}}, {"pay", 5}},
                                     Json{{"line", Repeated(1, 40)}, {"pay", 9}}});
  // With wilds on, the row of forty has to be dropped before variants are counted, or the file
  // would be refused for exceeding the 5000 rows.
  const auto result = ParseMachine(DumpJson(machine), "machines/Test.json");
  // Removed before the first ASSERT, since a failing one returns at once and would leave the
  // callback pointing at a destroyed vector.
  Debug::RemoveLogCallback(id);
  ASSERT_TRUE(result) << result.Error().ToString();
  // The row that stays was payTable[1] in the file and is payTable[0] in the machine; the warnings
  // count by the file's positions.
  ASSERT_EQ(result->payTable.size(), 1u);
  EXPECT_EQ(result->payTable[0]->pay, 5);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0],
            "machines/Test.json: key \"payTable[0].line\": has 2 entries, the machine has 3 reels: the row never pays "
            "and is skipped");
  EXPECT_NE(warnings[1].find("payTable[2].line\": has 40 entries"), std::string::npos) << warnings[1];
}

}  // namespace
}  // namespace Zelto
