#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Where and why reading a table file stopped.
struct ReadFault {
  std::size_t offset = 0;
  std::string what;
};

// Reads the primitives of the table file format from a byte span: little-endian 32-bit
// integers and floats, and strings with an unsigned LEB128 byte-length prefix of at most five
// bytes. Every read checks the remaining length first; on the first failure the reader
// records the fault and all later reads fail too, so a caller can read a whole record and
// check once.
class ByteReader {
public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : m_Bytes(bytes) {}

  bool ReadInt32(std::int32_t& out);
  bool ReadFloat(float& out);
  // Invalid UTF-8 is kept readable: each broken sequence becomes U+FFFD.
  bool ReadString(std::string& out);

  std::size_t Offset() const { return m_Offset; }
  const std::optional<ReadFault>& Fault() const { return m_Fault; }

private:
  bool Require(std::size_t count, std::string_view what);
  bool ReadLengthPrefix(std::uint32_t& length);
  bool Fail(std::size_t offset, std::string what);

  std::span<const std::uint8_t> m_Bytes;
  std::size_t m_Offset = 0;
  std::optional<ReadFault> m_Fault;
};

// Writes the same primitives; the counterpart of ByteReader used to compile table files.
class ByteWriter {
public:
  void WriteInt32(std::int32_t value);
  void WriteFloat(float value);
  void WriteString(std::string_view text);

  const std::vector<std::uint8_t>& Bytes() const { return m_Bytes; }
  std::vector<std::uint8_t> TakeBytes() { return std::move(m_Bytes); }

private:
  void WriteUInt32(std::uint32_t value);

  std::vector<std::uint8_t> m_Bytes;
};
