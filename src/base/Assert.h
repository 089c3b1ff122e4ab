#pragma once

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// Assertions are for programmer errors only: a caller broke a rule of the code it calls (a
// null owner, an index that the caller computed out of range, a routine started twice, a
// failed Result read as a value). They are never for bad data: a malformed file, a missing
// resource or a refused player input is a Result the caller handles, or a log line where the
// game carries on without the data.
//
//   SLOTS_ASSERT(owner != nullptr, "Routine::Start needs the component that owns the routine");
//
// The message says what the caller did wrong, not what the condition already says. On failure
// the line "file:line: assertion failed: condition: message" goes to the reporter (stderr until
// the logger installs itself); then, in Debug builds and in the test programs, the process
// aborts. Release builds log and continue. SLOTS_ASSERT is an expression that is true when the
// condition holds, so code that must not go on after a failure returns on it:
//
//   if (!SLOTS_ASSERT(index < size, "the caller counted past the last slot")) return;
//
// This header is the bottom layer: it includes nothing of the engine, and the engine's logger
// plugs in through SetAssertionReporter.

// Receives the whole line of a failed assertion.
using AssertionReporter = void (*)(std::string_view line);

namespace assert_detail {

inline void ReportToStderr(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

#ifdef NDEBUG
inline constexpr bool kAbortsByDefault = false;
#else
inline constexpr bool kAbortsByDefault = true;
#endif

inline std::atomic<AssertionReporter> reporter{&ReportToStderr};
inline std::atomic<bool> aborts{kAbortsByDefault};

inline std::string FailureLine(std::string_view file, int line, std::string_view condition, std::string_view message) {
  std::string text(file);
  text += ':';
  text += std::to_string(line);
  text += ": assertion failed: ";
  text += condition;
  text += ": ";
  text += message;
  return text;
}

// Always false, so that SLOTS_ASSERT yields false on failure.
inline bool Fail(std::string_view file, int line, std::string_view condition, std::string_view message) {
  const std::string text = FailureLine(file, line, condition, message);
  const AssertionReporter report = reporter.load();
  report(text);
  if (aborts.load()) {
    // The installed reporter may keep stderr quiet; the reason for the abort must still show.
    if (report != &ReportToStderr) ReportToStderr(text);
    std::abort();
  }
  return false;
}

}  // namespace assert_detail

// Routes failed assertions to `reporter`; null restores the default (stderr).
inline void SetAssertionReporter(AssertionReporter reporter) {
  assert_detail::reporter.store(reporter != nullptr ? reporter : &assert_detail::ReportToStderr);
}

// Whether a failed assertion aborts the process after it is reported. On by default in Debug
// builds, off in Release; the test programs switch it on whatever the build.
inline void SetAssertionsAbort(bool abort) { assert_detail::aborts.store(abort); }

#define SLOTS_ASSERT(condition, message) \
  (static_cast<bool>(condition) || ::assert_detail::Fail(__FILE__, __LINE__, #condition, (message)))
