#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "base/Result.h"

// Why a table could not be read, built or dumped. The table is the error's source, the byte
// offset (when the fault lies in the file's bytes) its offset:
//   "Table AddUser, byte 57: malformed string length prefix: more than 5 bytes"
// Without a table name (a folder of sources that cannot be read) the error has no source.
inline Error TableError(std::string_view table, std::string what) {
  Error error(std::move(what));
  if (!table.empty()) error.WithSource("Table " + std::string(table));
  return error;
}
