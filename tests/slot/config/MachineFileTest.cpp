/*
 * Feeds machine descriptions as JSON text to ParseMachine and checks the configuration or the
 * error that comes back. The tests cover defaults for omitted keys, reading of the different kinds
 * of field, correction of values out of range, and faults that reject the file. The line between
 * the last two matters: some bad values are quietly brought into range, while others stop the load
 * with the file, the key path and the problem named. Unknown keys are neither; they are logged as
 * warnings and skipped.
 */
#include "slot/config/MachineFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/log/Debug.h"

namespace Zelto {
namespace {

// About the least that is accepted: some symbols, and one reel with a strip. Leaving out
// slotIcons, reels or a strip is a fault, as the table of bad files shows.
constexpr std::string_view kMinimal = R"({"slotIcons": ["cherries", "lemon"], "reels": [{"symbOrder": [0, 1]}]})";

// Reports a parse error without stopping the test, since ADD_FAILURE, unlike FAIL, may be used in
// a function that returns a value. The caller then gets a default configuration with its lists as
// a new one has them, so sizes should be checked, or at() used, before indexing.
MachineConfig Parsed(std::string_view text) {
  auto result = ParseMachine(text, "test.json");
  if (!result) ADD_FAILURE() << result.Error().ToString();
  return result ? std::move(result).Value() : MachineConfig{};
}

TEST(MachineFile, OmittedKeysKeepTheDefaultsOfANewComponent) {
  const auto config = Parsed(kMinimal);
  const MachineConfig fresh;
  // Compared with a newly made configuration instead of a number, so this check follows the
  // default if it changes. The checks with literal values pin theirs.
  EXPECT_EQ(config.mainRotateTime, fresh.mainRotateTime);
  EXPECT_EQ(config.winShowType, WinShowType::JumpSymbols);
  EXPECT_EQ(config.winLineFlashing, WinLineFlashing::Sequenced);
  EXPECT_EQ(config.RandomGenerator, RNGType::Builtin);
  EXPECT_EQ(config.jp_symbol_id, -1);
  EXPECT_EQ(config.slotTilesCount, 30);
  EXPECT_DOUBLE_EQ(config.linebet, 0.004);
  ASSERT_EQ(config.reels.size(), 1u);
  EXPECT_EQ(config.reels[0].rows, 3);
  EXPECT_FLOAT_EQ(config.reels[0].tileSizeY, 3.13f);
  EXPECT_EQ(config.player.saveAutoSpinsKey, "zt_slot_autospins");
  EXPECT_EQ(config.player.defCoinsCount, 500);
  ASSERT_EQ(config.slotIcons.size(), 2u);
  EXPECT_EQ(config.slotIcons[1].iconName, "lemon");
  // A symbol given as plain text uses that text for both names. The object form, tested below, can
  // set them apart.
  EXPECT_EQ(config.slotIcons[1].addIconName, "lemon");
  EXPECT_TRUE(config.slotIcons[1].useWildSubstitute);
}

TEST(MachineFile, ReadsEveryKindOfField) {
  // Values differ from the defaults where a default is known from the test above, such as linebet
  // 0.01 against 0.004, so a field that was not read shows up. The reels have 1, 2 and 3 rows,
  // which lets the line [0, 1, 2] use the last row of each.
  const auto config = Parsed(R"({
    "slotIcons": ["cherries", {"iconSprite": "crown", "addIconSprite": "star", "useWildSubstitute": false,
                               "winPrefab": "Effects/CrownWin"}],
    "payTable": [{"line": [1, 1, -1], "pay": 30, "freeSpins": 2, "payMult": 3, "freeSpinsMult": 2,
                  "showEvent": true, "LineEvent": ["ShowFortuneWheel"]}],
    "scatterPayTable": [{"scattersCount": 3, "pay": 5, "freeSpins": 10, "WinEvent": ["Fanfare"]}],
    "useWild": true, "wild_id": 1, "useScatter": true, "scatter_id": 0,
    "inRotType": "EaseOutBounce", "mainRotateType": "EaseInOutSine", "mainRotateTime": 2.5,
    "winShowType": "Zoom", "winLineFlashing": "None", "RandomGenerator": "MersenneTwister",
    "jackPotIncType": "Percent", "useMegaJacPot": true, "megaJackPotCount": 12, "linebet": 0.01,
    "reels": [{"symbOrder": [0, 1, 1], "rows": 1, "spinStartDelay": 0.1, "baseLink": true},
              {"symbOrder": [1], "rows": 2}, {"symbOrder": [0], "rows": 3}],
    "lines": [{"number": 1, "rows": [0, 1, 2]}, {"number": 2, "rows": [-1, 0, 0]}],
    "createAllPossibleLines": true,
    "player": {"defCoinsCount": 2000, "maxLineBet": 10, "saveData": true}
  })");
  EXPECT_EQ(config.slotIcons[1].iconName, "crown");
  EXPECT_EQ(config.slotIcons[1].addIconName, "star");
  EXPECT_FALSE(config.slotIcons[1].useWildSubstitute);
  EXPECT_EQ(config.slotIcons[1].winPrefab, "Effects/CrownWin");
  ASSERT_EQ(config.payTable.size(), 1u);
  const PayLine& row = *config.payTable[0];
  // The -1 is not a symbol id, yet it is accepted in a pay row and must be kept as written. The
  // same value in a reel strip is a fault.
  EXPECT_EQ(row.line, (std::vector<std::int32_t>{1, 1, -1}));
  EXPECT_EQ(row.pay, 30);
  EXPECT_EQ(row.freeSpins, 2);
  EXPECT_EQ(row.payMult, 3);
  EXPECT_EQ(row.freeSpinsMult, 2);
  EXPECT_TRUE(row.showEvent);
  EXPECT_EQ(row.LineEvent.handlers, std::vector<std::string>{"ShowFortuneWheel"});
  EXPECT_EQ(config.scatterPayTable.at(0).freeSpins, 10);
  // The file gives no payMult for this scatter row, so 1 is the default and not a value that was
  // read.
  EXPECT_EQ(config.scatterPayTable.at(0).payMult, 1);
  EXPECT_EQ(config.scatterPayTable.at(0).WinEvent.handlers, std::vector<std::string>{"Fanfare"});
  EXPECT_EQ(config.inRotType, EaseAnim::EaseOutBounce);
  EXPECT_EQ(config.mainRotateType, EaseAnim::EaseInOutSine);
  EXPECT_FLOAT_EQ(config.mainRotateTime, 2.5f);
  EXPECT_EQ(config.winShowType, WinShowType::Zoom);
  EXPECT_EQ(config.winLineFlashing, WinLineFlashing::None);
  EXPECT_EQ(config.RandomGenerator, RNGType::MersenneTwister);
  EXPECT_EQ(config.jackPotIncType, JackPotIncType::Percent);
  EXPECT_EQ(config.megaJackPotCount, 12);
  EXPECT_DOUBLE_EQ(config.linebet, 0.01);
  EXPECT_EQ(config.reels[0].rows, 1);
  EXPECT_TRUE(config.reels[0].baseLink);
  // In a line too, -1 is let through, although any other row must exist on its reel.
  EXPECT_EQ(config.lines[1].rows, (std::vector<std::int32_t>{-1, 0, 0}));
  EXPECT_TRUE(config.createAllPossibleLines);
  EXPECT_EQ(config.player.defCoinsCount, 2000);
  EXPECT_EQ(config.player.maxLineBet, 10);
  EXPECT_TRUE(config.player.saveData);
}

TEST(MachineFile, LinesMayGiveTheirCurvePoints) {
  const auto config = Parsed(R"({"slotIcons": ["cherries"], "reels": [{"symbOrder": [0]}, {"symbOrder": [0]}],
    "lines": [{"number": 1, "rows": [0, 1], "handlesPositions": [[0, 0.2], [0.5, 0.9], [1, 0.2]]}]})");
  // Stops the test if the points are missing, because the next check indexes the list without a
  // bounds check.
  ASSERT_EQ(config.lines.at(0).handlesPositions.size(), 3u);
  EXPECT_EQ(config.lines[0].handlesPositions[1], (std::vector<float>{0.5f, 0.9f}));
}

