/*
 * Tests the step that turns JSON table sources into the binary files the game loads. Single
 * sources go through Compile and either load back into a table or must fail with a given message.
 * BuildTables is then run on a whole folder, where one bad or absent source has to stop all
 * output. Apart from the test of GenerateSecretText itself, a fixed generator supplies the
 * secrets, so results can be compared exactly.
 */
#include "TableTestSupport.h"

#include "tables/source/TableSource.h"

#include <filesystem>
#include <fstream>

namespace {

// Stands in for the random generator: a request for 12 characters gives twelve times Z.
SecretGenerator FixedSecrets() {
  return [](std::size_t length) { return std::optional<std::string>(std::string(length, 'Z')); };
}

// Compiles one source under the file name that the messages quote, such as Common.json for the
// table Common.
Result<std::vector<std::uint8_t>> Compile(std::string_view table, std::string_view json) {
  return CompileTableSource(table, json, std::string(table) + ".json", FixedSecrets());
}

// The eight numbers all differ, so a value stored in the wrong field or record shows up.
const char* const kGoodChip = R"({"records": [
  {"key": "Korean", "fields": {"m_ID": "Korean", "m_Chip0": 1, "m_Chip1": 2, "m_Chip2": 3, "m_Chip3": 4}},
  {"key": "Other", "fields": {"m_ID": "Other", "m_Chip0": 5, "m_Chip1": 6, "m_Chip2": 7, "m_Chip3": 8}}]})";

class TableSourceTest : public EmptyTablesTest {};

TEST_F(TableSourceTest, CompiledSourceLoadsBackInOrder) {
  const auto compiled = Compile("Chip", kGoodChip);
  ASSERT_TRUE(compiled) << compiled.Error().ToString();
  ASSERT_TRUE(ChipTable::LoadFromBytes(*compiled));
  EXPECT_EQ(ChipTable::GetByIndex(1)->m_Chip3, 8);
  EXPECT_EQ(ChipTable::GetByKey("Korean")->m_Chip2, 3);
}

// The source holds only the wanted length of the password, as {"generate": 12}. The text is
// created during compilation and is already in the bytes that the table loads.
TEST_F(TableSourceTest, MaskedFieldIsFilledByTheGeneratorAtBuildTime) {
  const char* json = R"({"records": [{"key": 1, "fields": {"m_ID": 1, "m_firstname": "", "m_lastname": "",
    "m_nickname": "", "m_emailaddress": "a@example.com", "m_password": {"generate": 12}, "m_googleid": "",
    "m_facebookid": "", "m_country": "", "m_gender": 0, "m_age": 0, "m_phonenumber": "", "m_animaltype": 3,
    "m_kavucoin": 0, "m_gamepoint": 0, "m_homeaddress": "", "m_recommender": "", "m_vip": 0, "m_questid": 0}}]})";
  const auto compiled = Compile("AddUser", json);
  ASSERT_TRUE(compiled) << compiled.Error().ToString();
  ASSERT_TRUE(AddUserTable::LoadFromBytes(*compiled));
  EXPECT_EQ(AddUserTable::GetByKey(1)->m_password, std::string(12, 'Z'));
  EXPECT_EQ(AddUserTable::GetByKey(1)->m_animaltype, 3);
}

// Two results are compared because the length and alphabet checks alone would also accept a
// constant text. With 62 possible characters in 32 places, a chance match is practically
// impossible.
TEST(SecretTextTest, GeneratesLettersAndDigitsOfTheRequestedLength) {
  const auto first = GenerateSecretText(32);
  const auto second = GenerateSecretText(32);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->size(), 32u);
  EXPECT_EQ(first->find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
            std::string::npos);
  EXPECT_NE(*first, *second);
}

// One refused source. The message needs to be only a part of the full error text, so a case can
// check the file name, the record or just the reason.
struct BadSource {
  const char* name;
  const char* table;
  std::string json;
  const char* message;
  friend void PrintTo(const BadSource& c, std::ostream* os) { *os << c.name; }
};

class BadSourceTest : public testing::TestWithParam<BadSource> {};

TEST_P(BadSourceTest, IsRefusedWithAMessageNamingFileAndRecord) {
  const auto& bad = GetParam();
  const auto compiled = Compile(bad.table, bad.json);
  ASSERT_FALSE(compiled);
  EXPECT_NE(compiled.Error().ToString().find(bad.message), std::string::npos) << compiled.Error().ToString();
}

