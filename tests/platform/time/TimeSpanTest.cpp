/*
 * Splits the distance between two dates into days, hours, minutes, seconds and milliseconds, and
 * compares each part and the unsplit total with a table.
 */
#include "platform/time/TimeSpan.h"

#include <gtest/gtest.h>

namespace {

// Parts truncate toward zero, so a negative span has no positive part.
TEST(TimeSpan, PartsOfPositiveAndNegativeSpans) {
  struct Case {
    double seconds;
    int days, hours, minutes, wholeSeconds, milliseconds;
  };
  // 90061.25 is 86,400 + 3,600 + 60 + 1 + 0.25, hence one of each part and 250 ms. For -90 both
  // the minute and the seconds carry the sign: -1 and -30.
  for (const Case& c : {Case{0.0, 0, 0, 0, 0, 0}, Case{90061.25, 1, 1, 1, 1, 250}, Case{-90.0, 0, 0, -1, -30, 0},
                        Case{-0.5, 0, 0, 0, 0, -500}, Case{3 * 86400.0 - 0.001, 2, 23, 59, 59, 999}}) {
    const DateTime from{2026, 7, 4, 18, 30, 5};
    // The end date holds whole milliseconds, so a case needs a length that is a whole number of
    // milliseconds for TotalSeconds to match.
    const TimeSpan span = TimeSpan::Between(from, from.AddSeconds(c.seconds));
    EXPECT_EQ(span.Days(), c.days) << c.seconds;
    EXPECT_EQ(span.Hours(), c.hours) << c.seconds;
    EXPECT_EQ(span.Minutes(), c.minutes) << c.seconds;
    EXPECT_EQ(span.Seconds(), c.wholeSeconds) << c.seconds;
    EXPECT_EQ(span.Milliseconds(), c.milliseconds) << c.seconds;
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), c.seconds);
  }
}

}  // namespace
