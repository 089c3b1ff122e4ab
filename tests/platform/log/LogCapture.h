/*
 * Registers a callback with Debug for the lifetime of the object and stores what arrives under a
 * mutex. The readers take the same mutex, so other threads may log while a test looks at the
 * lines.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/log/Debug.h"

// Collects every log line while it exists; for tests that check what was logged.
class LogCapture {
public:
  struct Line {
    std::string message;
    std::string stackTrace;
    LogType type;
  };

  explicit LogCapture(bool quietStderr = true) : quietStderr_(quietStderr) {
    if (quietStderr_) Debug::SetStderrEnabled(false);
    // The callback holds this, so the object must stay at its address, which is why copying is
    // deleted.
    id_ = Debug::AddLogCallback([this](const std::string& message, const std::string& stackTrace, LogType type) {
      std::lock_guard lock(mutex_);
      lines_.push_back({message, stackTrace, type});
    });
  }
  ~LogCapture() {
    // Comes first, while the members the callback writes to still exist.
    Debug::RemoveLogCallback(id_);
    if (quietStderr_) Debug::SetStderrEnabled(true);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Line> Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  std::size_t Count(LogType type) const {
    std::lock_guard lock(mutex_);
    std::size_t count = 0;
    for (const auto& line : lines_) count += line.type == type ? 1 : 0;
    return count;
  }
  std::size_t Size() const {
    std::lock_guard lock(mutex_);
    return lines_.size();
  }

private:
  bool quietStderr_;
  int id_ = 0;
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
};
