#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

// Counts failures per key (an account, an address) in fixed windows: after `limit` failures in
// one window the key is blocked until the window ends. Times are seconds on the caller's clock.
// Thread-safe. Keys whose window is over are dropped as new ones arrive, so the table stays as
// small as the keys that failed lately.
class RateLimiter {
public:
  RateLimiter(int limit, std::int64_t windowSeconds) : limit_(limit), window_(windowSeconds) {}

  // The seconds until the key may try again, or no value when it may try now.
  std::optional<std::int64_t> Blocked(std::string_view key, std::int64_t now);
  void Failed(std::string_view key, std::int64_t now);
  void Succeeded(std::string_view key);

private:
  struct Window {
    std::int64_t start = 0;
    int failures = 0;
  };
  void DropEnded(std::int64_t now);

  int limit_;
  std::int64_t window_;
  std::mutex mutex_;
  std::unordered_map<std::string, Window> windows_;
  std::size_t dropAt_ = 1024;
};
