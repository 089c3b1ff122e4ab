/*
 * Does calendar arithmetic and text conversion for DateTime. Calculations go through ticks counted
 * from 0001-01-01: Ticks turns the fields into a count, FromTicks turns a count back, and both
 * clamp to years 1 to 9999, so results stay on the timeline. DaysFromCivil and CivilFromDays do
 * the step between dates and day numbers. Formatting and exact parsing share one table of field
 * patterns, and both parsers return nullopt unless the finished value passes IsValid.
 */
#include "platform/time/DateTime.h"

#include <algorithm>
#include <cmath>

#include "platform/time/WallClock.h"

namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr std::int64_t kTicksPerDay = kSecondsPerDay * DateTime::kTicksPerSecond;
// Days from 0001-01-01 to 1970-01-01 on the proleptic Gregorian calendar.
constexpr std::int64_t kUnixEpochDay = 719'162;
constexpr std::int64_t kUnixEpochTicks = kUnixEpochDay * kTicksPerDay;

// Days since 1970-01-01 of a civil date (H. Hinnant's days_from_civil).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // Years are counted from March, so that the leap day comes last: January and February belong to
  // the year before.
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  // Day of that March-based year: 1 March gives 0, and 1 January gives (153 * 10 + 2) / 5 = 306.
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01, y is 1969, era 4, yoe 369 and doe 135080, so 584388 + 135080 - 719468 = 0.
  return era * 146'097 + doe - 719'468;
}

