#pragma once

#include "tables/codec/OrderedTable.h"
#include "tables/codec/TableBytes.h"
#include "tables/codec/TableError.h"
#include "tables/codec/TableText.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

// The table file: a little-endian int32 record count N, then N records, each its key followed
// by the record's fields in declaration order. A count of 0 or less means no records; bytes
// after the last record are ignored.

namespace table_codec_detail {
inline bool ReadValue(ByteReader& reader, std::int32_t& out) { return reader.ReadInt32(out); }
inline bool ReadValue(ByteReader& reader, float& out) { return reader.ReadFloat(out); }
inline bool ReadValue(ByteReader& reader, std::string& out) { return reader.ReadString(out); }

inline void WriteValue(ByteWriter& writer, std::int32_t value) { writer.WriteInt32(value); }
inline void WriteValue(ByteWriter& writer, float value) { writer.WriteFloat(value); }
inline void WriteValue(ByteWriter& writer, const std::string& value) { writer.WriteString(value); }

template <class Record>
Error FaultError(const ReadFault& fault, std::string_view reading) {
  return TableError(Record::kTableName, fault.what + " (reading " + std::string(reading) + ")")
      .WithOffset(fault.offset);
}
}  // namespace table_codec_detail

// Adds the records of a table file to `table` in file order. On a fault (end of data,
// malformed length prefix, duplicate key) it stops and returns the error; the records added
// before the fault stay in the table.
template <class Record>
Result<void> LoadTableBytes(std::span<const std::uint8_t> bytes, OrderedTable<typename Record::Key, Record>& table) {
  using namespace table_codec_detail;
  ByteReader reader(bytes);
  std::int32_t count = 0;
  if (!ReadValue(reader, count)) {
    return FaultError<Record>(*reader.Fault(), "the record count");
  }
  for (std::int32_t index = 0; index < count; ++index) {
    const std::string recordName = "record " + std::to_string(index);
    const std::size_t keyOffset = reader.Offset();
    typename Record::Key key{};
    if (!ReadValue(reader, key)) {
      return FaultError<Record>(*reader.Fault(), "the key of " + recordName);
    }
    Record record;
    for (const auto& field : Record::Fields()) {
      const bool read = std::visit([&](auto member) { return ReadValue(reader, record.*member); }, field.member);
      if (!read) {
        return FaultError<Record>(*reader.Fault(), std::string(field.name) + " of " + recordName);
      }
    }
    if (!table.Add(key, std::move(record))) {
      return TableError(Record::kTableName, "duplicate key " + KeyText(key) + " (" + recordName + ")")
          .WithOffset(keyOffset);
    }
  }
  return Ok();
}

template <class Record>
std::vector<std::uint8_t> EncodeTable(const OrderedTable<typename Record::Key, Record>& table) {
  using namespace table_codec_detail;
  ByteWriter writer;
  writer.WriteInt32(static_cast<std::int32_t>(table.Size()));
  for (const auto& entry : table) {
    WriteValue(writer, entry.key);
    for (const auto& field : Record::Fields()) {
      std::visit([&](auto member) { WriteValue(writer, entry.record.*member); }, field.member);
    }
  }
  return writer.TakeBytes();
}
