/*
 * Checks how DataTable loads its binary form: a four-byte little-endian record count, then the key
 * and the fields of each record. The tests give LoadFromBytes bytes from EncodeEntries or bytes
 * written by hand, then look at the returned Result, the lines ErrorLog caught and what the
 * lookups find. Tables are class-level state shared by the whole process, so the fixture empties
 * them around each test. The last test goes through InitTable instead, with a temporary resource
 * root.
 */
#include "TableTestSupport.h"

#include "platform/resources/Resources.h"

#include <filesystem>
#include <fstream>

namespace {

using Bytes = std::vector<std::uint8_t>;

class DataTableTest : public EmptyTablesTest {};

// A count of zero is a valid file, so the load succeeds. The single log line comes from the index
// lookup, which needs at least one record for index 0.
TEST_F(DataTableTest, FourZeroBytesGiveAnEmptyTableAndIndexZeroIsAnError) {
  ErrorLog log;
  EXPECT_TRUE(ChipTable::LoadFromBytes(Bytes{0, 0, 0, 0}));
  EXPECT_TRUE(ChipTable::GetAll().Empty());
  EXPECT_TRUE(ChipTable::GetAllList().empty());
  EXPECT_EQ(ChipTable::GetByIndex(0), nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("ChipTable.GetByIndex: index 0 is out of range"), std::string::npos);
}

// FF FF FF FF is -1 as a signed 32-bit count. The load succeeds with no records and ignores the
// two bytes after it, which would otherwise start a record that has no fields.
TEST_F(DataTableTest, NegativeCountReadsNoRecords) {
  EXPECT_TRUE(CommonTable::LoadFromBytes(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x02}));
  EXPECT_TRUE(CommonTable::GetAll().Empty());
}

TEST_F(DataTableTest, IndexFollowsFileOrderWhateverTheKeysAndOutOfRangeIsAnError) {
  // The keys are not in alphabetical order, so a table that sorted them would give other indexes.
  Bytes bytes = EncodeEntries<ChipInfo>(
      {{"zeta", MakeChip("zeta", 1)}, {"alpha", MakeChip("alpha", 2)}, {"mid", MakeChip("mid", 3)}});
  bytes.push_back(0xEE);  // trailing bytes after the last record are ignored
  ASSERT_TRUE(ChipTable::LoadFromBytes(bytes));

  ASSERT_NE(ChipTable::GetByIndex(1), nullptr);
  EXPECT_EQ(ChipTable::GetByIndex(1)->m_ID, "alpha");
  std::vector<std::string> order;
  for (const auto& entry : ChipTable::GetAll()) order.push_back(entry.key);
  EXPECT_EQ(order, (std::vector<std::string>{"zeta", "alpha", "mid"}));
  const auto list = ChipTable::GetAllList();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[2], ChipTable::GetByKey("mid"));

  // The log starts here so that it counts just the two bad lookups: 3 is one past the last index,
  // and -1 lies before the first.
  ErrorLog log;
  EXPECT_EQ(ChipTable::GetByIndex(3), nullptr);
  EXPECT_EQ(ChipTable::GetByIndex(-1), nullptr);
  EXPECT_EQ(log.Lines().size(), 2u);
}

// The key written ahead of the record decides where it is found. Key 5 and m_ID 7 differ here, so
// a lookup by 7 finds nothing although the record holds that id.
TEST_F(DataTableTest, RecordIsStoredUnderItsKeyNotItsId) {
  AddUserInfo user;
  user.SetID(7);
  ASSERT_TRUE(AddUserTable::LoadFromBytes(EncodeEntries<AddUserInfo>({{5, user}})));
  ASSERT_NE(AddUserTable::GetByKey(5), nullptr);
  EXPECT_EQ(AddUserTable::GetByKey(5)->m_ID, 7);
  EXPECT_EQ(AddUserTable::GetByKey(7), nullptr);
}

TEST_F(DataTableTest, StringKeysAreCaseSensitive) {
  LocalizingInfo menu;
  menu.SetEnglish("Menu");
  ASSERT_TRUE(LocalizingTable::LoadFromBytes(EncodeEntries<LocalizingInfo>({{"Menu", menu}})));
  EXPECT_NE(LocalizingTable::GetByKey("Menu"), nullptr);
  EXPECT_EQ(LocalizingTable::GetByKey("menu"), nullptr);
  EXPECT_EQ(LocalizingTable::GetByKey("MENU"), nullptr);
}

TEST_F(DataTableTest, KoreanJapaneseAndChineseTextsRoundTrip) {
  LocalizingInfo menu;
  menu.SetKorea("메뉴");
  menu.SetEnglish("Menu");
  menu.SetJapan("メニュー");
  menu.SetChina("菜单");
  const Bytes bytes = EncodeEntries<LocalizingInfo>({{"메뉴", menu}});
  // The prefix counts UTF-8 bytes: 메뉴 is 2 characters but 6 bytes.
  EXPECT_EQ(bytes[4], 6);
  ASSERT_TRUE(LocalizingTable::LoadFromBytes(bytes));
  ASSERT_NE(LocalizingTable::GetByKey("메뉴"), nullptr);
  EXPECT_EQ(*LocalizingTable::GetByKey("메뉴"), menu);
}