TEST(MachineFile, OutOfRangeValuesAreCorrectedByValidation) {
  // Each value lies outside its range and none of them rejects the file. 3 is raised to 7, while
  // 50 and 90 are lowered to 20.
  const auto config = Parsed(R"({"slotIcons": ["cherries"], "miniJackPotCount": 3, "mainRotateTimeRandomize": 50,
    "inRotAngle": 15, "scatterPayTable": [{"payMult": -2}],
    "reels": [{"symbOrder": [0], "spinStartRandomize": 90}], "player": {"defLineBet": 50}})");
  EXPECT_EQ(config.miniJackPotCount, 7);
  EXPECT_EQ(config.mainRotateTimeRandomize, 20);
  EXPECT_EQ(config.inRotAngle, 10.0f);
  // A negative multiplier is corrected to 1 in the scatter table, whereas in the ordinary pay
  // table it is a fault; see the case "negative pay multiplier" below. Moving the check from one
  // table to the other would change which files load.
  EXPECT_EQ(config.scatterPayTable[0].payMult, 1);
  EXPECT_EQ(config.reels[0].spinStartRandomize, 20);
  EXPECT_EQ(config.player.defLineBet, 20);
}

// One faulty text and the error it must give. keyPath has to match in full and is empty when the
// fault concerns the whole text; problemPart need only occur somewhere in the message.
struct BadFile {
  const char* what;
  std::string text;
  std::string keyPath;
  std::string problemPart;
};

