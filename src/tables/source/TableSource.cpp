/*
 * Compiles the JSON table sources into binary table files. BuildTables checks the folder for
 * unknown names, compiles the sources in memory through CompileTableSource and then writes the
 * results. CompileTableSource parses the text, picks the record type by table name and hands the
 * tree to CompileRecords, which collects the records in an OrderedTable and encodes it. Errors
 * gain context on the way up: a reader says what is wrong with a value, ReadRecord adds the
 * record, key and field, and CompileRecords adds the table and source name.
 */
#include "tables/source/TableSource.h"

#include "base/JsonDepth.h"
#include "tables/codec/TableCatalog.h"
#include "tables/codec/TableCodec.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

namespace {

using Json = nlohmann::json;

// Both bounds are inclusive and apply to the length asked for by "generate".
constexpr std::size_t kMinSecretLength = 8;
constexpr std::size_t kMaxSecretLength = 128;

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Names only the JSON type that was found, as in "expected an integer, found string", and not the
// value.
std::string Expected(std::string_view what, const Json& value) {
  return "expected " + std::string(what) + ", found " + value.type_name();
}

// Each reader stores the value, or fails with what was wrong with it.
Result<void> ReadPrimitive(const Json& value, std::int32_t& out) {
  // A number written as 3.0 is parsed as floating point and is refused here, even though its value
  // is whole.
  if (!value.is_number_integer()) {
    return Error(Expected("an integer", value));
  }
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  // The parser stores non-negative integers as unsigned, and one above the int64 range would turn
  // negative if read as signed. So 2147483648 is refused by the first branch, and -2147483648
  // passes the second.
  const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= std::uint64_t{kMax}
                                               : value.get<std::int64_t>() >= kMin && value.get<std::int64_t>() <= kMax;
  if (!fits) {
    return Error("integer " + value.dump() + " does not fit in 32 bits");
  }
  out = static_cast<std::int32_t>(value.get<std::int64_t>());
  return Ok();
}

Result<void> ReadPrimitive(const Json& value, float& out) {
  if (!value.is_number()) {
    return Error(Expected("a number", value));
  }
  const double number = value.get<double>();
  // The range is checked on the double, because converting a value a float cannot hold is
  // undefined behaviour.
  if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
    return Error("number " + value.dump() + " is outside the range of a float");
  }
  out = static_cast<float>(number);
  return Ok();
}

Result<void> ReadPrimitive(const Json& value, std::string& out) {
  if (!value.is_string()) {
    return Error(Expected("a text", value));
  }
  out = value.get<std::string>();
  return Ok();
}

// Accepts only an object such as {"generate": 16} and stores a newly drawn text of that length.
// With a random generator, compiling the same source twice therefore gives different bytes. The
// error messages show the expected form and leave out the value that was found.
Result<void> ReadGeneratedSecret(const Json& value, std::string& out, const SecretGenerator& secrets) {
  const std::string form =
      "{\"generate\": <length " + std::to_string(kMinSecretLength) + " to " + std::to_string(kMaxSecretLength) + ">}";
  if (!value.is_object() || value.size() != 1 || !value.contains("generate")) {
    return Error("a masked field holds no readable text in the source; write it as " + form);
  }
  const Json& length = value["generate"];
  // The type test comes first, so a negative, fractional or non-numeric length never reaches the
  // conversion.
  if (!length.is_number_unsigned() || length.get<std::uint64_t>() < kMinSecretLength ||
      length.get<std::uint64_t>() > kMaxSecretLength) {
    return Error("the generated length must be written as " + form);
  }
  auto secret = secrets(length.get<std::size_t>());
  if (!secret) {
    return Error("no random source available to generate the secret");
  }
  out = std::move(*secret);
  return Ok();
}

