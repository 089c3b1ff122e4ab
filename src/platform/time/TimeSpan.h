#pragma once

#include <cstdint>

#include "platform/time/DateTime.h"

// A signed length of time in 100 ns ticks, the difference of two DateTimes. Its parts truncate
// toward zero, so every part of a negative span is zero or negative: -90 s is 0 days, 0 hours,
// -1 minute, -30 seconds.
struct TimeSpan {
  static constexpr std::int64_t kTicksPerMillisecond = DateTime::kTicksPerMillisecond;
  static constexpr std::int64_t kTicksPerSecond = DateTime::kTicksPerSecond;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  std::int64_t ticks = 0;

  static TimeSpan Between(const DateTime& from, const DateTime& to) { return {to.Ticks() - from.Ticks()}; }

  int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
  int Milliseconds() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }
  double TotalSeconds() const { return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond); }
};
