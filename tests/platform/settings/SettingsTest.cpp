#include "platform/settings/Settings.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/fs/AtomicFile.h"
#include "platform/fs/ScratchDir.h"
#include "platform/log/LogCapture.h"
#include "platform/settings/SettingsStore.h"
#include "platform/time/WallClock.h"

using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

std::vector<std::string> FileNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class SettingsTest : public ::testing::Test {
protected:
  void SetUp() override {
    SetWallClock(std::make_shared<ManualWallClock>(DateTime{2026, 7, 4, 18, 30, 5}));
    Debug::SetStderrEnabled(false);
  }
  void TearDown() override {
    AtomicFile::SetBeforeRenameHook(nullptr);
    Settings::Close();
    SetWallClock(nullptr);
    Debug::SetStderrEnabled(true);
  }
  // What another session reading the file right now would find.
  static SettingValues OnDisk(const std::filesystem::path& file) {
    return DecodeSettings(ScratchDir::ReadFile(file)).ValueOr(SettingValues{{"<unreadable>", 0}});
  }

  ScratchDir dir_;
  std::filesystem::path file_ = dir_ / "settings.json";
};

TEST_F(SettingsTest, KeyHoldsOneTypeAndOtherTypesReadAsDefault) {
  Settings::Open(file_);
  Settings::SetInt("zt_soundon", 1);
  Settings::SetFloat("zt_volume", 0.5f);
  Settings::SetString("TimeOffset", "20260704183005");
  EXPECT_EQ(Settings::GetInt("zt_soundon"), 1);
  EXPECT_EQ(Settings::GetFloat("zt_volume"), 0.5f);
  EXPECT_EQ(Settings::GetString("TimeOffset"), "20260704183005");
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
  const float tricky[] = {0.1f, 1e-7f, std::numeric_limits<float>::max(), -0.0f,
                          std::numeric_limits<float>::denorm_min()};
  Settings::Open(file_);
  Settings::SetInt("min", INT_MIN);
  Settings::SetInt("max", INT_MAX);
  for (std::size_t i = 0; i < std::size(tricky); ++i) Settings::SetFloat("f" + std::to_string(i), tricky[i]);
  Settings::SetString("text", "line\n\"quoted\" \xe2\x82\xac \\ end");
  Settings::SetString("empty", "");
  Settings::Close();
  EXPECT_FALSE(Settings::IsOpen());

  Settings::Open(file_);
  EXPECT_EQ(Settings::GetInt("min"), INT_MIN);
  EXPECT_EQ(Settings::GetInt("max"), INT_MAX);
  for (std::size_t i = 0; i < std::size(tricky); ++i) {
    const float back = Settings::GetFloat("f" + std::to_string(i), 42.f);
    EXPECT_EQ(std::memcmp(&back, &tricky[i], sizeof back), 0) << i;  // bit for bit, sign of zero included
  }
  EXPECT_EQ(Settings::GetString("text"), "line\n\"quoted\" \xe2\x82\xac \\ end");
  EXPECT_TRUE(Settings::HasKey("empty"));
}

TEST_F(SettingsTest, EveryChangeIsOnDiskAtOnceAndOnlyRealChangesWrite) {
  int writes = 0;
  AtomicFile::SetBeforeRenameHook([&](const std::filesystem::path&) { return ++writes, true; });
  Settings::Open(file_);
  EXPECT_EQ(writes, 0);
  EXPECT_FALSE(std::filesystem::exists(file_));  // nothing stored yet, nothing written

  Settings::SetInt("zt_slot_autospins", 25);
  EXPECT_EQ(OnDisk(file_), (SettingValues{{"zt_slot_autospins", 25}}));
  Settings::SetFloat("zt_volume", 0.25f);
  EXPECT_EQ(OnDisk(file_), (SettingValues{{"zt_slot_autospins", 25}, {"zt_volume", 0.25f}}));
  Settings::DeleteKey("zt_slot_autospins");
  EXPECT_EQ(OnDisk(file_), (SettingValues{{"zt_volume", 0.25f}}));
  EXPECT_EQ(writes, 3);

  Settings::SetFloat("zt_volume", 0.25f);  // unchanged
  Settings::DeleteKey("never-set");
  Settings::Save();
  EXPECT_EQ(writes, 3);

  // A second session on the same file sees what the first one stored, without a Close.
  SettingsStore other;
  other.Open(file_);
  EXPECT_EQ(other.GetFloat("zt_volume", 0.f), 0.25f);
  EXPECT_FALSE(other.HasKey("zt_slot_autospins"));
}

TEST_F(SettingsTest, InterruptedWriteLeavesTheOldFileReadableAndIsRetried) {
  Settings::Open(file_);
  Settings::SetInt("zt_slot_minijackpot", 100);
  LogCapture capture;
  AtomicFile::SetBeforeRenameHook([](const std::filesystem::path&) { return false; });
  Settings::SetInt("zt_slot_minijackpot", 200);
  Settings::SetInt("zt_slot_maxijackpot", 300);

  EXPECT_EQ(capture.Count(LogType::Error), 1u);  // one line for the run of failures, not one per change
  EXPECT_EQ(Settings::GetInt("zt_slot_minijackpot"), 200);
  EXPECT_EQ(OnDisk(file_), (SettingValues{{"zt_slot_minijackpot", 100}}));
  EXPECT_THAT(FileNames(dir_.path()), ::testing::ElementsAre("settings.json"));

  AtomicFile::SetBeforeRenameHook(nullptr);
  Settings::Save();
  EXPECT_EQ(OnDisk(file_), (SettingValues{{"zt_slot_maxijackpot", 300}, {"zt_slot_minijackpot", 200}}));
}