TEST(MachineFile, FaultsNameTheFileTheKeyPathAndTheProblem) {
  // Three symbols, so the valid ids are 0 to 2. Cases that use 3, 5, 7 or 14 rely on this count.
  const std::string icons = R"("slotIcons": ["cherries", "lemon", "bell"])";
  // The third reel shows 2 rows though its strip has 6 entries. A line naming row 2 there is
  // therefore wrong, even though the strip is long enough.
  const std::string threeReels =
      R"("reels": [{"symbOrder": [0, 1]}, {"symbOrder": [1, 2]}, {"symbOrder": [2, 0, 1, 1, 0, 2], "rows": 2}])";
  // Most texts add one fault to otherwise valid parts. In the depth case the opening part takes 14
  // bytes and its object is level 1, so the 256th bracket opens level 257 at byte 14 + 256 = 270.
  // 4294967296 is 2 to the power 32, too large for 32 bits. The case "no symbols" also has a strip
  // using id 0, so the missing symbols must be reported ahead of the strip entry.
  const BadFile cases[] = {
      {"malformed JSON", R"({"slotIcons": [)", "", "not valid JSON"},
      {"nested far too deep", R"({"slotIcons": )" + std::string(100'000, '['), "",
       "not valid JSON: nesting deeper than 256 at byte 270"},
      {"not an object", "[1, 2]", "", "expected an object"},
      {"wrong type", "{" + icons + R"(, "useWild": "yes", )" + threeReels + "}", "useWild", "expected true or false"},
      {"fraction for an integer", "{" + icons + R"(, "wild_id": 1.5, )" + threeReels + "}", "wild_id",
       "expected a whole number"},
      {"integer beyond 32 bits", "{" + icons + R"(, "slotTilesCount": 4294967296, )" + threeReels + "}",
       "slotTilesCount", "32-bit"},
      {"unknown enumeration value", "{" + icons + R"(, "winShowType": "Spin", )" + threeReels + "}", "winShowType",
       "unknown value \"Spin\""},
      {"enumeration as a number", "{" + icons + R"(, "winLineFlashing": 1, )" + threeReels + "}", "winLineFlashing",
       "expected one of All, Sequenced, None"},
      {"unknown easing", "{" + icons + R"(, "outRotType": "EaseOutWobble", )" + threeReels + "}", "outRotType",
       "unknown easing"},
      {"strip entry of the wrong type", "{" + icons + R"(, "reels": [{"symbOrder": [0, 1]}, {"symbOrder": [1, "x"]}]})",
       "reels[1].symbOrder[1]", "expected a whole number"},
      {"symbol outside slotIcons",
       "{" + icons + R"(, "reels": [{"symbOrder": [0]}, {"symbOrder": [0]}, {"symbOrder": [0, 1, 2, 2, 1, 14]}]})",
       "reels[2].symbOrder[5]", "symbol id 14 is outside slotIcons (0..2)"},
      {"negative symbol in a strip", "{" + icons + R"(, "reels": [{"symbOrder": [-1]}]})", "reels[0].symbOrder[0]",
       "outside slotIcons"},
      {"empty strip", "{" + icons + R"(, "reels": [{"symbOrder": [0]}, {"symbOrder": []}]})", "reels[1].symbOrder",
       "the strip is empty"},
      {"reel without a strip", "{" + icons + R"(, "reels": [{"rows": 3}]})", "reels[0].symbOrder",
       "the strip is empty"},
      {"no reels", "{" + icons + "}", "reels", "at least one reel"},
      {"no symbols", R"({"reels": [{"symbOrder": [0]}]})", "slotIcons", "at least one symbol"},
      {"reel without rows", "{" + icons + R"(, "reels": [{"symbOrder": [0], "rows": 0}]})", "reels[0].rows",
       "at least one row"},
      {"line naming a missing row",
       "{" + icons + ", " + threeReels + R"(, "lines": [{"number": 1, "rows": [0, 1, 2]}]})", "lines[0].rows[2]",
       "row 2 is not on reel 2, which has rows 0..1"},
      {"line too short", "{" + icons + ", " + threeReels + R"(, "lines": [{"number": 1, "rows": [0, 1]}]})",
       "lines[0].rows", "has 2 entries, the machine has 3 reels"},
      {"curve point of three numbers",
       "{" + icons + ", " + threeReels +
           R"(, "lines": [{"number": 1, "rows": [0, 0, 0], "handlesPositions": [[0, 0.5], [1, 0.5, 2]]}]})",
       "lines[0].handlesPositions[1]", "a curve point is [x, y]"},
      {"curve of one point",
       "{" + icons + ", " + threeReels +
           R"(, "lines": [{"number": 1, "rows": [0, 0, 0], "handlesPositions": [[0, 0.5]]}]})",
       "lines[0].handlesPositions", "at least two points"},
      {"pay row symbol outside slotIcons",
       "{" + icons + ", " + threeReels + R"(, "payTable": [{"line": [0, 0, 0]}, {"line": [1, 7, -1], "pay": 5}]})",
       "payTable[1].line[1]", "symbol id 7"},
      {"negative pay multiplier",
       "{" + icons + ", " + threeReels + R"(, "payTable": [{"line": [0, 0, 0]}, {"line": [1, 1, 1], "payMult": -2}]})",
       "payTable[1].payMult", "a pay multiplier cannot be negative, found -2"},
      {"wild outside slotIcons", "{" + icons + ", " + threeReels + R"(, "useWild": true, "wild_id": 3})", "wild_id",
       "outside slotIcons"},
      {"scatter outside slotIcons", "{" + icons + ", " + threeReels + R"(, "useScatter": true, "scatter_id": -1})",
       "scatter_id", "outside slotIcons"},
      {"jackpot symbol outside slotIcons", "{" + icons + ", " + threeReels + R"(, "jp_symbol_id": 5})", "jp_symbol_id",
       "outside slotIcons"},
      {"no tiles", "{" + icons + ", " + threeReels + R"(, "slotTilesCount": 0})", "slotTilesCount",
       "at least one tile"},
      {"wrong type in the player", "{" + icons + ", " + threeReels + R"(, "player": {"saveData": 1}})",
       "player.saveData", "expected true or false"},
      {"event handler not a text",
       "{" + icons + ", " + threeReels + R"(, "payTable": [{"line": [0, 0, 0], "LineEvent": [3]}]})",
       "payTable[0].LineEvent[0]", "expected a text"},
      {"icon of the wrong type", R"({"slotIcons": ["cherries", 4], "reels": [{"symbOrder": [0]}]})", "slotIcons[1]",
       "expected an object"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto result = ParseMachine(c.text, "machines/Test.json");
    // Ends the test at the first text that is wrongly accepted, because there would be no error to
    // read below.
    ASSERT_FALSE(result);
    // A reference into result, valid only until the end of this pass of the loop.
    const Error& error = result.Error();
    EXPECT_EQ(error.source, "machines/Test.json");
    EXPECT_EQ(error.key, c.keyPath);
    EXPECT_NE(error.what.find(c.problemPart), std::string::npos) << error.what;
    // rfind with start position 0 can match only at the beginning, so this checks that the message
    // opens with the file name, followed by a colon and a space.
    EXPECT_EQ(error.ToString().rfind("machines/Test.json: ", 0), 0u);
  }
}

TEST(MachineFile, UnknownKeysAreLoggedAndSkipped) {
  std::vector<std::string> warnings;
  // The callback writes into the local list through a reference, so it has to be removed before
  // the list goes out of scope. Messages of other types are passed over, as only warnings are
  // counted.
  const auto id = Debug::AddLogCallback([&warnings](const std::string& message, const std::string&, LogType type) {
    if (type == LogType::Warning) warnings.push_back(message);
  });
  const auto config =
      Parsed(R"({"slotIcons": ["cherries"], "usewild": true, "reels": [{"symbOrder": [0], "row": 2}]})");
  // Removed straight after parsing, so that later log messages do not reach the list.
  Debug::RemoveLogCallback(id);
  // Keys are matched with their case: "usewild" is not "useWild", so the field keeps its default
  // of false and the file still loads.
  EXPECT_FALSE(config.useWild);
  const auto logged = [&warnings](const std::string& text) {
    return std::count(warnings.begin(), warnings.end(), text);
  };
  // Together with the two exact texts below, this shows that each unknown key is reported once and
  // nothing else is warned about. The nested one carries its full path, reels[0].row.
  EXPECT_EQ(warnings.size(), 2u);
  EXPECT_EQ(logged("test.json: usewild: unknown key, ignored"), 1);
  EXPECT_EQ(logged("test.json: reels[0].row: unknown key, ignored"), 1);
}

TEST(MachineFile, AMissingFileIsAnError) {
  // A file that cannot be read comes back as an error in the result, in the same form as a parse
  // fault, with the path as it was passed in.
  const auto result = LoadMachineFile("machines/NoSuchMachine.json");
  ASSERT_FALSE(result);
  EXPECT_EQ(result.Error().source, "machines/NoSuchMachine.json");
  EXPECT_NE(result.Error().what.find("cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace Zelto
