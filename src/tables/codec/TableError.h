#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Why a table could not be read, built or dumped: the table, the byte offset of the fault in
// its file (when the fault lies in the file's bytes), and what went wrong.
struct TableError {
  std::string table;
  std::optional<std::size_t> offset;
  std::string what;

  // "Table AddUser, byte 57: malformed string length prefix: more than 5 bytes"
  std::string Message() const {
    if (table.empty()) {
      return what;
    }
    std::string text = "Table " + table;
    if (offset) {
      text += ", byte " + std::to_string(*offset);
    }
    return text + ": " + what;
  }
};
