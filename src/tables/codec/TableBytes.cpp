/*
 * Turns bytes into integers, floats and strings and back, one primitive at a time. A read asks
 * Require whether enough bytes are left, then decodes and moves the offset; floats take the
 * integer path, and strings read their length prefix first. Failures end in Fail, which keeps the
 * first fault, so the reported offset is that of the original problem. The writer emits the same
 * layout, so both sides must change together.
 */
#include "tables/codec/TableBytes.h"

#include "tables/codec/Utf8.h"

#include <bit>
#include <limits>

namespace {
// Four groups of seven bits hold only 28 bits, so lengths up to 2^31 - 1 need a fifth byte.
constexpr int kMaxPrefixBytes = 5;
}

bool ByteReader::Fail(std::size_t offset, std::string what) {
  if (!m_Fault) {
    m_Fault = ReadFault{offset, std::move(what)};
  }
  return false;
}

bool ByteReader::Require(std::size_t count, std::string_view what) {
  if (m_Fault) {
    return false;
  }
  // The offset never passes the end, so this cannot wrap, and comparing count with the rest avoids
  // an overflowing offset + count.
  const std::size_t left = m_Bytes.size() - m_Offset;
  if (count > left) {
    return Fail(m_Offset, "end of data: " + std::string(what) + " needs " + std::to_string(count) + " bytes, " +
                              std::to_string(left) + " left");
  }
  return true;
}

bool ByteReader::ReadInt32(std::int32_t& out) {
  if (!Require(4, "an int")) {
    return false;
  }
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) {
    // Bytes 39 30 00 00 (hex) give 0x3039, or 12345, whatever the byte order of the machine.
    value |= std::uint32_t{m_Bytes[m_Offset + static_cast<std::size_t>(i)]} << (8 * i);
  }
  m_Offset += 4;
  out = static_cast<std::int32_t>(value);
  return true;
}

bool ByteReader::ReadFloat(float& out) {
  std::int32_t bits = 0;
  if (!ReadInt32(bits)) {
    return false;
  }
  out = std::bit_cast<float>(bits);
  return true;
}

bool ByteReader::ReadLengthPrefix(std::uint32_t& length) {
  // Kept because m_Offset moves on with each prefix byte, while a malformed prefix is reported at
  // its first one.
  const std::size_t start = m_Offset;
  std::uint64_t value = 0;
  for (int i = 0; i < kMaxPrefixBytes; ++i) {
    if (!Require(1, "a string length prefix")) {
      return false;
    }
    const std::uint8_t byte = m_Bytes[m_Offset++];
    value |= std::uint64_t{byte & 0x7Fu} << (7 * i);
    if ((byte & 0x80u) == 0) {
      // Five groups of seven bits can exceed 32 bits; a length must be a non-negative int.
      if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        return Fail(start,
                    "malformed string length prefix: length " + std::to_string(value) + " is negative as a 32-bit int");
      }
      length = static_cast<std::uint32_t>(value);
      return true;
    }
  }
  return Fail(start, "malformed string length prefix: more than 5 bytes");
}

bool ByteReader::ReadString(std::string& out) {
  std::uint32_t length = 0;
  if (!ReadLengthPrefix(length) || !Require(length, "a string")) {
    return false;
  }
  out = DecodeUtf8Lossy(m_Bytes.subspan(m_Offset, length));
  // Advances by the stored byte count, not by out.size(): one broken byte grows to three in the
  // decoded text.
  m_Offset += length;
  return true;
}

void ByteWriter::WriteUInt32(std::uint32_t value) {
  for (int i = 0; i < 4; ++i) {
    m_Bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }
}

void ByteWriter::WriteInt32(std::int32_t value) { WriteUInt32(static_cast<std::uint32_t>(value)); }

void ByteWriter::WriteFloat(float value) { WriteUInt32(std::bit_cast<std::uint32_t>(value)); }

void ByteWriter::WriteString(std::string_view text) {
  auto length = static_cast<std::uint32_t>(text.size());
  // Length 300 is written as AC 02 (hex): the low seven bits 0x2C with the continuation bit set,
  // then 2.
  while (length >= 0x80u) {
    m_Bytes.push_back(static_cast<std::uint8_t>(length | 0x80u));
    length >>= 7;
  }
  m_Bytes.push_back(static_cast<std::uint8_t>(length));
  m_Bytes.insert(m_Bytes.end(), text.begin(), text.end());
}
