#include "platform/automation/Script.h"

#include <array>
#include <charconv>

namespace {

enum class Args { Name, NameRest, Number, NameNumber, NameSigned };

struct Verb {
  std::string_view name;
  Args args;
};

constexpr std::array kVerbs{
    Verb{"scene", Args::Name},
    Verb{"wait", Args::Number},
    Verb{"frames", Args::Number},
    Verb{"click", Args::Name},
    Verb{"press", Args::Name},
    Verb{"release", Args::Name},
    Verb{"hold", Args::NameNumber},
    Verb{"key", Args::Name},
    Verb{"type", Args::NameRest},
    Verb{"expect-text", Args::NameRest},
    Verb{"expect-active", Args::NameRest},
    Verb{"expect-interactable", Args::NameRest},
    Verb{"screenshot", Args::Name},
    Verb{"dump-tree", Args::Name},
    Verb{"seed", Args::Number},
    Verb{"setting-int", Args::NameSigned},
    Verb{"setting-float", Args::NameSigned},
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

bool IsNumber(std::string_view s, bool allowNegative) {
  double value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  return error == std::errc{} && end == s.data() + s.size() && (allowNegative || value >= 0);
}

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
    switch (verb->args) {
      case Args::Name:
        if (first.empty() || !rest.empty()) return fail("expects exactly one argument");
        break;
      case Args::NameRest:
        if (first.empty() || rest.empty()) return fail("expects a name and a value");
        break;
      case Args::Number:
        if (!IsNumber(first, false) || !rest.empty()) return fail("expects one non-negative number");
        command.rest = command.name;
        break;
      case Args::NameNumber:
        if (first.empty() || !IsNumber(rest, false)) return fail("expects a name and a non-negative number");
        break;
      case Args::NameSigned:
        if (first.empty() || !IsNumber(rest, true)) return fail("expects a name and a number");
        break;
    }
    commands.push_back(std::move(command));
  }
  return commands;
}
