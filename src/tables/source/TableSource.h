#pragma once

#include "tables/codec/TableError.h"
#include "tables/source/SecretText.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

// Readable table sources: one JSON file per table, "<TableName>.json", holding
//   { "description": "optional text",
//     "records": [ { "key": <int or text>, "fields": { "m_ID": ..., ... } }, ... ] }
// Every field of the record must be given, with its primitive's JSON type (integers within
// 32 bits, finite floats, texts). Masked fields (passwords) must not hold readable text:
// they are written as { "generate": <length> } and filled with a fresh random secret of that
// length at build time.

// Compiles the source of one table into the bytes of its table file. `sourceName` names the
// source in error messages.
Result<std::vector<std::uint8_t>> CompileTableSource(std::string_view tableName, std::string_view sourceText,
                                                     std::string_view sourceName, const SecretGenerator& secrets);

// Compiles "<sourceDir>/<Name>.json" for all fourteen tables and writes "<outputDir>/<Name>"
// (created if needed). Nothing is written unless every source compiles; each file is written
// to a temporary name first and renamed into place.
Result<void> BuildTables(const std::filesystem::path& sourceDir, const std::filesystem::path& outputDir,
                         const SecretGenerator& secrets);
