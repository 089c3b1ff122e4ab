/*
 * Tests the lowest layer of the table format: ByteWriter and ByteReader for integers, floats and
 * length-prefixed strings. Valid values are checked in both directions, against fixed bytes and by
 * reading back what was written. Broken input is checked for the offset and text of the fault, and
 * for the reader refusing further reads after it.
 */
#include "TableTestSupport.h"
#include "tables/codec/TableBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes a string and cuts the text off again, which leaves just the length prefix.
Bytes PrefixOf(std::size_t length) {
  ByteWriter writer;
  writer.WriteString(std::string(length, 'x'));
  Bytes bytes = writer.TakeBytes();
  bytes.resize(bytes.size() - length);
  return bytes;
}

struct PrefixCase {
  std::size_t length;
  Bytes prefix;
  friend void PrintTo(const PrefixCase& c, std::ostream* os) { *os << "length " << c.length; }
};

class LengthPrefixTest : public testing::TestWithParam<PrefixCase> {};

TEST_P(LengthPrefixTest, CountsBytesInLeb128GroupsAndReadsBack) {
  const auto& [length, prefix] = GetParam();
  EXPECT_EQ(PrefixOf(length), prefix);

  ByteWriter writer;
  writer.WriteString(std::string(length, 'q'));
  ByteReader reader(writer.Bytes());
  std::string text;
  ASSERT_TRUE(reader.ReadString(text));
  EXPECT_EQ(text.size(), length);
  EXPECT_EQ(reader.Offset(), writer.Bytes().size());
}

// Each byte holds seven bits of the length, lowest group first, and its top bit says that another
// byte follows. The lengths sit around the steps: 127 still fits in one byte, 128 needs two and
// 16384 needs three. For 200 the low group is 72, or C8 with the top bit set, and the second byte
// adds 128.
INSTANTIATE_TEST_SUITE_P(Lengths, LengthPrefixTest,
                         testing::Values(PrefixCase{0, {0x00}}, PrefixCase{127, {0x7F}}, PrefixCase{128, {0x80, 0x01}},
                                         PrefixCase{200, {0xC8, 0x01}}, PrefixCase{16384, {0x80, 0x80, 0x01}}));

TEST(ByteReaderTest, ReadsLittleEndianIntsAndFloats) {
  // The last four bytes are 3FC00000 in little-endian order, the IEEE 754 form of 1.5.
  const Bytes bytes{0x78, 0x56, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xC0, 0x3F};
  ByteReader reader(bytes);
  std::int32_t first = 0;
  std::int32_t second = 0;
  float third = 0;
  ASSERT_TRUE(reader.ReadInt32(first));
  ASSERT_TRUE(reader.ReadInt32(second));
  ASSERT_TRUE(reader.ReadFloat(third));
  EXPECT_EQ(first, 0x12345678);
  EXPECT_EQ(second, -1);
  EXPECT_EQ(third, 1.5f);

  ByteWriter writer;
  writer.WriteInt32(0x12345678);
  writer.WriteInt32(-1);
  writer.WriteFloat(1.5f);
  EXPECT_EQ(writer.Bytes(), bytes);
}

struct FaultCase {
  const char* name;
  Bytes bytes;
  std::size_t offset;
  const char* what;
  friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }
};

class StringFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(StringFaultTest, FailsAtTheOffendingByte) {
  const auto& fault = GetParam();
  ByteReader reader(fault.bytes);
  std::string text = "unchanged";
  EXPECT_FALSE(reader.ReadString(text));
  // A failed read must leave the caller's string as it was.
  EXPECT_EQ(text, "unchanged");
  ASSERT_TRUE(reader.Fault().has_value());
  EXPECT_EQ(reader.Fault()->offset, fault.offset);
  EXPECT_NE(reader.Fault()->what.find(fault.what), std::string::npos) << reader.Fault()->what;

  std::int32_t later = 0;
  EXPECT_FALSE(reader.ReadInt32(later)) << "reads after a fault must keep failing";
}

// A bad length is reported at the first byte of the prefix, and a text that is too short at the
// first byte of the text. In PrefixAboveInt32 all 32 bits are set, which reads as -1.
INSTANTIATE_TEST_SUITE_P(
    Faults, StringFaultTest,
    testing::Values(FaultCase{"SixBytePrefix", {0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, 0, "more than 5 bytes"},
                    FaultCase{"PrefixAboveInt32", {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, 0, "negative"},
                    FaultCase{"PrefixCutOff", {0x80}, 1, "end of data"},
                    FaultCase{"TextShorterThanPrefix", {0x05, 'a', 'b'}, 1, "end of data"}),
    CaseName{});

TEST(ByteReaderTest, LargestFiveBytePrefixThatFitsIsAcceptedThenRunsOutOfData) {
  const Bytes bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x07};  // 2^31 - 1
  ByteReader reader(bytes);
  std::string text;
  EXPECT_FALSE(reader.ReadString(text));
  // The length itself is accepted, so the fault lies at byte 5, where the text would begin.
  EXPECT_EQ(reader.Fault()->offset, 5u);
  EXPECT_NE(reader.Fault()->what.find("end of data"), std::string::npos);
}

}  // namespace
