/*
 * Turns a fixed-width HTTP date into Unix seconds in stages: length and separators first, then the
 * month name, the digit fields and last the calendar check. A failure at any stage gives nullopt.
 * The weekday letters take no part in the result.
 */
#include "platform/time/HttpDate.h"

#include <array>

#include "platform/time/DateTime.h"

namespace {

// Exactly `digits` decimal digits at `at`.
std::optional<int> Number(std::string_view text, std::size_t at, std::size_t digits) {
  if (at + digits > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = at; i < at + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::optional<std::int64_t> ParseHttpDate(std::string_view text) {
  // "Sun, 06 Nov 1994 08:49:37 GMT": every field at a fixed place.
  static constexpr std::string_view kShape = "Www, dd Mmm yyyy hh:mm:ss GMT";
  static constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // The size test must stay first: it stops the evaluation before text[7] or substr(25) could
  // reach past a shorter text.
  if (text.size() != kShape.size() || text.substr(3, 2) != ", " || text[7] != ' ' || text[11] != ' ' ||
      text[16] != ' ' || text[19] != ':' || text[22] != ':' || text.substr(25) != " GMT") {
    return std::nullopt;
  }
  int month = 0;
  for (std::size_t i = 0; i < kMonths.size(); ++i) {
    // An unmatched name leaves month at 0, which is refused below; "Nov" at index 10 gives 11.
    if (text.substr(8, 3) == kMonths[i]) month = static_cast<int>(i) + 1;
  }
  const auto day = Number(text, 5, 2);
  const auto year = Number(text, 12, 4);
  const auto hour = Number(text, 17, 2);
  const auto minute = Number(text, 20, 2);
  const auto second = Number(text, 23, 2);
  if (month == 0 || !day || !year || !hour || !minute || !second) return std::nullopt;
  const DateTime moment{*year, month, *day, *hour, *minute, *second, 0};
  // Two digits can still spell hour 99, so the field ranges are left to IsValid().
  if (!moment.IsValid()) return std::nullopt;
  return moment.ToUnixSeconds();
}
