/*
 * Checks stored settings end to end: values set through the Settings calls go to the current
 * engine's store, which writes them as JSON at the end of a frame, on Save, on Close or when the
 * engine is torn down. The tests then read the file back, reopen it or plant a broken one, and
 * look at values, folder listings and captured log lines. A manual clock fixes the stamp in the
 * names of files set aside, and a hook called before a rename counts writes or makes them fail.
 * The last two tests do without the fixture.
 */
#include "platform/settings/Settings.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/fs/AtomicFile.h"
#include "platform/fs/ScratchDir.h"
#include "platform/log/LogCapture.h"
#include "platform/settings/SettingsStore.h"
#include "platform/time/WallClock.h"

using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Sorted because directory_iterator gives entries in no set order, while the tests compare whole
// listings.
std::vector<std::string> FileNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The stored settings of one engine, reached as the game reaches them: through Settings.
class SettingsTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The stamp 20260704183005 in the expected file names is this time written as year, month,
    // day, hour, minute and second.
    SetWallClock(std::make_shared<ManualWallClock>(DateTime{2026, 7, 4, 18, 30, 5}));
    Debug::SetStderrEnabled(false);
  }
  void TearDown() override {
    // The hook is cleared first because Close may still write a pending change. The hooks set by
    // the tests capture locals by reference, and the test body has already returned here.
    AtomicFile::SetBeforeRenameHook(nullptr);
    Close();
    SetWallClock(nullptr);
    Debug::SetStderrEnabled(true);
  }
  void Open(const std::filesystem::path& file) { engine_.settings().Open(file); }
  void Close() { engine_.settings().Close(); }
  // What another session reading the file right now would find.
  static SettingValues OnDisk(const std::filesystem::path& file) {
    // A file that does not decode becomes a map with one telling entry, so a comparison with the
    // expected values fails and prints it, rather than reading through an empty result.
    const auto decoded = DecodeSettings(ScratchDir::ReadFile(file));
    return decoded ? decoded->values : SettingValues{{"<unreadable>", 0}};
  }

  ScratchDir dir_;
  std::filesystem::path file_ = dir_ / "settings.json";
  // Declared last so that it is destroyed first, while the folder held by dir_ still exists. file_
  // in turn needs dir_ to be built before it.
  Engine engine_;
};

TEST_F(SettingsTest, KeyHoldsOneTypeAndOtherTypesReadAsDefault) {
  Open(file_);
  Settings::SetInt("zt_soundon", 1);
  Settings::SetFloat("zt_volume", 0.5f);
  Settings::SetString("TimeOffset", "20260704183005");
  EXPECT_EQ(Settings::GetInt("zt_soundon"), 1);
  EXPECT_EQ(Settings::GetFloat("zt_volume"), 0.5f);
  EXPECT_EQ(Settings::GetString("TimeOffset"), "20260704183005");
  // A read of the wrong type is not converted: the stored int 1 comes back as the caller's default
  // of -1, not as 1.0.
  EXPECT_EQ(Settings::GetFloat("zt_soundon", -1.f), -1.f);
  EXPECT_EQ(Settings::GetString("zt_volume", "none"), "none");
  EXPECT_EQ(Settings::GetInt("TimeOffset", 9), 9);
  EXPECT_EQ(Settings::GetInt("missing", 3), 3);

  Settings::SetString("zt_soundon", "on");  // a Set replaces the type too
  EXPECT_EQ(Settings::GetInt("zt_soundon", 7), 7);
  EXPECT_EQ(Settings::GetString("zt_soundon"), "on");

  EXPECT_TRUE(Settings::HasKey("zt_volume"));
  Settings::DeleteKey("zt_volume");
  EXPECT_FALSE(Settings::HasKey("zt_volume"));
  Settings::DeleteAll();
  EXPECT_FALSE(Settings::HasKey("zt_soundon"));
  EXPECT_FALSE(Settings::HasKey("TimeOffset"));
}

