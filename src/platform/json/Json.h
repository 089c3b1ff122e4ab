#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/Result.h"

// Objects keep their keys in insertion order, so records are written in declaration order.
using Json = nlohmann::ordered_json;

// Objects keep their keys sorted, so finding a key takes log time instead of the ordered flavour's
// linear search: for documents of many keys whose order does not matter (the stored settings).
using SortedJson = nlohmann::json;

// The one reader of JSON text from files, scripts and the network. Never throws: anything that is
// not JSON is an error, e.g. "parse error at byte 17: ..." (quoting at most a few hundred bytes
// of the input), and so is nesting deeper than kJsonMaxDepth (base/JsonDepth.h), found before
// the parser starts: "nesting deeper than 256 at byte 257".
Result<Json> ParseJson(std::string_view text);
Result<SortedJson> ParseSortedJson(std::string_view text);

// Compact (indent < 0) or indented text. Never throws: invalid UTF-8 in strings is replaced.
std::string DumpJson(const Json& value, int indent = -1);

// `value` as a T, or defaultValue when it holds another type or a number T cannot represent.
// Integers take only integral JSON numbers, floating types any number, strings only strings,
// bool only true/false; other types go through their from_json and fall back on failure.
template <class T>
T JsonAs(const Json& value, T defaultValue) {
  if constexpr (std::is_same_v<T, bool>) {
    return value.is_boolean() ? value.get<bool>() : defaultValue;
  } else if constexpr (std::is_integral_v<T>) {
    if (value.is_number_unsigned()) {
      const auto number = value.get<std::uint64_t>();
      return number <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()) ? static_cast<T>(number)
                                                                                 : defaultValue;
    }
    if (value.is_number_integer()) {
      const auto number = value.get<std::int64_t>();
      return std::in_range<T>(number) ? static_cast<T>(number) : defaultValue;
    }
    return defaultValue;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!value.is_number()) return defaultValue;
    const auto number = value.get<double>();
    const bool fits = !(number > std::numeric_limits<T>::max() || number < std::numeric_limits<T>::lowest());
    return fits ? static_cast<T>(number) : defaultValue;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value.is_string() ? value.get<std::string>() : defaultValue;
  } else {
    try {
      return value.get<T>();
    } catch (const Json::exception&) {
      return defaultValue;
    }
  }
}

// object[key] as a T; defaultValue when `object` is no object, the key is missing or the
// value has another type.
template <class T>
T JsonValue(const Json& object, std::string_view key, T defaultValue) {
  if (!object.is_object()) return defaultValue;
  const auto found = object.find(key);
  return found == object.end() ? defaultValue : JsonAs<T>(*found, std::move(defaultValue));
}

// So that JsonValue(object, "name", "") reads a std::string.
inline std::string JsonValue(const Json& object, std::string_view key, const char* defaultValue) {
  return JsonValue<std::string>(object, key, defaultValue);
}

// Reads a whole record of a type mapped with SLOTS_JSON_RECORD (or with its own from_json).
// Never throws: an error when the text is no JSON object.
template <class T>
Result<T> ParseJsonRecord(std::string_view text) {
  SLOTS_TRY(const Json parsed, ParseJson(text));
  if (!parsed.is_object()) return Error("expected a JSON object");
  try {
    return parsed.get<T>();
  } catch (const Json::exception& e) {
    return Error(e.what());
  }
}

// Maps a record to and from Json, fields in declaration order. Place it beside the record, in
// the record's namespace, so that nlohmann finds the functions:
//   struct Reward { int coins = 0; std::string caption; };
//   SLOTS_JSON_RECORD(Reward, coins, caption)
// Writing emits every listed field. Reading ignores unknown keys and keeps the default of a
// default-constructed record for every field that is missing or has the wrong type.
// (nlohmann's own *_WITH_DEFAULT macro binds only nlohmann::json, not the ordered flavour.)
#define SLOTS_JSON_RECORD(Type, ...)                                               \
  inline void to_json(Json& slots_json_out, const Type& slots_json_record) {       \
    slots_json_out = Json::object();                                               \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(SLOTS_JSON_WRITE_FIELD, __VA_ARGS__)) \
  }                                                                                \
  inline void from_json(const Json& slots_json_in, Type& slots_json_record) {      \
    const Type slots_json_defaults{};                                              \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(SLOTS_JSON_READ_FIELD, __VA_ARGS__))  \
  }

#define SLOTS_JSON_WRITE_FIELD(field) slots_json_out[#field] = slots_json_record.field;
#define SLOTS_JSON_READ_FIELD(field) \
  slots_json_record.field = JsonValue(slots_json_in, #field, slots_json_defaults.field);