template <class Record>
Result<void> ReadField(const Json& value, const FieldDescriptor<Record>& field, Record& record,
                       const SecretGenerator& secrets) {
  if (field.visibility == FieldVisibility::Masked) {
    auto* text = std::get_if<std::string Record::*>(&field.member);
    if (text == nullptr) {
      return Error("only text fields can be masked");
    }
    // text points to a member pointer: the inner star yields that pointer, and .* applies it to
    // the record.
    return ReadGeneratedSecret(value, record.**text, secrets);
  }
  return std::visit([&](auto member) { return ReadPrimitive(value, record.*member); }, field.member);
}

template <class Record>
bool IsFieldName(std::string_view name) {
  for (const auto& field : Record::Fields()) {
    if (field.name == name) {
      return true;
    }
  }
  return false;
}

// Reads one record object; the error text starts with where it happened.
template <class Record>
Result<void> ReadRecord(const Json& item, const std::string& where, typename Record::Key& key, Record& record,
                        const SecretGenerator& secrets) {
  if (!item.is_object()) {
    return Error(where + ": " + Expected("an object with \"key\" and \"fields\"", item));
  }
  for (const auto& [name, value] : item.items()) {
    if (name != "key" && name != "fields") {
      return Error(where + ": unknown entry " + Quoted(name) + " (a record has \"key\" and \"fields\")");
    }
  }
  // Tested before item["key"], because operator[] on a const Json requires the entry to exist.
  if (!item.contains("key")) {
    return Error(where + ": missing \"key\"");
  }
  if (const auto read = ReadPrimitive(item["key"], key); !read) {
    return Error(where + ": key: " + read.Error().what);
  }
  // From here on the messages can name the key as well as the record number.
  const std::string keyed = where + " (key " + KeyText(key) + ")";
  if (!item.contains("fields") || !item["fields"].is_object()) {
    return Error(keyed + ": missing \"fields\" object");
  }
  const Json& fields = item["fields"];
  // Unknown names are refused here and absent ones in the next loop, so a record must give exactly
  // the fields of its table; no default fills a gap.
  for (const auto& [name, value] : fields.items()) {
    if (!IsFieldName<Record>(name)) {
      return Error(keyed + ": unknown field " + Quoted(name) + " for table " + std::string(Record::kTableName));
    }
  }
  // Walks the descriptors rather than the JSON object, so the order in which a source lists its
  // fields does not matter.
  for (const auto& field : Record::Fields()) {
    const auto found = fields.find(field.name);
    if (found == fields.end()) {
      return Error(keyed + ": missing field " + std::string(field.name));
    }
    if (const auto read = ReadField(*found, field, record, secrets); !read) {
      return Error(keyed + ": field " + std::string(field.name) + ": " + read.Error().what);
    }
  }
  return Ok();
}

template <class Record>
Result<std::vector<std::uint8_t>> CompileRecords(const Json& root, std::string_view sourceName,
                                                 const SecretGenerator& secrets) {
  auto fail = [&](const std::string& what) {
    return TableError(Record::kTableName, std::string(sourceName) + ": " + what);
  };
  if (!root.is_object()) {
    return fail(Expected("an object with \"records\"", root));
  }
  for (const auto& [name, value] : root.items()) {
    // "description" is optional but must be a text when present; apart from it, only "records" is
    // allowed.
    if (name == "description" ? !value.is_string() : name != "records") {
      return fail("unknown or malformed top-level entry " + Quoted(name));
    }
  }
  if (!root.contains("records") || !root["records"].is_array()) {
    return fail("missing \"records\" array");
  }
  OrderedTable<typename Record::Key, Record> table;
  std::size_t index = 0;
  for (const Json& item : root["records"]) {
    // Numbers start at 0, as in LoadTableBytes, so both name the same record by the same number.
    const std::string where = "record " + std::to_string(index++);
    typename Record::Key key{};
    Record record;
    if (const auto read = ReadRecord(item, where, key, record, secrets); !read) {
      return fail(read.Error().what);
    }
    // Taken before the key is moved into the table, since the duplicate message still needs it.
    const std::string keyText = KeyText(key);
    if (!table.Add(std::move(key), std::move(record))) {
      return fail(where + ": duplicate key " + keyText);
    }
  }
  // EncodeTable stores the count as an int32, so a larger table could not be represented.
  if (table.Size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    return fail("too many records");
  }
  // An empty "records" array is valid and compiles to four zero bytes, the count alone.
  return EncodeTable<Record>(table);
}