TEST_F(SettingsTest, DamagedOrForeignFileIsSetAsideAndTheStoreStartsEmpty) {
  struct Case {
    const char* what;
    std::string contents;
  };
  const Case cases[] = {
      {"bad JSON", R"({"format": "slots-settings", "version": 1, "values": {)"},
      {"binary junk", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
      {"empty file", ""},
      {"foreign JSON", R"({"volume": 0.5})"},
      {"newer version", R"({"format": "slots-settings", "version": 2, "values": {}})"},
      {"values not an object", R"({"format": "slots-settings", "version": 1, "values": [1, 2]})"},
      {"entry not an object", R"({"format": "slots-settings", "version": 1, "values": {"a": 5}})"},
      {"wrong value type",
       R"({"format": "slots-settings", "version": 1, "values": {"a": {"type": "int", "value": "5"}}})"},
      {"fraction for int",
       R"({"format": "slots-settings", "version": 1, "values": {"a": {"type": "int", "value": 1.5}}})"},
      {"int out of range",
       R"({"format": "slots-settings", "version": 1, "values": {"a": {"type": "int", "value": 3000000000}}})"},
      {"float out of range",
       R"({"format": "slots-settings", "version": 1, "values": {"a": {"type": "float", "value": 1e300}}})"},
      {"unknown type",
       R"({"format": "slots-settings", "version": 1, "values": {"a": {"type": "bool", "value": true}}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    const auto file = dir / "settings.json";
    ScratchDir::WriteFile(file, c.contents);
    LogCapture capture;
    Settings::Open(file);

    ASSERT_EQ(capture.Size(), 1u);
    EXPECT_EQ(capture.Lines()[0].type, LogType::Warning);
    EXPECT_THAT(capture.Lines()[0].message, HasSubstr("damaged"));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(ScratchDir::ReadFile(dir / "settings.json.damaged-20260704183005"), c.contents);
    EXPECT_FALSE(Settings::HasKey("a"));

    Settings::SetInt("zt_soundon", 0);  // the store works normally from here on
    EXPECT_EQ(OnDisk(file), (SettingValues{{"zt_soundon", 0}}));
    Settings::Close();
  }
}

TEST_F(SettingsTest, SecondDamageInTheSameSecondGetsItsOwnName) {
  for (int i = 0; i < 2; ++i) {
    ScratchDir::WriteFile(file_, "junk " + std::to_string(i));
    Settings::Open(file_);
    Settings::Close();
  }
  EXPECT_THAT(FileNames(dir_.path()),
              ::testing::ElementsAre("settings.json.damaged-20260704183005", "settings.json.damaged-20260704183005-1"));
  EXPECT_EQ(ScratchDir::ReadFile(dir_ / "settings.json.damaged-20260704183005-1"), "junk 1");
}

TEST_F(SettingsTest, BeforeOpenItWorksInMemoryAndSaysSoOnce) {
  LogCapture capture;
  Settings::SetInt("zt_musicon", 1);
  Settings::SetInt("zt_musicon", 0);
  EXPECT_EQ(Settings::GetInt("zt_musicon", 5), 0);
  EXPECT_TRUE(Settings::HasKey("zt_musicon"));
  EXPECT_EQ(capture.Count(LogType::Warning), 1u);
  EXPECT_THAT(capture.Lines()[0].message, HasSubstr("memory only"));
  EXPECT_THAT(FileNames(dir_.path()), IsEmpty());

  SettingsStore earlier;
  earlier.Open(file_);
  earlier.SetInt("zt_musicon", 1);
  earlier.Close();
  Settings::Open(file_);  // the file, not the in-memory values, is what counts from here on
  EXPECT_EQ(Settings::GetInt("zt_musicon", 5), 1);
}

TEST_F(SettingsTest, ValuesAFileCannotHoldAreRefusedAndChangeNothing) {
  Settings::Open(file_);
  Settings::SetFloat("zt_volume", 0.75f);
  Settings::SetString("name", "ann");
  LogCapture capture;
  Settings::SetFloat("zt_volume", std::nanf(""));
  Settings::SetFloat("zt_volume", std::numeric_limits<float>::infinity());
  Settings::SetString("name", "bad \xff byte");
  Settings::SetInt("bad key \xc3", 1);
  EXPECT_EQ(capture.Count(LogType::Error), 4u);
  EXPECT_EQ(Settings::GetFloat("zt_volume"), 0.75f);
  EXPECT_EQ(Settings::GetString("name"), "ann");
  EXPECT_EQ(OnDisk(file_), (SettingValues{{"name", "ann"}, {"zt_volume", 0.75f}}));
}

TEST_F(SettingsTest, MissingDataFolderIsCreatedOnFirstWrite) {
  const auto nested = dir_ / "data/slots/settings.json";
  Settings::Open(nested);
  Settings::SetInt("last_reward", 2);
  EXPECT_EQ(OnDisk(nested), (SettingValues{{"last_reward", 2}}));
}

}  // namespace
