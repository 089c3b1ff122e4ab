#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "platform/json/Json.h"
#include "platform/tween/EaseAnim.h"
#include "slot/config/SlotEnums.h"

namespace Zelto {

// "reels" + 2 -> "reels[2]"; "" + "reels" -> "reels"; "reels[2]" + "rows" -> "reels[2].rows".
std::string JsonKeyPath(std::string_view parent, std::string_view key);
std::string JsonIndexPath(std::string_view parent, std::size_t index);

// A problem at a key path of a document: "reels[2].symbOrder[5]", "" for the document itself.
inline Error KeyError(std::string keyPath, std::string problem) {
  return Error(std::move(problem)).WithKey(std::move(keyPath));
}

// Strict typed reading of JSON values into configuration fields: a value of the wrong type is
// a problem, never silently a default. Every Read returns false (and records the first
// problem) when the value does not fit.
class JsonFieldReader {
public:
  bool Failed() const { return problem_.has_value(); }
  // The first problem, with its key path; success when every read fitted.
  Result<void> Outcome() const {
    if (problem_) return *problem_;
    return Ok();
  }
  // Records a problem unless an earlier one is already recorded; always returns false.
  bool Fail(std::string keyPath, std::string problem);

  bool Read(const Json& value, const std::string& path, std::int32_t& out);
  bool Read(const Json& value, const std::string& path, float& out);
  bool Read(const Json& value, const std::string& path, double& out);
  bool Read(const Json& value, const std::string& path, bool& out);
  bool Read(const Json& value, const std::string& path, std::string& out);
  bool Read(const Json& value, const std::string& path, EaseAnim& out);
  bool Read(const Json& value, const std::string& path, JackPotIncType& out) { return ReadEnum(value, path, out); }
  bool Read(const Json& value, const std::string& path, WinShowType& out) { return ReadEnum(value, path, out); }
  bool Read(const Json& value, const std::string& path, WinLineFlashing& out) { return ReadEnum(value, path, out); }
  bool Read(const Json& value, const std::string& path, RNGType& out) { return ReadEnum(value, path, out); }

  // Each element read by the matching Read overload; the array replaces `out`.
  template <class T>
  bool Read(const Json& value, const std::string& path, std::vector<T>& out) {
    return ReadArray(value, path, out, [this](const Json& element, const std::string& elementPath, T& target) {
      return Read(element, elementPath, target);
    });
  }

  // An array whose elements are read by readElement(element, path, T&).
  template <class T, class ReadElement>
  bool ReadArray(const Json& value, const std::string& path, std::vector<T>& out, ReadElement readElement) {
    if (!value.is_array()) return Fail(path, "expected an array, found " + TypeName(value));
    std::vector<T> elements(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (!readElement(value[i], JsonIndexPath(path, i), elements[i])) return false;
    }
    out = std::move(elements);
    return true;
  }

  static std::string TypeName(const Json& value);

private:
  template <class E>
  bool ReadEnum(const Json& value, const std::string& path, E& out) {
    std::string allowed;
    for (const auto name : EnumNameTable<E>::names) allowed += (allowed.empty() ? "" : ", ") + std::string(name);
    if (!value.is_string()) return Fail(path, "expected one of " + allowed + ", found " + TypeName(value));
    const auto parsed = EnumFromName<E>(value.get<std::string>());
    if (!parsed)
      return Fail(path, "unknown value \"" + value.get<std::string>() + "\" (expected one of " + allowed + ")");
    out = *parsed;
    return true;
  }

  std::optional<Error> problem_;
};

// Reads the known fields of one JSON object, each only when present (an omitted key keeps the
// field's current value), and reports the keys it was never asked for as unknown.
class JsonObjectReader {
public:
  JsonObjectReader(JsonFieldReader& reader, const Json& object, std::string path);

  bool IsObject() const { return isObject_; }
  const std::string& Path() const { return path_; }

  template <class T>
  JsonObjectReader& Field(std::string_view key, T& out) {
    const Json* value = Take(key);
    if (value != nullptr) reader_.Read(*value, JsonKeyPath(path_, key), out);
    return *this;
  }

  template <class T, class ReadElement>
  JsonObjectReader& Array(std::string_view key, std::vector<T>& out, ReadElement readElement) {
    const Json* value = Take(key);
    if (value != nullptr) reader_.ReadArray(*value, JsonKeyPath(path_, key), out, readElement);
    return *this;
  }

  // A value read by read(value, path, out), such as a nested object.
  template <class T, class Read>
  JsonObjectReader& Custom(std::string_view key, T& out, Read read) {
    const Json* value = Take(key);
    if (value != nullptr) read(*value, JsonKeyPath(path_, key), out);
    return *this;
  }

  // Key paths of the keys no Field or Array asked for, in file order.
  std::vector<std::string> UnknownKeys() const;

private:
  const Json* Take(std::string_view key);

  JsonFieldReader& reader_;
  const Json& object_;
  std::string path_;
  bool isObject_ = false;
  std::vector<std::string> taken_;
};

}  // namespace Zelto
