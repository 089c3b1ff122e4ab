#pragma once

#include <string>
#include <utility>

// Describes one column of a data table. Part of the tables' data model; no loader reads it.
struct TableInfo {
  int m_index = 0;
  std::string m_key;
  std::string m_type;
  std::string m_description;
  std::string m_value;

  void Setindex(int value) { m_index = value; }
  void Setkey(std::string value) { m_key = std::move(value); }
  void Settype(std::string value) { m_type = std::move(value); }
  void Setdescription(std::string value) { m_description = std::move(value); }
  void Setvalue(std::string value) { m_value = std::move(value); }
};

// A key and its value as texts. Part of the tables' data model; no loader reads it.
struct TableKeyInfo {
  std::string m_key;
  std::string m_value;

  void Setkey(std::string value) { m_key = std::move(value); }
  void Setvalue(std::string value) { m_value = std::move(value); }
};
