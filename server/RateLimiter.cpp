/*
 * Blocked only reads the window that a key's failures fall in; Failed opens, restarts and counts
 * that window, and Succeeded forgets the key, all under one mutex.
 */
#include "server/RateLimiter.h"

#include <algorithm>

std::optional<std::int64_t> RateLimiter::Blocked(std::string_view key, std::int64_t now) {
  const std::lock_guard lock(mutex_);
  const auto found = windows_.find(std::string(key));
  if (found == windows_.end() || found->second.failures < limit_) return std::nullopt;
  const std::int64_t end = found->second.start + window_;
  if (now >= end) return std::nullopt;
  return end - now;
}

void RateLimiter::Failed(std::string_view key, std::int64_t now) {
  const std::lock_guard lock(mutex_);
  Window& window = windows_[std::string(key)];
  // An entry just made by operator[] has no failures, so its window starts here too. With a
  // 60-second window begun at 100, a failure at 159 still counts in it; one at 160 starts a new
  // window.
  if (window.failures == 0 || now >= window.start + window_) window = Window{now, 0};
  ++window.failures;
  if (windows_.size() >= dropAt_) DropEnded(now);
}

void RateLimiter::Succeeded(std::string_view key) {
  const std::lock_guard lock(mutex_);
  windows_.erase(std::string(key));
}

void RateLimiter::DropEnded(std::int64_t now) {
  std::erase_if(windows_, [&](const auto& entry) { return now >= entry.second.start + window_; });
  // The next sweep waits until the table has doubled, so sweeping stays cheap per failure.
  dropAt_ = std::max<std::size_t>(1024, windows_.size() * 2);
}