// The prefix 2 counts raw bytes, before decoding. The broken byte FF then becomes the three bytes
// EF BF BD, so the stored key is four bytes long and is found by its decoded form.
TEST_F(DataTableTest, InvalidUtf8BecomesReplacementCharacterWithoutError) {
  const Bytes bytes{1, 0, 0, 0, 0x02, 'k', 0xFF, 0x01, 0x80, 7, 0, 0, 0};  // key "k\xFF", m_ID "\x80", m_Value 7
  ASSERT_TRUE(CommonTable::LoadFromBytes(bytes));
  ASSERT_NE(CommonTable::GetByKey("k\xEF\xBF\xBD"), nullptr);
  EXPECT_EQ(CommonTable::GetByKey("k\xEF\xBF\xBD")->m_ID, "\xEF\xBF\xBD");
}

TEST_F(DataTableTest, TruncatedFileKeepsTheRecordsBeforeTheFault) {
  Bytes bytes = EncodeEntries<ChipInfo>({{"a", MakeChip("a", 1)}, {"b", MakeChip("b", 2)}});
  bytes.resize(bytes.size() - 3);  // the second record loses part of m_Chip3
  ErrorLog log;
  const Result<void> result = ChipTable::LoadFromBytes(bytes);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.Error().source, "Table Chip");
  // A record takes 20 bytes: two for the key, two for m_ID and four for each of the four integers.
  // The whole file is 4 + 40 = 44 bytes and the cut leaves 41, while m_Chip3 of record 1 starts at
  // 40. The offset is that start, not the end of the data.
  EXPECT_EQ(result.Error().offset, bytes.size() - 1);
  EXPECT_NE(result.Error().what.find("end of data"), std::string::npos);
  EXPECT_NE(result.Error().what.find("m_Chip3 of record 1"), std::string::npos);
  EXPECT_EQ(ChipTable::GetAll().Size(), 1u);
  EXPECT_NE(ChipTable::GetByKey("a"), nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0], result.Error().ToString());
}

// Offset 4 is the start of the prefix, just after the count. A 32-bit length fits in five 7-bit
// groups, and here the fifth byte still announces another.
TEST_F(DataTableTest, SixBytePrefixIsAFormatErrorAtItsOffset) {
  const Bytes bytes{1, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01};
  const Result<void> result = CommonTable::LoadFromBytes(bytes);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.Error().offset, 4u);
  EXPECT_NE(result.Error().what.find("malformed string length prefix"), std::string::npos);
  EXPECT_TRUE(CommonTable::GetAll().Empty());
}

TEST_F(DataTableTest, DuplicateKeyNamesTableAndOffsetAndKeepsTheFirst) {
  const Bytes one = EncodeEntries<ChipInfo>({{"Korean", MakeChip("Korean", 1)}});
  // Drops the count, so that the same record can be placed twice behind a count of 2.
  const Bytes record(one.begin() + 4, one.end());
  Bytes bytes{2, 0, 0, 0};
  bytes.insert(bytes.end(), record.begin(), record.end());
  bytes.insert(bytes.end(), record.begin(), record.end());

  const Result<void> result = ChipTable::LoadFromBytes(bytes);
  ASSERT_FALSE(result);
  // The fault is placed at the key of the second copy. A record is 7 bytes of key, 7 of m_ID and
  // 16 of integers, so that is byte 4 + 30 = 34.
  EXPECT_EQ(result.Error().ToString(),
            "Table Chip, byte " + std::to_string(4 + record.size()) + ": duplicate key Korean (record 1)");
  EXPECT_EQ(ChipTable::GetAll().Size(), 1u);
}

TEST_F(DataTableTest, InitTableReadsTheTablesResourceAndReportsAMissingOne) {
  const auto root = std::filesystem::path(testing::TempDir()) / "data_table_test_root";
  std::filesystem::create_directories(root / "Tables");
  const Bytes bytes = EncodeEntries<ChipInfo>({{"Korean", MakeChip("Korean", 100)}});
  // The temporary stream is destroyed at the end of this statement, which closes the file before
  // InitTable reads it.
  std::ofstream(root / "Tables" / "Chip", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  const auto savedRoots = Resources::Roots();
  Resources::SetRoots({root});

  EXPECT_TRUE(ChipTable::InitTable());
  EXPECT_EQ(ChipTable::GetByKey("Korean")->m_Chip0, 100);

  const Result<void> missing = EnemyTable::InitTable();
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.Error().ToString(), "Table Enemy: resource \"Tables/Enemy\" not found");
  Resources::SetRoots(savedRoots);
}

}  // namespace
