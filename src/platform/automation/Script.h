#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"

// One line of an automation script: "click Canvas/SpinButton", "expect-text InfoText Good luck!".
struct ScriptCommand {
  int line = 0;
  std::string verb;
  std::string name;    // first argument (object name or path, key, setting key...), may be empty
  std::string rest;    // everything after the first argument, spaces kept
  std::string source;  // the whole line as written, for error messages
};

// Parses the whole script up front so a typo fails before anything runs. Blank lines and
// lines starting with '#' are skipped. The error of a malformed line carries its line number.
Result<std::vector<ScriptCommand>> ParseScript(std::string_view text);
