#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/time/WallClock.h"

// The game's wall clock once the game server has stated the time. Timed gifts (the daily reward,
// the free bonus, the deal countdown) are measured on the wall clock, so a device clock moved
// forward would pay them early; after the first answer this clock runs from the server's time
// on a monotonic clock instead, which the device's date settings do not move. Until then, and
// offline from the start, it is the device clock.
//
// The server's Date header has whole seconds and arrives after some latency, so a new statement
// is taken only when it differs from this clock's own reading by more than kResyncSeconds: the
// clock does not jitter back and forth by a second with every answer.
//
// The result is local time in the device's time zone, like the device clock: the stored moments
// keep their meaning.
class ServerTimeClock : public WallClock {
public:
  static constexpr double kResyncSeconds = 2.0;

  // Seconds on a clock that only moves forward, at the pace of real time.
  using MonotonicSeconds = std::function<double()>;
  // Seconds local time is ahead of UTC at that UTC moment (daylight saving included).
  using LocalOffset = std::function<std::int64_t(std::int64_t utcSeconds)>;

  explicit ServerTimeClock(std::shared_ptr<WallClock> device, MonotonicSeconds monotonic = SteadySeconds,
                           LocalOffset localOffset = DeviceLocalOffset);

  DateTime Now() const override;
  void ObserveServerTime(std::int64_t utcSeconds) override;
  bool FollowsServer() const;

  static double SteadySeconds();
  static std::int64_t DeviceLocalOffset(std::int64_t utcSeconds);

private:
  struct Anchor {
    double serverUtc;
    double monotonic;
  };
  std::optional<double> ServerUtcNow() const;  // nullopt before the first statement

  std::shared_ptr<WallClock> device_;
  MonotonicSeconds monotonic_;
  LocalOffset localOffset_;
  mutable std::mutex mutex_;  // answers are read on the main thread, but Now() may be asked anywhere
  std::optional<Anchor> anchor_;
};
