#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/Result.h"

// One stored setting: a key holds exactly one of these types.
using SettingValue = std::variant<int, float, std::string>;
using SettingValues = std::map<std::string, SettingValue, std::less<>>;

// The settings file is JSON that keeps the type of every value:
//   {"format": "slots-settings", "version": 1,
//    "values": {"zt_volume": {"type": "float", "value": 0.5}, ...}}
// Floats are written with enough digits to read back bit for bit.
std::string EncodeSettings(const SettingValues& values);
// An error for anything that is not exactly such a file.
Result<SettingValues> DecodeSettings(std::string_view text);
