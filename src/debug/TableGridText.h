#pragma once

#include <string>
#include <vector>

#include "tables/codec/TableField.h"
#include "tables/codec/TableText.h"

// The texts of one grid row of the table viewer.

// "Key: " and the record's key.
template <class Key>
std::string GridKeyText(const Key& key) {
  return "Key: " + KeyText(key);
}

// One cell per field, in file order: the field's name without "m_", ": " and the value
// ("ID: 7", "Chip0: 100", "password: ********").
template <class Record>
std::vector<std::string> GridFieldTexts(const Record& record) {
  std::vector<std::string> cells;
  for (const auto& field : Record::Fields()) {
    cells.push_back(std::string(FieldLabel(field.name)) + ": " + FieldValueText(record, field));
  }
  return cells;
}