// Nothing means the file could not be read. An empty file gives an empty text instead, which the
// JSON parser then rejects.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    return std::nullopt;
  }
  return std::move(text).str();
}

// Writes to a neighbouring ".tmp" file and renames it over the target, so a reader opening path
// meets either the old file or the complete new one. Staying in the same folder lets a plain
// rename do the job.
bool WriteFileReplacing(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  auto temporary = path;
  temporary += ".tmp";
  {
    // The inner block closes the stream before the rename below.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Pushes out buffered bytes so that a failed write shows in the stream state tested next.
    out.flush();
    if (!out) {
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  return !error;
}

}  // namespace

// The table name is looked up only after parsing, so malformed JSON is reported first even when
// the name is unknown too.
Result<std::vector<std::uint8_t>> CompileTableSource(std::string_view tableName, std::string_view sourceText,
                                                     std::string_view sourceName, const SecretGenerator& secrets) {
  // The depth check comes first: the parser and the readers below walk the tree recursively.
  if (auto depth = CheckJsonDepth(sourceText); !depth) {
    return TableError(tableName, std::string(sourceName) + ": not valid JSON: " + depth.Error().ToString());
  }
  Json root;
  try {
    root = Json::parse(sourceText);
  } catch (const Json::parse_error& error) {
    return TableError(tableName, std::string(sourceName) + ": not valid JSON: " + error.what());
  }
  // Filled by the visitor when a record type matches, which is why it may be dereferenced once
  // known has been checked.
  std::optional<Result<std::vector<std::uint8_t>>> compiled;
  const bool known = VisitTableRecordType(tableName, [&]<class Record>(std::type_identity<Record>) {
    compiled = CompileRecords<Record>(root, sourceName, secrets);
  });
  if (!known) {
    return TableError(tableName, std::string(sourceName) + ": no table has this name");
  }
  return std::move(*compiled);
}

// Works in three passes: check the file names, compile each table in memory, then write. A missing
// source is thus found before the output folder is created or changed.
Result<void> BuildTables(const std::filesystem::path& sourceDir, const std::filesystem::path& outputDir,
                         const SecretGenerator& secrets) {
  constexpr auto kNames = TableNames();
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(sourceDir, error)) {
    const auto& path = entry.path();
    // Other files may lie in the folder. A .json file must match a table name exactly, including
    // case, so "chip.json" stops the build.
    if (path.extension() != ".json") {
      continue;
    }
    const std::string stem = path.stem().string();
    if (std::find(kNames.begin(), kNames.end(), stem) == kNames.end()) {
      return TableError(stem, path.filename().string() + ": no table has this name");
    }
  }
  // If the folder cannot be opened, the iterator starts at its end, the loop body is skipped and
  // the error surfaces here.
  if (error) {
    return TableError("", "cannot read the source folder " + sourceDir.string() + ": " + error.message());
  }

  std::array<std::vector<std::uint8_t>, kNames.size()> files;
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    const std::string fileName = std::string(kNames[i]) + ".json";
    const auto text = ReadWholeFile(sourceDir / fileName);
    if (!text) {
      return TableError(kNames[i], "cannot read the source " + (sourceDir / fileName).string());
    }
    SLOTS_TRY(files[i], CompileTableSource(kNames[i], *text, fileName, secrets));
  }

  std::filesystem::create_directories(outputDir, error);
  if (error) {
    return TableError("", "cannot create the output folder " + outputDir.string() + ": " + error.message());
  }
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    // Output files carry the bare table name: "Chip.json" becomes "Chip".
    const auto path = outputDir / std::string(kNames[i]);
    if (!WriteFileReplacing(path, files[i])) {
      return TableError(kNames[i], "cannot write " + path.string());
    }
  }
  return Ok();
}
