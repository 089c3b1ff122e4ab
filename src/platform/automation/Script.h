#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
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
  // The numeric argument, checked by the parser for its kind and range: whole numbers (frames,
  // seed, setting-int) in `integer`, seconds and other real numbers (wait, hold, setting-float)
  // in `real`.
  std::int64_t integer = 0;
  double real = 0;
};

// The largest script file read: a script is a page of commands, never megabytes.
inline constexpr std::size_t kMaxScriptBytes = std::size_t{1} << 20;

// The largest numbers a script may give. A wait is game time and a frame count is frames: a
// longer run is a typo (1e20), not a test, and would never end.
inline constexpr double kMaxScriptSeconds = 86400.0;
inline constexpr std::int64_t kMaxScriptFrames = 1000000000;
// The longest real time a script waits for the game server: beyond it the server is taken to be
// gone and the script fails.
inline constexpr double kMaxScriptNetworkSeconds = 600.0;

// Parses the whole script up front so a typo fails before anything runs. Blank lines and
// lines starting with '#' are skipped. The error of a malformed line carries its line number.
Result<std::vector<ScriptCommand>> ParseScript(std::string_view text);

// Reads and parses a script file: a regular file of at most kMaxScriptBytes (a device, a pipe
// or a folder is refused before it is opened). The error's source is the file.
Result<std::vector<ScriptCommand>> LoadScriptFile(const std::filesystem::path& file);
