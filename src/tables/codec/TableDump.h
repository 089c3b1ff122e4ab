#pragma once

#include "tables/codec/TableError.h"

#include <cstdint>
#include <ostream>
#include <span>
#include <string_view>

// Writes every record of a table file in its keyed text form, one per line, in file order.
// On a fault the records before it are written and the error is returned; an unknown table
// name is an error too.
Result<void> DumpTable(std::string_view tableName, std::span<const std::uint8_t> bytes, std::ostream& out);