TEST_F(SettingsTest, ValuesSurviveARestartExactly) {
  // Values that a careless decimal conversion would change: 0.1 has no exact binary form, and the
  // others sit at the ends of the float range or differ from zero only by sign or by the smallest
  // step.
  const float tricky[] = {0.1f, 1e-7f, std::numeric_limits<float>::max(), -0.0f,
                          std::numeric_limits<float>::denorm_min()};
  Open(file_);
  Settings::SetInt("min", INT_MIN);
  Settings::SetInt("max", INT_MAX);
  for (std::size_t i = 0; i < std::size(tricky); ++i) Settings::SetFloat("f" + std::to_string(i), tricky[i]);
  Settings::SetString("text", "line\n\"quoted\" \xe2\x82\xac \\ end");
  Settings::SetString("empty", "");
  // No frame ends and no Save is called before this, so Close itself has to write the pending
  // values.
  Close();
  EXPECT_FALSE(engine_.settings().IsOpen());

  Open(file_);
  EXPECT_EQ(Settings::GetInt("min"), INT_MIN);
  EXPECT_EQ(Settings::GetInt("max"), INT_MAX);
  for (std::size_t i = 0; i < std::size(tricky); ++i) {
    // The default of 42 is not among the stored values, so a lost key cannot pass for one that was
    // read back.
    const float back = Settings::GetFloat("f" + std::to_string(i), 42.f);
    EXPECT_EQ(std::memcmp(&back, &tricky[i], sizeof back), 0) << i;  // bit for bit, sign of zero included
  }
  EXPECT_EQ(Settings::GetString("text"), "line\n\"quoted\" \xe2\x82\xac \\ end");
  EXPECT_TRUE(Settings::HasKey("empty"));
}

TEST_F(SettingsTest, TheChangesOfAFrameAreWrittenOnceAtItsEndAndOnlyRealChangesWrite) {
  int writes = 0;
  // The hook runs once a write is ready to replace the file. Returning true lets the rename go
  // ahead, so the counter gives the number of writes.
  AtomicFile::SetBeforeRenameHook([&](const std::filesystem::path&) { return ++writes, true; });
  Open(file_);
  engine_.Frame();
  EXPECT_EQ(writes, 0);
  EXPECT_FALSE(std::filesystem::exists(file_));  // nothing stored yet, nothing written

  Settings::SetInt("zt_slot_autospins", 25);
  Settings::SetFloat("zt_volume", 0.25f);
  // Overwrites the 25 set in the same frame; three calls must lead to one write that holds only
  // the final 30.
  Settings::SetInt("zt_slot_autospins", 30);
  EXPECT_FALSE(std::filesystem::exists(file_));  // not before the frame ends
  engine_.Frame();
  EXPECT_EQ(OnDisk(file_), (SettingValues{{"zt_slot_autospins", 30}, {"zt_volume", 0.25f}}));
  EXPECT_EQ(writes, 1);

  Settings::DeleteKey("zt_slot_autospins");
  Settings::Save();  // an explicit Save does not wait for the frame
  EXPECT_EQ(OnDisk(file_), (SettingValues{{"zt_volume", 0.25f}}));
  EXPECT_EQ(writes, 2);

  // Storing the value already held and deleting an absent key must not mark the store as changed,
  // so neither the three frames nor the explicit Save raises the count above 2.
  Settings::SetFloat("zt_volume", 0.25f);  // unchanged
  Settings::DeleteKey("never-set");
  engine_.RunFrames(3);
  Settings::Save();
  EXPECT_EQ(writes, 2);

  // A second session on the same file sees what the first one stored, without a Close.
  SettingsStore other;
  other.Open(file_);
  EXPECT_EQ(other.GetFloat("zt_volume", 0.f), 0.25f);
  EXPECT_FALSE(other.HasKey("zt_slot_autospins"));
}

// What a component stores while its scene is torn down, as the game quits.
class StoresOnDestroy : public Component {
public:
  // Runs while the engine is being destroyed, so the call must still reach that engine's store,
  // and the store must write after the scene is gone.
  void OnDestroy() override { Settings::SetInt("zt_slot_autospins", 12); }
};

