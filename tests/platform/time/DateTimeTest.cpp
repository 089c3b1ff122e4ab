/*
 * Pins down the calendar type by checking each result against hand-computed field values, ticks
 * and Unix seconds. Most tests build values through At and walk a table of cases, so a new edge
 * case is usually one more row. Ticks serve as the common timeline: round trips, ordering and
 * clamping are all judged through them. The text tests first fix what ToString writes and then
 * rely on that output when reading it back. Values resolve to whole milliseconds, and arithmetic
 * that would leave the supported range stops at MinValue or MaxValue.
 */
#include "platform/time/DateTime.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Fills in the fields exactly as given, with no checking, which is why later tests can use it to
// build dates such as February 30.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) { return {y, mo, d, h, mi, s, ms}; }

// Ticks count from the start of year 1 at 10,000,000 per second. The 1970 value follows from that:
// 719,162 days * 86,400 seconds * 10,000,000 = 621,355,968,000,000,000.
TEST(DateTime, TicksAndUnixSecondsSitOnTheKnownTimeline) {
  EXPECT_EQ(DateTime{}.Ticks(), 0);
  EXPECT_EQ(At(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(At(2026, 7, 4, 18, 30, 5).ToUnixSeconds(), 1'783'189'805);
  EXPECT_EQ(At(2000, 2, 29, 12).ToUnixSeconds(), 951'825'600);
  EXPECT_EQ(DateTime::FromUnixSeconds(1'783'189'805), At(2026, 7, 4, 18, 30, 5));
  // A negative count must borrow from the day, month and year: one second before the epoch is the
  // last second of 1969.
  EXPECT_EQ(DateTime::FromUnixSeconds(-1), At(1969, 12, 31, 23, 59, 59));
  EXPECT_EQ(At(1969, 12, 31, 23, 59, 59, 500).ToUnixSeconds(), -1);  // rounded down, not towards zero
}

// The cases sit on both sides of places where day counting tends to slip: 1900 has no February 29
// while 1600 and 2000 do, and both ends of the range are included.
TEST(DateTime, TicksRoundTripAcrossLeapDaysMonthEndsAndTheWholeRange) {
  const DateTime cases[] = {
      DateTime::MinValue(),
      At(1, 12, 31, 23, 59, 59, 999),
      At(1600, 2, 29),
      At(1900, 2, 28, 23, 59, 59),
      At(1900, 3, 1),
      At(2000, 2, 29, 6, 7, 8, 9),
      At(2024, 2, 29),
      At(2023, 12, 31, 23, 59, 59),
      At(2026, 4, 30, 12, 0, 0, 1),
      At(9999, 12, 31),
      DateTime::MaxValue(),
  };
  for (const DateTime& value : cases) {
    SCOPED_TRACE(value.ToString("yyyy-MM-dd HH:mm:ss.fff"));
    ASSERT_TRUE(value.IsValid());
    EXPECT_EQ(DateTime::FromTicks(value.Ticks()), value);
    // The largest remainder that still belongs to the same millisecond. FromTicks must round down
    // here, as rounding to the nearest would move each value on by one millisecond.
    EXPECT_EQ(DateTime::FromTicks(value.Ticks() + DateTime::kTicksPerMillisecond - 1), value);  // sub-ms dropped
  }
}

// Seconds are rounded to the nearest millisecond: 0.0004 s is 0.4 ms and adds nothing, while
// 0.0016 s is 1.6 ms and adds 2. Sums beyond either end saturate, infinity included, and NaN
// leaves the start unchanged. The 2100 row lands on March 1 because a century year not divisible
// by 400 has no leap day.
TEST(DateTime, AddSecondsCrossesDaysMonthsYearsAndLeapDays) {
  struct Case {
    DateTime start;
    double seconds;
    DateTime expected;
  };
  const Case cases[] = {
      {At(2024, 2, 28, 23, 59, 59), 1, At(2024, 2, 29)},
      {At(2023, 2, 28, 12), 86'400, At(2023, 3, 1, 12)},
      {At(2100, 2, 28), 86'400, At(2100, 3, 1)},
      {At(2000, 2, 28), 86'400, At(2000, 2, 29)},
      {At(2026, 12, 31, 23, 59, 59, 999), 0.001, At(2027, 1, 1)},
      {At(2026, 3, 1), -1, At(2026, 2, 28, 23, 59, 59)},
      {At(2026, 7, 4, 18, 30, 5), 3 * 86'400 + 0.25, At(2026, 7, 7, 18, 30, 5, 250)},
      {At(2026, 7, 4), 0.0004, At(2026, 7, 4)},
      {At(2026, 7, 4), 0.0016, At(2026, 7, 4, 0, 0, 0, 2)},
      {DateTime::MaxValue(), 1, DateTime::MaxValue()},
      {DateTime::MinValue(), -1, DateTime::MinValue()},
      {At(2026, 7, 4), 1e300, DateTime::MaxValue()},
      {At(2026, 7, 4), -INFINITY, DateTime::MinValue()},
      {At(2026, 7, 4), NAN, At(2026, 7, 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start.ToString("yyyy-MM-dd HH:mm:ss.fff") + " + " + std::to_string(c.seconds));
    EXPECT_EQ(c.start.AddSeconds(c.seconds), c.expected);
  }
}

// From 18:30:05.250 to 18:30:06 the next day is 86,400 + 0.75 seconds. Swapping the operands
// changes only the sign.
TEST(DateTime, SecondsSinceIsSignedAndKeepsMilliseconds) {
  const DateTime a = At(2026, 7, 4, 18, 30, 5, 250);
  const DateTime b = At(2026, 7, 5, 18, 30, 6);
  EXPECT_DOUBLE_EQ(b.SecondsSince(a), 86'400.75);
  EXPECT_DOUBLE_EQ(a.SecondsSince(b), -86'400.75);
  EXPECT_DOUBLE_EQ(a.SecondsSince(a), 0.0);
}

TEST(DateTime, OrdersChronologically) {
  std::vector<DateTime> values = {At(2026, 7, 4, 18, 30, 5, 1), At(2025, 12, 31), At(2026, 7, 4, 18, 30, 5),
                                  At(2026, 1, 31, 23), At(2026, 7, 4, 9)};
  std::sort(values.begin(), values.end());
  // Sorting uses the type's own comparison, while this check uses ticks, so the two orders must
  // agree. The strict comparison works because the five values are all different.
  for (std::size_t i = 1; i < values.size(); ++i) EXPECT_LT(values[i - 1].Ticks(), values[i].Ticks());
  EXPECT_LT(At(2026, 2, 1), At(2026, 10, 1));
  EXPECT_EQ(At(2026, 2, 1), At(2026, 2, 1));
}

TEST(DateTime, CalendarRules) {
  EXPECT_TRUE(DateTime::IsLeapYear(2024));
  EXPECT_TRUE(DateTime::IsLeapYear(2000));
  EXPECT_FALSE(DateTime::IsLeapYear(1900));
  EXPECT_FALSE(DateTime::IsLeapYear(2026));
  const int days2026[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(DateTime::DaysInMonth(2026, m), days2026[m - 1]) << m;
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  // A month outside 1 to 12 yields 0 days instead of failing.
  EXPECT_EQ(DateTime::DaysInMonth(2024, 13), 0);
}

// Ticks accepts fields that IsValid refuses and pulls each one into its range first. The day is
// limited by its month, so February 30, 2026 counts as February 28 and does not roll over into
// March.
TEST(DateTime, ImpossibleFieldsStillLandOnTheTimelineClamped) {
  EXPECT_FALSE(At(2026, 2, 30).IsValid());
  EXPECT_EQ(At(2026, 2, 30).Ticks(), At(2026, 2, 28).Ticks());
  EXPECT_EQ(At(2'000'000'000, 99, 99, 99, 99, 99, 9999).Ticks(), DateTime::MaxValue().Ticks());
}

TEST(DateTime, ToStringPadsEveryField) {
  const DateTime value = At(2026, 7, 4, 8, 3, 5, 7);
  EXPECT_EQ(value.ToString("yyyyMMddHHmmss"), "20260704080305");
  EXPECT_EQ(value.ToString("yyyy-MM-dd HH:mm:ss.fff"), "2026-07-04 08:03:05.007");
  // The year is padded to four digits, so year 99 is written as 0099.
  EXPECT_EQ(At(99, 1, 2).ToString("yyyy/dd"), "0099/02");
  // Letters that do not form a complete field are copied as they stand: the single d and y in
  // "day" and the f in "of" survive, while dd and MM are replaced.
  EXPECT_EQ(value.ToString("day dd of MM"), "day 04 of 07");
  EXPECT_EQ(value.ToInvariantString(), "07/04/2026 08:03:05");
}

TEST(DateTime, ParseExactReadsWhatToStringWrites) {
  // These values have no milliseconds, because the pattern does not write them and a fraction
  // would be lost on the way back.
  const DateTime values[] = {At(2026, 7, 4, 18, 30, 5), At(2024, 2, 29), At(2000, 2, 29, 23, 59, 59), At(1, 1, 1),
                             At(9999, 12, 31, 23, 59, 59)};
  for (const DateTime& value : values) {
    EXPECT_EQ(DateTime::ParseExact(value.ToString("yyyyMMddHHmmss"), "yyyyMMddHHmmss"), value);
  }
  EXPECT_EQ(DateTime::ParseExact("2026-07-04 18:30:05.250", "yyyy-MM-dd HH:mm:ss.fff"), At(2026, 7, 4, 18, 30, 5, 250));
  EXPECT_EQ(DateTime::ParseExact("04.07.2026", "dd.MM.yyyy"), At(2026, 7, 4));
}

TEST(DateTime, ParseExactRejectsImpossibleOrMisshapenText) {
  // Several entries keep the pattern's length of fourteen characters, among them the letter O and
  // the sign with a blank, so counting characters is not enough: each position of a field has to
  // hold a digit.
  const char* bad[] = {
      "20260230120000",   // February 30
      "20230229000000",   // no leap day in 2023
      "19000229000000",   // nor in 1900
      "20261301000000",   // month 13
      "20260001000000",   // month 0
      "20260700000000",   // day 0
      "20260704240000",   // hour 24
      "20260704186000",   // minute 60
      "20260704183060",   // second 60
      "00000704183005",   // year 0
      "2026070418300",    // one digit short
      "202607041830055",  // one digit too many
      "2026O704183005",   // letter O for zero
      "+026070418300 ",   // sign and blank
      " 20260704183005",  // leading blank
      "",
  };
  for (const char* text : bad) EXPECT_FALSE(DateTime::ParseExact(text, "yyyyMMddHHmmss")) << '"' << text << '"';
  EXPECT_FALSE(DateTime::ParseExact("2026/07/04", "yyyy-MM-dd"));  // literals must match
}

// Month, day, hour, minute and second may have one digit. Seconds, or the whole time, may be left
// out and then read as zero, and surrounding whitespace is ignored.
TEST(DateTime, ParseInvariantTakesTheInvariantFormAndItsShortVariants) {
  struct Case {
    const char* text;
    DateTime expected;
  };
  const Case good[] = {
      {"07/04/2026 18:30:05", At(2026, 7, 4, 18, 30, 5)},
      {"7/4/2026 8:30:05", At(2026, 7, 4, 8, 30, 5)},
      {"7/4/2026 8:3:5", At(2026, 7, 4, 8, 3, 5)},
      {"12/31/2026 23:59", At(2026, 12, 31, 23, 59)},
      {"02/29/2024", At(2024, 2, 29)},
      {"  07/04/2026 18:30:05\n", At(2026, 7, 4, 18, 30, 5)},
  };
  for (const Case& c : good) EXPECT_EQ(DateTime::ParseInvariant(c.text), c.expected) << c.text;
  // Every field but the year has a single digit, so the zeros that ToInvariantString adds must be
  // read back correctly.
  const DateTime round = At(2026, 1, 9, 7, 5, 3);
  EXPECT_EQ(DateTime::ParseInvariant(round.ToInvariantString()), round);
}

TEST(DateTime, ParseInvariantRejectsOtherForms) {
  // The leniency has limits: the year needs four digits, a month of three digits is refused, an
  // hour needs its minutes, and nothing may follow the seconds.
  const char* bad[] = {
      "",
      "07/04/26 18:30:05",
      "2026-07-04 18:30:05",
      "13/01/2026 00:00:00",
      "02/30/2026 00:00:00",
      "02/29/2023",
      "07/04/2026 24:00:00",
      "07/04/2026 18:60",
      "07/04/2026T18:30:05",
      "07/04/2026 18:30:05 PM",
      "07/04/2026 18",
      "07/04/2026 18:30:",
      "007/04/2026",
      "07/04/2026 18:30:05:01",
  };
  for (const char* text : bad) EXPECT_FALSE(DateTime::ParseInvariant(text)) << '"' << text << '"';
}

}  // namespace
