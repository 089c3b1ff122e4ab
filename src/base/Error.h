#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

// Why something could not be done, with the context that places the fault: what was being read
// (a file path, or a named resource such as "Table Chip"), the line or byte offset in it, and the
// key inside it. Each piece of context is optional; the function that finds the fault fills in
// what it knows and its callers add the rest as the error travels up (see Result.h).
//
//   machines/Slot_3X5.json: key "payMult": must not be negative
//   Table AddUser, byte 57: malformed string length prefix: more than 5 bytes
struct Error {
  Error() = default;
  explicit Error(std::string whatWasWrong) : what(std::move(whatWasWrong)) {}

  std::string what;
  std::string source;
  std::string key;
  std::optional<int> line;
  std::optional<std::size_t> offset;

  // The source, line and offset, then the key, then what was wrong, each part only when known.
  std::string ToString() const {
    std::string place = source;
    const auto addPosition = [&place](const std::string& position) {
      if (!place.empty()) place += ", ";
      place += position;
    };
    if (line) addPosition("line " + std::to_string(*line));
    if (offset) addPosition("byte " + std::to_string(*offset));
    std::string text;
    if (!place.empty()) text = place + ": ";
    if (!key.empty()) text += "key \"" + key + "\": ";
    return text + what;
  }

  // An outer source wraps an inner one ("Table Cards: Cards.json"): the inner source is where
  // the line and offset point.
  Error& WithSource(std::string outer) & {
    source = source.empty() ? std::move(outer) : std::move(outer) + ": " + source;
    return *this;
  }
  // An outer key is the parent of an inner one: "reels" then "[2].symbOrder" make
  // "reels[2].symbOrder".
  Error& WithKey(std::string outer) & {
    if (!key.empty() && key.front() != '[') outer += '.';
    key = std::move(outer) + key;
    return *this;
  }
  // Positions count in the innermost source, so the first one given stays.
  Error& WithLine(int at) & {
    if (!line) line = at;
    return *this;
  }
  Error& WithOffset(std::size_t at) & {
    if (!offset) offset = at;
    return *this;
  }

  // On a temporary the result is a new error, so nothing refers to the temporary afterwards.
  Error WithSource(std::string outer) && { return std::move(WithSource(std::move(outer))); }
  Error WithKey(std::string outer) && { return std::move(WithKey(std::move(outer))); }
  Error WithLine(int at) && { return std::move(WithLine(at)); }
  Error WithOffset(std::size_t at) && { return std::move(WithOffset(at)); }

  bool operator==(const Error&) const = default;
};