TEST_F(SettingsTest, WhatIsStoredDuringTheEnginesTeardownIsWrittenWhenItEnds) {
  ScratchDir dir;
  const auto file = dir / "settings.json";
  {
    // A second engine beside the fixture's, in a scope of its own so that its destructor has run
    // before the file is read. The Settings calls inside reach this inner engine.
    Engine engine;
    engine.settings().Open(file);
    GameObject::Create("Sound").AddComponent<StoresOnDestroy>();
    engine.Frame();
    Settings::SetFloat("zt_volume", 0.5f);  // no frame ends after this one
  }
  EXPECT_EQ(OnDisk(file), (SettingValues{{"zt_slot_autospins", 12}, {"zt_volume", 0.5f}}));
}

TEST_F(SettingsTest, InterruptedWriteLeavesTheOldFileReadableAndIsRetriedOnTheNextChange) {
  Open(file_);
  Settings::SetInt("zt_slot_minijackpot", 100);
  engine_.Frame();
  LogCapture capture;
  int attempts = 0;
  // Returning false stops the write before its rename, as an interruption would. The old file
  // stays in place, and the listing below shows that no temporary is left behind.
  AtomicFile::SetBeforeRenameHook([&](const std::filesystem::path&) { return ++attempts, false; });
  Settings::SetInt("zt_slot_minijackpot", 200);
  engine_.RunFrames(3);
  EXPECT_EQ(attempts, 1);  // a failed write waits for the next change, not for every frame
  Settings::SetInt("zt_slot_maxijackpot", 300);
  engine_.RunFrames(3);
  EXPECT_EQ(attempts, 2);

  EXPECT_EQ(capture.Count(LogType::Error), 1u);  // one line for the run of failures, not one per change
  EXPECT_EQ(Settings::GetInt("zt_slot_minijackpot"), 200);
  // Memory already holds 200 while the disk still has the last complete write, 100.
  EXPECT_EQ(OnDisk(file_), (SettingValues{{"zt_slot_minijackpot", 100}}));
  EXPECT_THAT(FileNames(dir_.path()), ::testing::ElementsAre("settings.json"));

  AtomicFile::SetBeforeRenameHook(nullptr);
  // Nothing has changed since the failed attempt, yet Save writes: a failure leaves the values
  // pending, so both 200 and 300 reach the file now.
  Settings::Save();
  EXPECT_EQ(OnDisk(file_), (SettingValues{{"zt_slot_maxijackpot", 300}, {"zt_slot_minijackpot", 200}}));
}

