#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

// A table record describes its fields once, as a list of descriptors in file order. The
// reader, the writer, the text forms, the source compiler and the viewer all walk that list,
// so they can never disagree about names, order or primitives.

// Masked fields (the sample accounts' passwords) are never written out in the clear by any
// text form, dump or display.
enum class FieldVisibility { Shown, Masked };

template <class Record>
struct FieldDescriptor {
  using Member = std::variant<std::int32_t Record::*, float Record::*, std::string Record::*>;

  std::string_view name;  // the field's name as it stands, "m_ID", "m_firstname", ...
  Member member;
  FieldVisibility visibility = FieldVisibility::Shown;
};

// What every text form writes in place of a masked value.
inline constexpr std::string_view kMaskedFieldText = "********";

// The field's name without its "m_" prefix, as the viewer labels it ("ID", "Chip0", ...).
inline std::string_view FieldLabel(std::string_view fieldName) {
  return fieldName.starts_with("m_") ? fieldName.substr(2) : fieldName;
}

// SLOTS_TABLE_RECORD(Record, KeyType, "TableName", FIELDS) declares, from an X-macro list of
// FIELD(type, name[, FieldVisibility]) entries: the key type, the table name, one public
// member m_<name> per field (zero or empty by default), its setter Set<name>, and Fields().
#define SLOTS_TABLE_MEMBER(type, name, ...) \
  type m_##name{};                          \
  void Set##name(type value) { m_##name = std::move(value); }

#define SLOTS_TABLE_DESCRIPTOR(type, name, ...) \
  FieldDescriptor<Self>{"m_" #name, &Self::m_##name __VA_OPT__(, ) __VA_ARGS__},

#define SLOTS_TABLE_RECORD(Record, KeyType, tableName, FIELDS)                                                      \
  using Self = Record;                                                                                              \
  using Key = KeyType;                                                                                              \
  static constexpr std::string_view kTableName = tableName;                                                         \
  FIELDS(SLOTS_TABLE_MEMBER)                                                                                        \
  static constexpr auto Fields() { return std::to_array<FieldDescriptor<Self>>({FIELDS(SLOTS_TABLE_DESCRIPTOR)}); } \
  bool operator==(const Record&) const = default;
