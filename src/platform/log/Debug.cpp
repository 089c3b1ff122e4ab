#include "platform/log/Debug.h"

#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <vector>

#include "base/Assert.h"

namespace {

struct CallbackEntry {
  int id = 0;
  Debug::Callback callback;
  bool active = true;
};

struct LogState {
  // Recursive so that a callback may add or remove callbacks, or log, on the delivering thread.
  std::recursive_mutex mutex;
  std::vector<std::shared_ptr<CallbackEntry>> callbacks;
  int nextId = 1;
  bool stderrEnabled = true;
  bool stderrShowsLogs = true;
  std::ofstream file;
};

// Never destroyed, so lines logged while other statics are torn down still have somewhere to go.
LogState& State() {
  static LogState* const state = new LogState();
  return *state;
}

// Set while this thread hands a line to the callbacks; lines logged meanwhile skip the callbacks.
thread_local bool tDelivering = false;

bool CarriesStackTrace(LogType type) {
  return type == LogType::Error || type == LogType::Assert || type == LogType::Exception;
}

std::string CaptureStackTrace() {
  constexpr int kMaxFrames = 48;
  constexpr int kOwnFrames = 2;  // CaptureStackTrace and Debug::Write
  void* frames[kMaxFrames];
  const int count = backtrace(frames, kMaxFrames);
  char** symbols = backtrace_symbols(frames, count);
  if (symbols == nullptr) return {};
  std::string trace;
  for (int i = kOwnFrames; i < count; ++i) {
    trace += symbols[i];
    trace += '\n';
  }
  std::free(symbols);
  return trace;
}

void WriteToSinks(LogState& state, LogType type, const std::string& message) {
  std::string line = "[";
  line += LogTypeName(type);
  line += "] ";
  line += message;
  line += '\n';
  if (state.stderrEnabled && (state.stderrShowsLogs || type != LogType::Log)) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
  }
  if (state.file.is_open()) {
    state.file << line;
    state.file.flush();
  }
}

void Deliver(LogState& state, LogType type, const std::string& message, const std::string& trace) {
  tDelivering = true;
  // A copy, so callbacks may register or remove callbacks while the line is delivered.
  const auto callbacks = state.callbacks;
  for (const auto& entry : callbacks) {
    if (!entry->active) continue;
    try {
      entry->callback(message, trace, type);
    } catch (...) {
      WriteToSinks(state, LogType::Exception, "Debug: a log callback threw an exception");
    }
  }
  tDelivering = false;
}

// Failed assertions of every layer become Assert lines of this log, so the console, the log file
// and the callbacks see them like any other line.
[[maybe_unused]] const bool kAssertionsLogged = (SetAssertionReporter(&Debug::LogAssertion), true);

}  // namespace

std::string_view LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
  }
  return "Log";
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogException(std::string_view message) { Write(LogType::Exception, message); }
void Debug::LogAssertion(std::string_view message) { Write(LogType::Assert, message); }

void Debug::Write(LogType type, std::string_view message) {
  const std::string text(message);
  const std::string trace = CarriesStackTrace(type) ? CaptureStackTrace() : std::string();
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  WriteToSinks(state, type, text);
  if (!tDelivering) Deliver(state, type, text, trace);
}

int Debug::AddLogCallback(Callback cb) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  auto entry = std::make_shared<CallbackEntry>();
  entry->id = state.nextId++;
  entry->callback = std::move(cb);
  state.callbacks.push_back(entry);
  return entry->id;
}

void Debug::RemoveLogCallback(int id) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  std::erase_if(state.callbacks, [id](const std::shared_ptr<CallbackEntry>& entry) {
    if (entry->id != id) return false;
    entry->active = false;
    return true;
  });
}

void Debug::SetStderrEnabled(bool on) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.stderrEnabled = on;
}

void Debug::SetStderrShowsLogs(bool on) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.stderrShowsLogs = on;
}

bool Debug::SetLogFile(const std::filesystem::path& file) {
  LogState& state = State();
  {
    std::lock_guard lock(state.mutex);
    state.file.close();
    state.file.clear();
    if (file.empty()) return true;
    state.file.open(file, std::ios::out | std::ios::app);
    if (state.file.is_open()) return true;
    state.file.clear();
  }
  LogError("Debug: cannot open the log file " + file.string());
  return false;
}
