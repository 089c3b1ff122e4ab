#include "platform/settings/SettingsFile.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/json/Json.h"

namespace {

constexpr std::string_view kFormat = "slots-settings";
constexpr int kVersion = 1;

struct TypeName {
  std::string_view operator()(int) const { return "int"; }
  std::string_view operator()(float) const { return "float"; }
  std::string_view operator()(const std::string&) const { return "string"; }
};

std::optional<SettingValue> DecodeValue(const Json& entry) {
  if (!entry.is_object()) return std::nullopt;
  const auto type = entry.find("type");
  const auto value = entry.find("value");
  if (type == entry.end() || value == entry.end() || !type->is_string()) return std::nullopt;
  const auto& name = type->get_ref<const std::string&>();
  if (name == "int" && value->is_number_integer()) {
    // Non-negative integers parse as unsigned, negative ones as signed.
    const bool fits = value->is_number_unsigned()
                          ? value->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                          : std::in_range<int>(value->get<std::int64_t>());
    if (fits) return SettingValue(value->get<int>());
  } else if (name == "float" && value->is_number()) {
    const double number = value->get<double>();
    if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max()) {
      return SettingValue(static_cast<float>(number));
    }
  } else if (name == "string" && value->is_string()) {
    return SettingValue(value->get<std::string>());
  }
  return std::nullopt;
}

}  // namespace

std::string EncodeSettings(const SettingValues& values) {
  Json entries = Json::object();
  for (const auto& [key, value] : values) {
    Json entry = Json::object();
    entry["type"] = std::visit(TypeName{}, value);
    std::visit([&entry](const auto& v) { entry["value"] = v; }, value);
    entries[key] = std::move(entry);
  }
  Json document = Json::object();
  document["format"] = kFormat;
  document["version"] = kVersion;
  document["values"] = std::move(entries);
  return DumpJson(document, 2) + "\n";
}

Result<SettingValues> DecodeSettings(std::string_view text) {
  SLOTS_TRY(const Json document, ParseJson(text));
  if (JsonValue(document, "format", "") != kFormat) return Error("not a settings file");
  if (JsonValue(document, "version", 0) != kVersion) return Error("unsupported settings version");
  const auto entries = document.find("values");
  if (entries == document.end() || !entries->is_object()) return Error("no \"values\" object");
  SettingValues values;
  for (const auto& [key, entry] : entries->items()) {
    auto value = DecodeValue(entry);
    if (!value) return Error("malformed value for key \"" + key + "\"");
    values.emplace(key, std::move(*value));
  }
  return values;
}
