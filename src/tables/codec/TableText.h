#pragma once

#include "tables/codec/TableField.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <variant>

// The two text forms of a record, used by the log self-test and the dump:
//   record form: "m_ID = 7,m_Chip0 = 1,m_Chip1 = 2,m_Chip2 = 3,m_Chip3 = 4,"
//   keyed form:  "Key = 7, m_ID = 7,m_Chip0 = 1,..."
// Integers in decimal, floats in their shortest round-trip decimal form, texts as they are,
// masked fields as kMaskedFieldText.

inline std::string PrimitiveText(std::int32_t value) { return std::to_string(value); }
inline std::string PrimitiveText(const std::string& value) { return value; }
inline std::string PrimitiveText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

inline std::string KeyText(std::int32_t key) { return PrimitiveText(key); }
inline std::string KeyText(const std::string& key) { return key; }

template <class Record>
std::string FieldValueText(const Record& record, const FieldDescriptor<Record>& field) {
  if (field.visibility == FieldVisibility::Masked) {
    return std::string(kMaskedFieldText);
  }
  return std::visit([&](auto member) { return PrimitiveText(record.*member); }, field.member);
}

template <class Record>
std::string RecordText(const Record& record) {
  std::string text;
  for (const auto& field : Record::Fields()) {
    text += field.name;
    text += " = ";
    text += FieldValueText(record, field);
    text += ',';
  }
  return text;
}

template <class Record>
std::string KeyedRecordText(const typename Record::Key& key, const Record& record) {
  return "Key = " + KeyText(key) + ", " + RecordText(record);
}
