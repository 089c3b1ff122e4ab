#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A local wall-clock date and time with millisecond resolution, on a uniform timeline without
// time zones or leap seconds, from 0001-01-01 00:00:00.000 to 9999-12-31 23:59:59.999.
// Values built from ticks, Unix seconds or arithmetic are clamped to that range.
struct DateTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;

  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 1'000 * kTicksPerMillisecond;

  // From the current WallClock (see WallClock.h).
  static DateTime Now();

  static DateTime FromUnixSeconds(std::int64_t seconds);
  std::int64_t ToUnixSeconds() const;  // whole seconds, rounded down

  // 100 ns units since 0001-01-01 00:00:00. Fields outside their ranges count as clamped.
  std::int64_t Ticks() const;
  static DateTime FromTicks(std::int64_t ticks);

  // Rounded to the nearest millisecond.
  DateTime AddSeconds(double seconds) const;
  // this - earlier, in seconds (negative when `earlier` is later).
  double SecondsSince(const DateTime& earlier) const;

  // Replaces the fields yyyy MM dd HH mm ss fff with zero-padded numbers; every other
  // character is copied, e.g. ToString("yyyyMMddHHmmss") == "20260704183005".
  std::string ToString(std::string_view format) const;
  // The same fields with exactly that many digits and the literal characters matching
  // exactly; nullopt for any other text or an impossible date or time.
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);

  // "MM/dd/yyyy HH:mm:ss", e.g. "07/04/2026 18:30:05".
  std::string ToInvariantString() const;
  // Reads that form. Like the invariant culture it also takes one-digit month, day, hour,
  // minute and second, a missing seconds part, a date alone, and surrounding blanks.
  static std::optional<DateTime> ParseInvariant(std::string_view text);

  bool IsValid() const;
  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);  // 0 for a month outside 1..12
  static DateTime MinValue();
  static DateTime MaxValue();

  auto operator<=>(const DateTime&) const = default;
};
