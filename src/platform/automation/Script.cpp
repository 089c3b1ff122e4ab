/*
 * Turns script text into a list of checked commands. Each line is trimmed and its first word
 * looked up in the verb table, whose entry decides which arguments the line must have and the
 * bounds of its number. Numbers are converted here and stored in the command, so running the
 * script needs no number parsing. The first bad line ends the parse with an error instead of a
 * partial list.
 */
#include "platform/automation/Script.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "platform/fs/ReadFile.h"

namespace {

// What a verb takes after its name. A numeric argument is a whole number or a finite real
// number within the verb's bounds.
enum class Args { Name, NameRest, Whole, Real, NameWhole, NameReal };

// One row of the verb table. Both bounds are inclusive, and they are not consulted for verbs that
// take no number.
struct Verb {
  std::string_view name;
  Args args;
  double low = 0;
  double high = 0;
};

// The runner narrows the setting-float value to float, so a magnitude beyond this is refused here.
constexpr double kMaxFloat = std::numeric_limits<float>::max();

// Lookup compares names, so the order of rows has no meaning. A verb added here also needs a
// branch in ScriptRunner::Run, which otherwise passes over it as a success.
constexpr std::array kVerbs{
    Verb{"scene", Args::Name},
    Verb{"wait", Args::Real, 0, kMaxScriptSeconds},
    Verb{"wait-network", Args::Real, 0, kMaxScriptNetworkSeconds},
    Verb{"frames", Args::Whole, 0, static_cast<double>(kMaxScriptFrames)},
    Verb{"click", Args::Name},
    Verb{"press", Args::Name},
    Verb{"release", Args::Name},
    Verb{"hold", Args::NameReal, 0, kMaxScriptSeconds},
    Verb{"key", Args::Name},
    Verb{"type", Args::NameRest},
    Verb{"expect-text", Args::NameRest},
    Verb{"expect-active", Args::NameRest},
    Verb{"expect-interactable", Args::NameRest},
    Verb{"expect-scene", Args::Name},
    Verb{"expect-layer", Args::NameRest},
    Verb{"expect-camera", Args::NameRest},
    Verb{"screenshot", Args::Name},
    Verb{"dump-tree", Args::Name},
    Verb{"seed", Args::Whole, 0, std::numeric_limits<std::uint32_t>::max()},
    Verb{"setting-int", Args::NameWhole, std::numeric_limits<std::int32_t>::min(),
         std::numeric_limits<std::int32_t>::max()},
    Verb{"setting-float", Args::NameReal, -kMaxFloat, kMaxFloat},
    Verb{"setting-text", Args::NameRest},
};

// Also drops a trailing carriage return, so files with CRLF line ends parse the same way.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Expects no leading blanks, or the first word would come out empty. The whole run of blanks after
// the word is skipped but later ones are kept: "a  b  c" gives "a" and "b  c".
std::pair<std::string_view, std::string_view> SplitWord(std::string_view s) {
  const size_t end = s.find_first_of(" \t");
  if (end == std::string_view::npos) return {s, {}};
  std::string_view rest = s.substr(end);
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  return {s.substr(0, end), rest};
}

// A whole number in the verb's bounds, written in decimal digits with an optional '-': "2.7",
// "1e3", "nan" and anything out of range are refused rather than truncated or wrapped. Every
// bound is a whole number well within 2^53, so it converts to and from double exactly.
std::optional<std::int64_t> WholeNumber(std::string_view s, const Verb& verb) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // Conversion stops at the first character that does not fit, so comparing the end pointer is
  // what refuses trailing text such as the ".7" in "2.7".
  if (error != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  if (value < static_cast<std::int64_t>(verb.low) || value > static_cast<std::int64_t>(verb.high)) return std::nullopt;
  return value;
}

// A finite number in the verb's bounds; "inf" and "nan" are refused.
std::optional<double> RealNumber(std::string_view s, const Verb& verb) {
  double value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (error != std::errc{} || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
  if (value < verb.low || value > verb.high) return std::nullopt;
  return value;
}

bool IsWhole(const Verb& verb) { return verb.args == Args::Whole || verb.args == Args::NameWhole; }

// Builds the message from the same bounds the check uses: for `frames` it reads "expects one whole
// number from 0 to 1000000000".
std::string Expected(const Verb& verb) {
  const bool named = verb.args == Args::NameWhole || verb.args == Args::NameReal;
  const std::string range = IsWhole(verb)
                                ? fmt::format("whole number from {} to {}", static_cast<std::int64_t>(verb.low),
                                              static_cast<std::int64_t>(verb.high))
                                : fmt::format("finite number from {} to {}", verb.low, verb.high);
  return std::string("expects ") + (named ? "a name and a " : "one ") + range;
}

}  // namespace

Result<std::vector<ScriptCommand>> ParseScript(std::string_view text) {
  std::vector<ScriptCommand> commands;
  int lineNumber = 0;
  while (!text.empty()) {
    const size_t newline = text.find('\n');
    const std::string_view raw = text.substr(0, newline);
    // The last line needs its own case: npos + 1 wraps to 0, which would give the same text again
    // and never end the loop.
    text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
    // Counted before blank lines and remarks are skipped, so errors give the position in the file.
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
    // Reads `command` by reference, so it must not be used after the command is moved into the
    // list.
    const auto fail = [&command](const std::string& what) {
      return Error(command.verb + ": " + what).WithLine(command.line);
    };
    // Fills the field that matches the verb's kind and leaves the other at 0. Empty digits are
    // refused too, so callers need no separate check for a missing number.
    const auto number = [&command, verb](std::string_view digits) {
      if (IsWhole(*verb)) {
        const auto value = WholeNumber(digits, *verb);
        if (value) command.integer = *value;
        return value.has_value();
      }
      const auto value = RealNumber(digits, *verb);
      if (value) command.real = *value;
      return value.has_value();
    };
    switch (verb->args) {
      case Args::Name:
        if (first.empty() || !rest.empty()) return fail("expects exactly one argument");
        break;
      case Args::NameRest:
        if (first.empty() || rest.empty()) return fail("expects a name and a value");
        break;
      case Args::Whole:
      case Args::Real:
        if (!rest.empty() || !number(first)) return fail(Expected(*verb));
        // Lets `rest` hold the digits here as it does for the named verbs. `name` keeps them too,
        // and the runner quotes it when wait-network times out.
        command.rest = command.name;
        break;
      case Args::NameWhole:
      case Args::NameReal:
        // "hold SpinButton 1.5" stores 1.5 in `real`. With "hold SpinButton 1.5 2" the rest is
        // "1.5 2", which is refused because the number does not use it up.
        if (first.empty() || !number(rest)) return fail(Expected(*verb));
        break;
    }
    commands.push_back(std::move(command));
  }
  return commands;
}

Result<std::vector<ScriptCommand>> LoadScriptFile(const std::filesystem::path& file) {
  SLOTS_TRY(const std::vector<std::uint8_t> bytes, ReadFileBytes(file, kMaxScriptBytes));
  // Only views `bytes`, which must stay alive during the parse. The commands own copies of their
  // strings.
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return ParseScript(text).WithSource(file.string());
}
