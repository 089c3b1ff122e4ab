/*
 * Extrapolates the server's time from one anchor, a stated UTC second paired with the monotonic
 * reading taken when it was accepted. Now() adds the monotonic time elapsed since then and shifts
 * the sum to local time; without an anchor it asks the device clock.
 */
#include "platform/time/ServerTimeClock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

ServerTimeClock::ServerTimeClock(std::shared_ptr<WallClock> device, MonotonicSeconds monotonic, LocalOffset localOffset)
    : device_(std::move(device)), monotonic_(std::move(monotonic)), localOffset_(std::move(localOffset)) {}

// The caller must already hold mutex_, which is not recursive, so locking it again here would
// hang.
std::optional<double> ServerTimeClock::ServerUtcNow() const {
  if (!anchor_) return std::nullopt;
  return anchor_->serverUtc + (monotonic_() - anchor_->monotonic);
}

DateTime ServerTimeClock::Now() const {
  std::optional<double> utc;
  {
    const std::lock_guard lock(mutex_);
    utc = ServerUtcNow();
  }
  if (!utc) return device_->Now();
  // The offset lookup takes whole seconds, so 100.25 is split into 100 and 0.25, and the fraction
  // is added back last.
  const double whole = std::floor(*utc);
  const auto seconds = static_cast<std::int64_t>(whole);
  return DateTime::FromUnixSeconds(seconds + localOffset_(seconds)).AddSeconds(*utc - whole);
}

void ServerTimeClock::ObserveServerTime(std::int64_t utcSeconds) {
  const std::lock_guard lock(mutex_);
  const auto stated = static_cast<double>(utcSeconds);
  // A reading of 100.0 keeps its anchor when 102 is stated and is re-anchored by 103.
  if (const auto current = ServerUtcNow(); current && std::abs(*current - stated) <= kResyncSeconds) return;
  anchor_ = Anchor{stated, monotonic_()};
}

bool ServerTimeClock::FollowsServer() const {
  const std::lock_guard lock(mutex_);
  return anchor_.has_value();
}

double ServerTimeClock::SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::int64_t ServerTimeClock::DeviceLocalOffset(std::int64_t utcSeconds) {
  const auto moment = static_cast<std::time_t>(utcSeconds);
  std::tm local{};
  localtime_r(&moment, &local);
  return local.tm_gmtoff;
}
