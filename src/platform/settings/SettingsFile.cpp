#include "platform/settings/SettingsFile.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/json/Json.h"
#include "platform/log/Excerpt.h"

namespace {

constexpr std::string_view kFormat = "slots-settings";
constexpr int kVersion = 1;

// The file's text for one value. A float goes through a double, which nlohmann writes with the
// shortest digits that read back to the same double, hence to the same float.
struct ValueText {
  std::string operator()(int value) const { return std::to_string(value); }
  std::string operator()(float value) const { return DumpJson(Json(static_cast<double>(value))); }
  std::string operator()(const std::string& value) const { return DumpJson(Json(value)); }
};

struct TypeName {
  std::string_view operator()(int) const { return "int"; }
  std::string_view operator()(float) const { return "float"; }
  std::string_view operator()(const std::string&) const { return "string"; }
};

Result<SettingValue> DecodeValue(const SortedJson& entry) {
  if (!entry.is_object()) return Error("not an object with a type and a value");
  const auto type = entry.find("type");
  const auto value = entry.find("value");
  if (type == entry.end() || value == entry.end() || !type->is_string()) {
    return Error("not an object with a type and a value");
  }
  const auto& name = type->get_ref<const std::string&>();
  if (name == "int") {
    // Non-negative integers parse as unsigned, negative ones as signed.
    const bool fits = value->is_number_unsigned()
                          ? value->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                          : value->is_number_integer() && std::in_range<int>(value->get<std::int64_t>());
    if (!fits) return Error("an int must be a whole number that fits in 32 bits, not " + Excerpt(value->dump()));
    return SettingValue(value->get<int>());
  }
  if (name == "float") {
    const double number = value->is_number() ? value->get<double>() : std::nan("");
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
      return Error("a float must be a finite number within the float range, not " + Excerpt(value->dump()));
    }
    return SettingValue(static_cast<float>(number));
  }
  if (name == "string") {
    if (!value->is_string()) return Error("a string value must be text");
    return SettingValue(value->get<std::string>());
  }
  return Error("unknown type \"" + name + "\"");
}

}  // namespace

std::string EncodeSettings(const SettingValues& values) {
  // Written entry by entry rather than through a document: an ordered document looks every key
  // up linearly, which made a file of many keys quadratic to write.
  std::string text = "{\n  \"format\": \"" + std::string(kFormat) + "\",\n  \"version\": " + std::to_string(kVersion) +
                     ",\n  \"values\": {";
  const char* separator = "\n";
  for (const auto& [key, value] : values) {
    text += separator;
    text += "    ";
    text += DumpJson(Json(key));
    text += ": {\"type\": \"";
    text += std::visit(TypeName{}, value);
    text += "\", \"value\": ";
    text += std::visit(ValueText{}, value);
    text += "}";
    separator = ",\n";
  }
  text += values.empty() ? "}\n}\n" : "\n  }\n}\n";
  return text;
}

Result<DecodedSettings> DecodeSettings(std::string_view text) {
  // Sorted rather than ordered: finding each key is then logarithmic, not linear.
  SLOTS_TRY(const SortedJson document, ParseSortedJson(text));
  if (!document.is_object()) return Error("not a settings file");
  const auto format = document.find("format");
  if (format == document.end() || !format->is_string() || format->get_ref<const std::string&>() != kFormat) {
    return Error("not a settings file");
  }
  const auto version = document.find("version");
  if (version == document.end() || !version->is_number_integer() || version->get<std::int64_t>() != kVersion) {
    return Error("unsupported settings version");
  }
  const auto entries = document.find("values");
  if (entries == document.end() || !entries->is_object()) return Error("no \"values\" object");
  DecodedSettings decoded;
  for (const auto& [key, entry] : entries->items()) {
    auto value = DecodeValue(entry);
    if (value) {
      decoded.values.emplace_hint(decoded.values.end(), key, std::move(value).Value());
    } else {
      decoded.dropped.push_back(std::move(value).Error().WithKey(key));
    }
  }
  return decoded;
}
