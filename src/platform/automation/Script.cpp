#include "platform/automation/Script.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "platform/fs/ReadFile.h"

namespace {

// What a verb takes after its name; the numeric kinds say which numbers are allowed.
enum class Args { Name, NameRest, Seconds, Frames, Seed, NameSeconds, NameInt, NameReal };

struct Verb {
  std::string_view name;
  Args args;
};

constexpr std::array kVerbs{
    Verb{"scene", Args::Name},
    Verb{"wait", Args::Seconds},
    Verb{"frames", Args::Frames},
    Verb{"click", Args::Name},
    Verb{"press", Args::Name},
    Verb{"release", Args::Name},
    Verb{"hold", Args::NameSeconds},
    Verb{"key", Args::Name},
    Verb{"type", Args::NameRest},
    Verb{"expect-text", Args::NameRest},
    Verb{"expect-active", Args::NameRest},
    Verb{"expect-interactable", Args::NameRest},
    Verb{"screenshot", Args::Name},
    Verb{"dump-tree", Args::Name},
    Verb{"seed", Args::Seed},
    Verb{"setting-int", Args::NameInt},
    Verb{"setting-float", Args::NameReal},
    Verb{"setting-text", Args::NameRest},
};

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::pair<std::string_view, std::string_view> SplitWord(std::string_view s) {
  const size_t end = s.find_first_of(" \t");
  if (end == std::string_view::npos) return {s, {}};
  std::string_view rest = s.substr(end);
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  return {s.substr(0, end), rest};
}

// A whole number in [low, high], written in decimal digits with an optional '-': "2.7", "1e3",
// "nan" and anything outside the range are refused rather than truncated or wrapped.
std::optional<std::int64_t> WholeNumber(std::string_view s, std::int64_t low, std::int64_t high) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (error != std::errc{} || end != s.data() + s.size() || value < low || value > high) return std::nullopt;
  return value;
}

// A finite number in [low, high]; "inf" and "nan" are refused.
std::optional<double> RealNumber(std::string_view s, double low, double high) {
  double value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (error != std::errc{} || end != s.data() + s.size() || !std::isfinite(value) || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

std::string Range(double low, double high) { return fmt::format("from {} to {}", low, high); }

}  // namespace

Result<std::vector<ScriptCommand>> ParseScript(std::string_view text) {
  std::vector<ScriptCommand> commands;
  int lineNumber = 0;
  while (!text.empty()) {
    const size_t newline = text.find('\n');
    const std::string_view raw = text.substr(0, newline);
    text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
    ++lineNumber;
    const std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#') continue;

    auto [verbText, args] = SplitWord(line);
    const Verb* verb = nullptr;
    for (const Verb& v : kVerbs) {
      if (v.name == verbText) verb = &v;
    }
    if (verb == nullptr) return Error("unknown command '" + std::string(verbText) + "'").WithLine(lineNumber);

    auto [first, rest] = SplitWord(args);
    ScriptCommand command{lineNumber, std::string(verbText), std::string(first), std::string(rest), std::string(line)};
    const auto fail = [&command](const std::string& what) {
      return Error(command.verb + ": " + what).WithLine(command.line);
    };
    const auto whole = [&](std::string_view number, std::int64_t low, std::int64_t high) {
      const auto value = WholeNumber(number, low, high);
      if (value) command.integer = *value;
      return value.has_value();
    };
    const auto real = [&](std::string_view number, double low, double high) {
      const auto value = RealNumber(number, low, high);
      if (value) command.real = *value;
      return value.has_value();
    };
    constexpr double kMaxFloat = std::numeric_limits<float>::max();
    constexpr std::int64_t kMaxInt = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kMinInt = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMaxSeed = std::numeric_limits<std::uint32_t>::max();
    switch (verb->args) {
      case Args::Name:
        if (first.empty() || !rest.empty()) return fail("expects exactly one argument");
        break;
      case Args::NameRest:
        if (first.empty() || rest.empty()) return fail("expects a name and a value");
        break;
      case Args::Seconds:
        if (!rest.empty() || !real(first, 0, kMaxScriptSeconds)) {
          return fail("expects one number of seconds " + Range(0, kMaxScriptSeconds));
        }
        command.rest = command.name;
        break;
      case Args::Frames:
        if (!rest.empty() || !whole(first, 0, kMaxScriptFrames)) {
          return fail(fmt::format("expects one whole number from 0 to {}", kMaxScriptFrames));
        }
        command.rest = command.name;
        break;
      case Args::Seed:
        if (!rest.empty() || !whole(first, 0, kMaxSeed)) {
          return fail(fmt::format("expects one whole number from 0 to {}", kMaxSeed));
        }
        command.rest = command.name;
        break;
      case Args::NameSeconds:
        if (first.empty() || !real(rest, 0, kMaxScriptSeconds)) {
          return fail("expects a name and a number of seconds " + Range(0, kMaxScriptSeconds));
        }
        break;
      case Args::NameInt:
        if (first.empty() || !whole(rest, kMinInt, kMaxInt)) {
          return fail(fmt::format("expects a name and a whole number from {} to {}", kMinInt, kMaxInt));
        }
        break;
      case Args::NameReal:
        if (first.empty() || !real(rest, -kMaxFloat, kMaxFloat)) {
          return fail("expects a name and a finite number within the range of a float");
        }
        break;
    }
    commands.push_back(std::move(command));
  }
  return commands;
}

Result<std::vector<ScriptCommand>> LoadScriptFile(const std::filesystem::path& file) {
  SLOTS_TRY(const std::vector<std::uint8_t> bytes, ReadFileBytes(file, kMaxScriptBytes));
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return ParseScript(text).WithSource(file.string());
}