// Each source should fail for the one reason its name gives, and some cases also fix the order of
// the checks. KeyOfWrongType has no fields either, yet the key is what gets reported. IntTooLarge
// uses 2147483648, one more than a signed 32-bit integer can hold. NestedTooDeep has 100,000 open
// brackets and must be refused at the 257th, before the nesting can use up the stack.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSourceTest,
    testing::Values(
        BadSource{"NotJson", "Common", "{", "Common.json: not valid JSON"},
        BadSource{"NestedTooDeep", "Common", std::string(100'000, '[') + std::string(100'000, ']'),
                  "Common.json: not valid JSON: nesting deeper than 256 at byte 257"},
        BadSource{"UnknownTable", "Cards", R"({"records": []})", "Cards.json: no table has this name"},
        BadSource{"NoRecords", "Common", R"({"rows": []})", "unknown or malformed top-level entry \"rows\""},
        BadSource{"MissingKey", "Common", R"({"records": [{"fields": {"m_ID": "a", "m_Value": 1}}]})",
                  "Common.json: record 0: missing \"key\""},
        BadSource{"KeyOfWrongType", "Common", R"({"records": [{"key": 5, "fields": {}}]})",
                  "record 0: key: expected a text, found number"},
        BadSource{"UnknownField", "Common",
                  R"({"records": [{"key": "a", "fields": {"m_ID": "a", "m_Value": 1, "m_Extra": 2}}]})",
                  "record 0 (key a): unknown field \"m_Extra\" for table Common"},
        BadSource{"MissingField", "Common", R"({"records": [{"key": "a", "fields": {"m_ID": "a"}}]})",
                  "record 0 (key a): missing field m_Value"},
        BadSource{"WrongFieldType", "Common", R"({"records": [{"key": "a", "fields": {"m_ID": "a", "m_Value": "1"}}]})",
                  "field m_Value: expected an integer, found string"},
        BadSource{"IntTooLarge", "Common",
                  R"({"records": [{"key": "a", "fields": {"m_ID": "a", "m_Value": 2147483648}}]})",
                  "does not fit in 32 bits"},
        BadSource{"FloatGivenForInt", "Common",
                  R"({"records": [{"key": "a", "fields": {"m_ID": "a", "m_Value": 1.5}}]})",
                  "expected an integer, found number"},
        BadSource{"DuplicateKey", "Common",
                  R"({"records": [{"key": "a", "fields": {"m_ID": "a", "m_Value": 1}},
                                  {"key": "a", "fields": {"m_ID": "b", "m_Value": 2}}]})",
                  "Common.json: record 1: duplicate key a"},
        BadSource{"ReadablePassword", "AddUser",
                  R"({"records": [{"key": 1, "fields": {"m_ID": 1, "m_firstname": "", "m_lastname": "",
                    "m_nickname": "", "m_emailaddress": "", "m_password": "letmein", "m_googleid": "",
                    "m_facebookid": "", "m_country": "", "m_gender": 0, "m_age": 0, "m_phonenumber": "",
                    "m_animaltype": 0, "m_kavucoin": 0, "m_gamepoint": 0, "m_homeaddress": "",
                    "m_recommender": "", "m_vip": 0, "m_questid": 0}}]})",
                  "field m_password: a masked field holds no readable text"}),
    CaseName{});

// Gives each test its own copy of the real sources, so a test can add or delete files without
// touching the assets.
class BuildTablesTest : public testing::Test {
protected:
  void SetUp() override {
    // The running test's name is part of the path, which keeps the tests of this fixture out of
    // each other's folders.
    m_Dir = std::filesystem::path(testing::TempDir()) /
            ("build_tables_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // An earlier run that was interrupted may have left files here. An old "out" folder would make
    // the checks for no output fail.
    std::filesystem::remove_all(m_Dir);
    // Only "src" is created. The "out" folder has to come from BuildTables, because its absence is
    // how the tests see that nothing was written.
    std::filesystem::create_directories(m_Dir / "src");
    for (const auto& entry : std::filesystem::directory_iterator(SLOTS_ASSETS_DIR "/tables/src")) {
      std::filesystem::copy_file(entry.path(), m_Dir / "src" / entry.path().filename());
    }
  }
  void TearDown() override { std::filesystem::remove_all(m_Dir); }

  Result<void> Build() { return BuildTables(m_Dir / "src", m_Dir / "out", FixedSecrets()); }

  std::filesystem::path m_Dir;
};

TEST_F(BuildTablesTest, WritesAllFourteenTables) {
  const auto built = Build();
  ASSERT_TRUE(built) << built.Error().ToString();
  // Output files carry the bare table name without an extension, the form in which InitTable asks
  // for them.
  for (const auto name : TableNames()) {
    EXPECT_TRUE(std::filesystem::is_regular_file(m_Dir / "out" / std::string(name))) << name;
  }
}

TEST_F(BuildTablesTest, RefusesAnUnknownSourceFileAndWritesNothing) {
  // The other sources in the folder are still good. The missing "out" folder afterwards shows that
  // they were not written either, so a refused build leaves no partial set of tables.
  std::ofstream(m_Dir / "src" / "Cards.json") << R"({"records": []})";
  const auto built = Build();
  ASSERT_FALSE(built);
  EXPECT_EQ(built.Error().ToString(), "Table Cards: Cards.json: no table has this name");
  EXPECT_FALSE(std::filesystem::exists(m_Dir / "out"));
}

// Every known table needs its source: a deleted file is an error, not an empty table.
TEST_F(BuildTablesTest, RefusesAMissingSource) {
  std::filesystem::remove(m_Dir / "src" / "TempRoom.json");
  const auto built = Build();
  ASSERT_FALSE(built);
  EXPECT_NE(built.Error().ToString().find("cannot read the source"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(m_Dir / "out"));
}

}  // namespace