// The inverse of DaysFromCivil.
void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
  days += 719'468;
  const std::int64_t era = (days >= 0 ? days : days - 146'096) / 146'097;
  const std::int64_t doe = days - era * 146'097;
  // The corrections take out leap days before the division by 365. On the last day of an era,
  // 146096, they give (146096 - 100 + 4 - 1) / 365 = 399, where plain division would give 400.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

// Rounds toward minus infinity where / rounds toward zero: FloorDiv(-5, 10) is -1. ToUnixSeconds
// needs this before 1970, so that a part of a second counts to the second it lies in.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0); }

// A numeric field of the format language: the pattern, the field it stands for, its digits.
struct FormatField {
  std::string_view pattern;
  int DateTime::*field;
};

// Case matters: MM is the month, mm the minute. No pattern begins another, so their order is free.
constexpr FormatField kFormatFields[] = {
    {"yyyy", &DateTime::year}, {"fff", &DateTime::millisecond}, {"MM", &DateTime::month},  {"dd", &DateTime::day},
    {"HH", &DateTime::hour},   {"mm", &DateTime::minute},       {"ss", &DateTime::second},
};

const FormatField* FieldAt(std::string_view format, std::size_t pos) {
  for (const FormatField& f : kFormatFields) {
    if (format.substr(pos, f.pattern.size()) == f.pattern) return &f;
  }
  return nullptr;
}

void AppendPadded(std::string& out, int value, std::size_t width) {
  std::string digits = std::to_string(value);
  if (digits.size() < width) out.append(width - digits.size(), '0');
  out += digits;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a run of minDigits..maxDigits decimal digits.
bool ReadNumber(std::string_view text, std::size_t& pos, std::size_t minDigits, std::size_t maxDigits, int& out) {
  std::size_t count = 0;
  int value = 0;
  while (count < maxDigits && pos + count < text.size() && IsDigit(text[pos + count])) {
    value = value * 10 + (text[pos + count] - '0');
    ++count;
  }
  // With too few digits pos and out stay untouched. Digits beyond the maximum are left for the
  // caller: "123" with a maximum of 2 reads 12.
  if (count < minDigits) return false;
  pos += count;
  out = value;
  return true;
}

bool ReadLiteral(std::string_view text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

std::optional<DateTime> IfValid(const DateTime& value) {
  return value.IsValid() ? std::optional<DateTime>(value) : std::nullopt;
}

std::string_view TrimBlanks(std::string_view text) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

DateTime DateTime::Now() { return CurrentWallClock()->Now(); }

DateTime DateTime::MinValue() { return DateTime{}; }

DateTime DateTime::MaxValue() { return DateTime{9999, 12, 31, 23, 59, 59, 999}; }

bool DateTime::IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DateTime::DaysInMonth(int y, int m) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m < 1 || m > 12) return 0;
  return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

bool DateTime::IsValid() const {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
         hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59 && millisecond >= 0 &&
         millisecond <= 999;
}

std::int64_t DateTime::Ticks() const {
  // Fields are public and may hold anything; each is taken within its range so that the
  // arithmetic stays defined and an impossible value still lands on the timeline.
  const int y = std::clamp(year, 1, 9999);
  const int m = std::clamp(month, 1, 12);
  // Uses the clamped month, so DaysInMonth is at least 28 and the bounds are in order; 31 February
  // 2023 becomes the 28th.
  const int d = std::clamp(day, 1, DaysInMonth(y, m));
  const std::int64_t days = DaysFromCivil(y, m, d) + kUnixEpochDay;
  const std::int64_t seconds = days * kSecondsPerDay + std::int64_t{std::clamp(hour, 0, 23)} * 3600 +
                               std::int64_t{std::clamp(minute, 0, 59)} * 60 + std::clamp(second, 0, 59);
  return seconds * kTicksPerSecond + std::clamp(millisecond, 0, 999) * kTicksPerMillisecond;
}

// Counts outside the timeline become its first or last moment, and a remainder below a millisecond
// is dropped.
DateTime DateTime::FromTicks(std::int64_t ticks) {
  ticks = std::clamp<std::int64_t>(ticks, 0, MaxValue().Ticks());
  const std::int64_t days = ticks / kTicksPerDay;
  const std::int64_t milliseconds = (ticks % kTicksPerDay) / kTicksPerMillisecond;
  DateTime result;
  CivilFromDays(days - kUnixEpochDay, result.year, result.month, result.day);
  // For 3,723,004 milliseconds these lines give 1 hour, 2 minutes, 3 seconds and 4 milliseconds.
  result.hour = static_cast<int>(milliseconds / 3'600'000);
  result.minute = static_cast<int>(milliseconds / 60'000 % 60);
  result.second = static_cast<int>(milliseconds / 1'000 % 60);
  result.millisecond = static_cast<int>(milliseconds % 1'000);
  return result;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  const std::int64_t maxSeconds = MaxValue().Ticks() / kTicksPerSecond;
  // Clamped before the multiplication below, which could overflow for a large count.
  const std::int64_t clamped = std::clamp<std::int64_t>(seconds, -kUnixEpochTicks / kTicksPerSecond,
                                                        maxSeconds - kUnixEpochTicks / kTicksPerSecond);
  return FromTicks(kUnixEpochTicks + clamped * kTicksPerSecond);
}

std::int64_t DateTime::ToUnixSeconds() const { return FloorDiv(Ticks() - kUnixEpochTicks, kTicksPerSecond); }

DateTime DateTime::AddSeconds(double seconds) const {
  // NaN would pass through clamp unbounded, and casting it to an integer is undefined.
  if (std::isnan(seconds)) return *this;
  // Beyond the whole range the result is clamped anyway; bounding first keeps the cast defined.
  const std::int64_t wholeMilliseconds = MaxValue().Ticks() / kTicksPerMillisecond;
  const double rangeMilliseconds = static_cast<double>(wholeMilliseconds) + 1.0;
  // Rounds to whole milliseconds, so steps under half a millisecond change nothing, however often
  // they are added.
  const double milliseconds = std::clamp(std::round(seconds * 1000.0), -rangeMilliseconds, rangeMilliseconds);
  return FromTicks(Ticks() + static_cast<std::int64_t>(milliseconds) * kTicksPerMillisecond);
}

double DateTime::SecondsSince(const DateTime& earlier) const {
  return static_cast<double>(Ticks() - earlier.Ticks()) / static_cast<double>(kTicksPerSecond);
}

// Anything that is not a field pattern is copied as it stands; there is no escape. At 9:05,
// "HH:mm" gives "09:05".
std::string DateTime::ToString(std::string_view format) const {
  std::string out;
  for (std::size_t pos = 0; pos < format.size();) {
    if (const FormatField* f = FieldAt(format, pos)) {
      AppendPadded(out, this->*(f->field), f->pattern.size());
      pos += f->pattern.size();
    } else {
      out += format[pos++];
    }
  }
  return out;
}

// Each field needs its full width and all of the text must be used: "9:05" does not match "HH:mm".
// Fields the format leaves out keep their DateTime{} values.
std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format) {
  DateTime result;
  std::size_t at = 0;
  for (std::size_t pos = 0; pos < format.size();) {
    if (const FormatField* f = FieldAt(format, pos)) {
      if (!ReadNumber(text, at, f->pattern.size(), f->pattern.size(), result.*(f->field))) return std::nullopt;
      pos += f->pattern.size();
    } else if (!ReadLiteral(text, at, format[pos++])) {
      return std::nullopt;
    }
  }
  if (at != text.size()) return std::nullopt;
  return IfValid(result);
}

std::string DateTime::ToInvariantString() const { return ToString("MM/dd/yyyy HH:mm:ss"); }

// Looser than ParseExact: month, day and the time parts may have one digit, and the time or just
// its seconds may be absent. "1/2/2024 9:05" is 2 January at 9:05.
std::optional<DateTime> DateTime::ParseInvariant(std::string_view text) {
  text = TrimBlanks(text);
  DateTime result;
  std::size_t at = 0;
  const bool date = ReadNumber(text, at, 1, 2, result.month) && ReadLiteral(text, at, '/') &&
                    ReadNumber(text, at, 1, 2, result.day) && ReadLiteral(text, at, '/') &&
                    ReadNumber(text, at, 4, 4, result.year);
  if (!date) return std::nullopt;
  if (at < text.size()) {
    const std::size_t timeStart = at;
    while (at < text.size() && text[at] == ' ') ++at;
    // Requiring at > timeStart demands at least one space between date and time.
    const bool time = at > timeStart && ReadNumber(text, at, 1, 2, result.hour) && ReadLiteral(text, at, ':') &&
                      ReadNumber(text, at, 1, 2, result.minute) &&
                      (at == text.size() || (ReadLiteral(text, at, ':') && ReadNumber(text, at, 1, 2, result.second)));
    if (!time || at != text.size()) return std::nullopt;
  }
  return IfValid(result);
}
