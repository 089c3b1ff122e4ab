/*
 * Turns JSON values into typed fields and reports a bad one with its key path. Each Read checks
 * the type and range before it writes, so a failed read leaves the target as it was.
 * JsonObjectReader hands out an object's members and remembers which were asked for, so that
 * leftover keys can be listed afterwards.
 */
#include "slot/config/JsonFieldReader.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Zelto {

// Parent "reels" and key "count" give "reels.count"; a top-level key has no leading dot.
std::string JsonKeyPath(std::string_view parent, std::string_view key) {
  return parent.empty() ? std::string(key) : std::string(parent) + "." + std::string(key);
}

std::string JsonIndexPath(std::string_view parent, std::size_t index) {
  return std::string(parent) + "[" + std::to_string(index) + "]";
}

bool JsonFieldReader::Fail(std::string keyPath, std::string problem) {
  // The first problem is kept and later ones are dropped; returning false lets a Read fail in one
  // statement.
  if (!problem_) problem_ = KeyError(std::move(keyPath), std::move(problem));
  return false;
}

std::string JsonFieldReader::TypeName(const Json& value) {
  // Whole numbers also pass is_number, so they must be tested first.
  if (value.is_number_integer()) return "a whole number";
  if (value.is_number()) return "a number with a fraction";
  return std::string("a") + (value.is_object() || value.is_array() ? "n " : " ") + value.type_name();
}

bool JsonFieldReader::Read(const Json& value, const std::string& path, std::int32_t& out) {
  if (!value.is_number_integer()) return Fail(path, "expected a whole number, found " + TypeName(value));
  // Unsigned values are compared unsigned: 18446744073709551615 read as a signed 64-bit number
  // would become -1 and seem to fit.
  const bool fits =
      value.is_number_unsigned()
          ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
          : std::in_range<std::int32_t>(value.get<std::int64_t>());
  if (!fits) return Fail(path, "the number " + value.dump() + " is outside the 32-bit range");
  out = value.get<std::int32_t>();
  return true;
}

bool JsonFieldReader::Read(const Json& value, const std::string& path, float& out) {
  if (!value.is_number()) return Fail(path, "expected a number, found " + TypeName(value));
  const auto number = value.get<double>();
  // lowest() is the most negative float, whereas min() is the smallest positive normal one. So
  // 1e39 is refused and -1e38 passes. Whole numbers are accepted too.
  if (number > std::numeric_limits<float>::max() || number < std::numeric_limits<float>::lowest()) {
    return Fail(path, "the number " + value.dump() + " is outside the range of a float");
  }
  out = static_cast<float>(number);
  return true;
}

bool JsonFieldReader::Read(const Json& value, const std::string& path, double& out) {
  if (!value.is_number()) return Fail(path, "expected a number, found " + TypeName(value));
  out = value.get<double>();
  return true;
}

bool JsonFieldReader::Read(const Json& value, const std::string& path, bool& out) {
  if (!value.is_boolean()) return Fail(path, "expected true or false, found " + TypeName(value));
  out = value.get<bool>();
  return true;
}

bool JsonFieldReader::Read(const Json& value, const std::string& path, std::string& out) {
  if (!value.is_string()) return Fail(path, "expected a text, found " + TypeName(value));
  out = value.get<std::string>();
  return true;
}

bool JsonFieldReader::Read(const Json& value, const std::string& path, EaseAnim& out) {
  if (!value.is_string())
    return Fail(path, "expected an easing name such as \"EaseOutBounce\", found " + TypeName(value));
  const auto ease = EaseAnimFromName(value.get<std::string>());
  if (!ease)
    return Fail(path, "unknown easing \"" + value.get<std::string>() +
                          "\" (expected EaseLinear, EaseInSine ... EaseInOutBounce)");
  out = *ease;
  return true;
}

JsonObjectReader::JsonObjectReader(JsonFieldReader& reader, const Json& object, std::string path)
    : reader_(reader), object_(object), path_(std::move(path)), isObject_(object.is_object()) {
  // The failure is recorded once here; Take and UnknownKeys then find nothing, so no further
  // problems follow from the same value.
  if (!isObject_) reader_.Fail(path_, "expected an object, found " + JsonFieldReader::TypeName(object));
}

// A missing key gives null without recording a problem, which leaves the caller to decide whether
// it is required. The pointer refers into object_.
const Json* JsonObjectReader::Take(std::string_view key) {
  if (!isObject_) return nullptr;
  const auto found = object_.find(key);
  if (found == object_.end()) return nullptr;
  taken_.emplace_back(key);
  return &*found;
}

// Meaningful only after every expected key has been taken, since any key not yet asked for counts
// as unknown.
std::vector<std::string> JsonObjectReader::UnknownKeys() const {
  std::vector<std::string> unknown;
  if (!isObject_) return unknown;
  for (const auto& [key, value] : object_.items()) {
    if (std::find(taken_.begin(), taken_.end(), key) == taken_.end()) unknown.push_back(JsonKeyPath(path_, key));
  }
  return unknown;
}

}  // namespace Zelto
