/*
 * Checks the text listing of a table file, including what is still printed when the file is
 * damaged or its name is unknown.
 */
#include "TableTestSupport.h"

#include "tables/codec/TableDump.h"

#include <sstream>

namespace {

TEST(TableDumpTest, PrintsKeyedFormsAndStopsAtAFaultWithItsOffset) {
  std::vector<std::uint8_t> bytes = EncodeEntries<ChipInfo>({{"a", MakeChip("a", 1)}, {"b", MakeChip("b", 2)}});
  std::ostringstream whole;
  EXPECT_TRUE(DumpTable("Chip", bytes, whole));
  EXPECT_EQ(whole.str(),
            "Key = a, m_ID = a,m_Chip0 = 1,m_Chip1 = 0,m_Chip2 = 0,m_Chip3 = 0,\n"
            "Key = b, m_ID = b,m_Chip0 = 2,m_Chip1 = 0,m_Chip2 = 0,m_Chip3 = 0,\n");

  // Removes m_Chip2 and m_Chip3 of the second record, so m_Chip2 would start exactly at the new
  // end. Nothing of the incomplete record is printed.
  bytes.resize(bytes.size() - 8);
  std::ostringstream cut;
  const auto dumped = DumpTable("Chip", bytes, cut);
  ASSERT_FALSE(dumped);
  EXPECT_EQ(dumped.Error().offset, bytes.size());
  EXPECT_EQ(cut.str(), "Key = a, m_ID = a,m_Chip0 = 1,m_Chip1 = 0,m_Chip2 = 0,m_Chip3 = 0,\n");
}

TEST(TableDumpTest, UnknownTableNameIsAnError) {
  std::ostringstream out;
  // The bytes are a valid empty table, so only the name can fail: names are case-sensitive.
  const auto dumped = DumpTable("chip", std::vector<std::uint8_t>{0, 0, 0, 0}, out);
  ASSERT_FALSE(dumped);
  EXPECT_EQ(dumped.Error().ToString(), "Table chip: no table has this name");
}

}  // namespace
