#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/Result.h"

// One stored setting: a key holds exactly one of these types.
using SettingValue = std::variant<int, float, std::string>;
using SettingValues = std::map<std::string, SettingValue, std::less<>>;

// The settings file is JSON that keeps the type of every value:
//   {"format": "slots-settings", "version": 1,
//    "values": {"zt_volume": {"type": "float", "value": 0.5}, ...}}
// Floats are written with enough digits to read back bit for bit. Writing and reading take time
// linear in the number of keys (times log n for the look-ups).
std::string EncodeSettings(const SettingValues& values);

// What a settings file held: every entry that could be read, and an error (with its key) for
// each one that could not, such as an int beyond 32 bits or an unknown type. One bad entry costs
// only its own key.
struct DecodedSettings {
  SettingValues values;
  std::vector<Error> dropped;
};
// An error for anything that is not such a file as a whole (no JSON, nested too deep, another
// format or version, no "values" object).
Result<DecodedSettings> DecodeSettings(std::string_view text);
