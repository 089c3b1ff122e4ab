#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// The kinds of log line, in the order the log console and its colour table expect.
enum class LogType { Error, Assert, Warning, Log, Exception };

std::string_view LogTypeName(LogType type);

// The game's debug log. Every line goes to the registered callbacks (the log console, tests),
// to stderr (unless switched off, or, for plain Log lines, held back) and to an optional log file.
//
// Thread-safe: lines are delivered one at a time, so a callback never runs concurrently with
// itself. A line logged from inside a callback still reaches stderr and the file, but is not
// handed to the callbacks again, so a callback that logs can neither deadlock nor recurse.
class Debug {
public:
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void LogException(std::string_view message);
  static void LogAssertion(std::string_view message);
  static void Write(LogType type, std::string_view message);

  // stackTrace holds the call stack for Error, Assert and Exception lines and is empty otherwise.
  using Callback = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;
  // Returns an id for RemoveLogCallback; callbacks run in registration order.
  static int AddLogCallback(Callback cb);
  // Safe to call from inside a callback: a removed callback gets no further lines, not even
  // the rest of the line being delivered.
  static void RemoveLogCallback(int id);

  // On by default: "[Warning] text" style lines on stderr.
  static void SetStderrEnabled(bool on);
  // On by default: plain Log lines reach stderr like the rest. Off, stderr gets only warnings,
  // errors, assertions and exceptions; the callbacks and the log file still get every line.
  static void SetStderrShowsLogs(bool on);
  // Appends every line to `file` as well. An empty path closes the file sink. On failure the
  // previous file sink stays closed, a line goes to stderr and the result is false.
  static bool SetLogFile(const std::filesystem::path& file);
};