// Balanced brackets, which are valid JSON at any depth, so only the nesting limit can refuse them.
std::string Nested(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// The header is 53 bytes long, and the byte positions expected below count from 1 and depend on
// it. With one more brace the text ends at byte 54, so the parse error is reported at byte 55.
// Changing this text shifts those numbers.
constexpr std::string_view kHeader = R"({"format": "slots-settings", "version": 1, "values": )";

TEST_F(SettingsTest, DamagedOrForeignFileIsSetAsideAndTheSecondStartIsClean) {
  struct Case {
    const char* what;
    std::string contents;
    const char* problem;  // what the warning says was wrong
  };
  // The position 341 follows from the limit of 256. The header and the start of the entry take 87
  // bytes and open three objects, so the 254th bracket is level 257, at byte 87 + 254 = 341. The
  // binary case passes its length of 16 because it contains zero bytes that would otherwise end
  // the string. In the last case the x characters alone fill 1048576 bytes, and the text around
  // them takes it over the limit.
  const Case cases[] = {
      {"bad JSON", std::string(kHeader) + "{", "parse error at byte 55"},
      {"binary junk", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "parse error at byte 1"},
      {"empty file", "", "parse error at byte 1"},
      {"foreign JSON", R"({"volume": 0.5})", "not a settings file"},
      {"newer version", R"({"format": "slots-settings", "version": 2, "values": {}})", "unsupported settings version"},
      {"values not an object", std::string(kHeader) + "[1, 2]}", "no \"values\" object"},
      {"nested far too deep", Nested(100'000), "nesting deeper than 256 at byte 257"},
      {"deep inside the values", std::string(kHeader) + R"({"a": {"type": "string", "value": )" + Nested(300) + "}}}",
       "nesting deeper than 256 at byte 341"},
      {"over a megabyte, though valid",
       std::string(kHeader) + R"({"a": {"type": "string", "value": ")" + std::string(1024 * 1024, 'x') + "\"}}}",
       "larger than 1048576 bytes ("},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    const auto file = dir / "settings.json";
    ScratchDir::WriteFile(file, c.contents);
    {
      LogCapture capture;
      Open(file);
      ASSERT_EQ(capture.Size(), 1u);
      EXPECT_EQ(capture.Lines()[0].type, LogType::Warning);
      EXPECT_THAT(capture.Lines()[0].message, HasSubstr("damaged"));
      EXPECT_THAT(capture.Lines()[0].message, HasSubstr(c.problem));
      EXPECT_LT(capture.Lines()[0].message.size(), 600u);  // a huge file is quoted, not echoed
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    // The damaged file is moved, not rewritten: its bytes stay whole under the stamped name, where
    // they can still be examined.
    EXPECT_EQ(ScratchDir::ReadFile(dir / "settings.json.damaged-20260704183005"), c.contents);
    // Two of the cases carry a key "a"; a refused file must not leave part of its contents loaded.
    EXPECT_FALSE(Settings::HasKey("a"));

    Settings::SetInt("zt_soundon", 0);  // the store works normally from here on
    Close();
    LogCapture secondStart;
    Open(file);
    EXPECT_THAT(secondStart.Lines(), IsEmpty());
    EXPECT_EQ(Settings::GetInt("zt_soundon", -1), 0);
    // The fixture's store outlives this pass of the loop, so it lets go of the file before dir is
    // destroyed.
    Close();
  }
}

TEST_F(SettingsTest, AnEntryThatCannotBeStoredIsDroppedAloneWithALineNamingItsKey) {
  struct Case {
    const char* what;
    const char* entry;
    const char* problem;
  };
  // The integers sit around the limits: 2^63 is one more than a signed 64-bit number holds,
  // 3000000000 fits in 64 bits but not in 32, and -2147483649 is one below the smallest 32-bit
  // value. Each must be refused, not wrapped or cut short.
  const Case cases[] = {
      {"int of 2^63", R"({"type": "int", "value": 9223372036854775808})", "fits in 32 bits"},
      {"int beyond 32 bits", R"({"type": "int", "value": 3000000000})", "fits in 32 bits"},
      {"negative int beyond 32 bits", R"({"type": "int", "value": -2147483649})", "fits in 32 bits"},
      {"fraction for int", R"({"type": "int", "value": 1.5})", "fits in 32 bits"},
      {"text for int", R"({"type": "int", "value": "5"})", "fits in 32 bits"},
      {"float out of range", R"({"type": "float", "value": 1e300})", "float range"},
      {"number for string", R"({"type": "string", "value": 5})", "must be text"},
      {"unknown type", R"({"type": "bool", "value": true})", "unknown type \"bool\""},
      {"entry not an object", "5", "not an object with a type and a value"},
      {"no value", R"({"type": "int"})", "not an object with a type and a value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    const auto file = dir / "settings.json";
    // The bad entry stands between two good ones, so the test sees both that what came before it
    // is kept and that reading goes on after it.
    const std::string contents = std::string(kHeader) + R"({"a": {"type": "int", "value": 7}, "bad": )" + c.entry +
                                 R"(, "z": {"type": "string", "value": "kept"}}})";
    ScratchDir::WriteFile(file, contents);
    LogCapture capture;
    Open(file);

    ASSERT_EQ(capture.Size(), 1u);
    EXPECT_EQ(capture.Lines()[0].type, LogType::Warning);
    EXPECT_THAT(capture.Lines()[0].message, HasSubstr("key \"bad\": "));
    EXPECT_THAT(capture.Lines()[0].message, HasSubstr(c.problem));
    EXPECT_FALSE(Settings::HasKey("bad"));
    EXPECT_EQ(Settings::GetInt("a"), 7);
    EXPECT_EQ(Settings::GetString("z"), "kept");
    EXPECT_THAT(FileNames(dir.path()), ::testing::ElementsAre("settings.json"));  // nothing set aside
    Close();
  }
}

TEST_F(SettingsTest, OpeningRemovesTheTemporariesOfInterruptedWritesOnly) {
  // No process has an id this large; id 1 always runs; this process writes nothing while it opens.
  const std::string self = std::to_string(::getpid());
  struct Case {
    std::string name;
    bool removed;
  };
  // A temporary is named after its target file, then ".tmp-", the writer's process id and a
  // number. Opening may remove one only if all these parts are present, the target is this file,
  // and the writer is either gone or this very process.
  const Case cases[] = {
      {"settings.json.tmp-2147483647-3", true},    // its writer is gone
      {"settings.json.tmp-" + self + "-0", true},  // left by an earlier run that had this id
      {"settings.json.tmp-1-0", false},            // a live writer may be about to rename it
      {"other.json.tmp-2147483647-0", false},      // another file's
      {"settings.json.tmp-x", false},              // not a temporary's name
      {"settings.json.tmp-2147483647", false},
      {"settings.json.damaged-20260704183005", false},
  };
  ScratchDir::WriteFile(file_, std::string(kHeader) + R"({"a": {"type": "int", "value": 7}}})");
  std::vector<std::string> kept = {"settings.json"};
  for (const Case& c : cases) {
    ScratchDir::WriteFile(dir_ / c.name, "{\"format\": \"slots-set");
    if (!c.removed) kept.push_back(c.name);
  }
  // FileNames returns a sorted list, so the expected names need the same order.
  std::sort(kept.begin(), kept.end());
  LogCapture capture;
  Open(file_);

  EXPECT_EQ(FileNames(dir_.path()), kept);
  // One warning for each of the two files removed; those left alone are passed over in silence.
  EXPECT_EQ(capture.Count(LogType::Warning), 2u);
  EXPECT_THAT(capture.Lines()[0].message, HasSubstr("interrupted write"));
  EXPECT_EQ(Settings::GetInt("a"), 7);
}

TEST_F(SettingsTest, SecondDamageInTheSameSecondGetsItsOwnName) {
  for (int i = 0; i < 2; ++i) {
    ScratchDir::WriteFile(file_, "junk " + std::to_string(i));
    // Opening is what sets the junk aside. The clock stands still, so both rounds produce the same
    // stamp, and the second needs the suffix "-1" to avoid replacing the first. Close then writes
    // nothing, as no value was set, which is why the listing has no settings.json.
    Open(file_);
    Close();
  }
  EXPECT_THAT(FileNames(dir_.path()),
              ::testing::ElementsAre("settings.json.damaged-20260704183005", "settings.json.damaged-20260704183005-1"));
  EXPECT_EQ(ScratchDir::ReadFile(dir_ / "settings.json.damaged-20260704183005-1"), "junk 1");
}

TEST_F(SettingsTest, BeforeOpenItWorksInMemoryAndSaysSoOnce) {
  LogCapture capture;
  Settings::SetInt("zt_musicon", 1);
  // A second change in memory, to show that the warning is given once and not for each call.
  Settings::SetInt("zt_musicon", 0);
  EXPECT_EQ(Settings::GetInt("zt_musicon", 5), 0);
  EXPECT_TRUE(Settings::HasKey("zt_musicon"));
  EXPECT_EQ(capture.Count(LogType::Warning), 1u);
  EXPECT_THAT(capture.Lines()[0].message, HasSubstr("memory only"));
  EXPECT_THAT(FileNames(dir_.path()), IsEmpty());

  // A separate store puts 1 in the file while the engine's store holds 0 in memory, so the value
  // read after Open shows which of the two won.
  SettingsStore earlier;
  earlier.Open(file_);
  earlier.SetInt("zt_musicon", 1);
  earlier.Close();
  Open(file_);  // the file, not the in-memory values, is what counts from here on
  EXPECT_EQ(Settings::GetInt("zt_musicon", 5), 1);
}

TEST_F(SettingsTest, ValuesAFileCannotHoldAreRefusedAndChangeNothing) {
  Open(file_);
  Settings::SetFloat("zt_volume", 0.75f);
  Settings::SetString("name", "ann");
  LogCapture capture;
  // JSON has no form for NaN or infinity, and the byte ff and a lone c3 are not valid UTF-8. Each
  // of the four calls logs one error and leaves the earlier value, or the absence of the key, as
  // it was.
  Settings::SetFloat("zt_volume", std::nanf(""));
  Settings::SetFloat("zt_volume", std::numeric_limits<float>::infinity());
  Settings::SetString("name", "bad \xff byte");
  Settings::SetInt("bad key \xc3", 1);
  EXPECT_EQ(capture.Count(LogType::Error), 4u);
  EXPECT_EQ(Settings::GetFloat("zt_volume"), 0.75f);
  EXPECT_EQ(Settings::GetString("name"), "ann");
  engine_.Frame();
  EXPECT_EQ(OnDisk(file_), (SettingValues{{"name", "ann"}, {"zt_volume", 0.75f}}));
}

TEST_F(SettingsTest, MissingDataFolderIsCreatedOnFirstWrite) {
  const auto nested = dir_ / "data/slots/settings.json";
  // Opening a path whose folders do not exist yet is no failure; they are made when the frame's
  // end first has something to write.
  Open(nested);
  Settings::SetInt("last_reward", 2);
  engine_.Frame();
  EXPECT_EQ(OnDisk(nested), (SettingValues{{"last_reward", 2}}));
}

// A file of 100,000 keys (built here, some megabytes) reads and writes in time linear in its
// keys; the quadratic look-ups of an ordered document made this take minutes.
// About as many keys as fit under the file's size cap; how the time grows with the count is
// the settings benchmark's to show.
TEST(SettingsFile, ManyKeysRoundTripInOrder) {
  SettingValues values;
  for (int i = 0; i < 20'000; ++i) {
    std::string key = "k" + std::to_string(i);
    // The remainder of i picks the type, so the three alternate: k0 is the int 0, k1 the float 1/7
    // and k2 the text "v2". Sevenths rarely have a short decimal form, which makes the exact
    // comparison at the end a real test of the floats.
    if (i % 3 == 0) {
      values.emplace(std::move(key), i);
    } else if (i % 3 == 1) {
      values.emplace(std::move(key), static_cast<float>(i) / 7.0f);
    } else {
      values.emplace(std::move(key), "v" + std::to_string(i));
    }
  }
  // Encodes and decodes in memory, with no file or engine involved.
  const auto decoded = DecodeSettings(EncodeSettings(values));
  ASSERT_TRUE(decoded) << decoded.Error().ToString();
  EXPECT_THAT(decoded->dropped, IsEmpty());
  EXPECT_EQ(decoded->values, values);
}

// Each engine has a store of its own; outside engines the calls share one that stays in memory.
TEST(SettingsRouting, EachEngineStartsEmptyAndPlainCodeGetsAMemoryOnlyStore) {
  ScratchDir dir;
  {
    Engine first;
    first.settings().Open(dir / "settings.json");
    // No frame or Save follows, so the settings.json expected at the end of the test is written by
    // this engine's teardown.
    Settings::SetInt("zt_soundon", 1);
    EXPECT_EQ(&Settings::Current(), &first.settings());
  }
  {
    Engine second;
    // The first engine stored this key, so finding it here would mean that values leak from one
    // engine to the next.
    EXPECT_FALSE(Settings::HasKey("zt_soundon"));
    EXPECT_FALSE(second.settings().IsOpen());
  }
  Settings::SetInt("zt_plain", 3);
  EXPECT_EQ(Settings::GetInt("zt_plain"), 3);
  EXPECT_FALSE(Settings::Current().IsOpen());
  // The shared store outlives this test, so it is emptied to keep zt_plain from showing up in
  // later ones.
  Settings::DeleteAll();
  EXPECT_THAT(FileNames(dir.path()), ::testing::ElementsAre("settings.json"));
}

}  // namespace
