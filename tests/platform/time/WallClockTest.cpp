/*
 * Exercises the replaceable clock behind DateTime::Now, both installed for the whole process and
 * as a standalone object. A manual clock moves only when it is set or advanced, which makes
 * midnight, long runs and the calendar's limits repeatable.
 */
#include "platform/time/WallClock.h"

#include <gtest/gtest.h>

namespace {

class WallClockTest : public ::testing::Test {
protected:
  // The installed clock outlives a test, so without this a later test would read a frozen time.
  void TearDown() override { SetWallClock(nullptr); }
};

TEST_F(WallClockTest, ManualClockDrivesNowAcrossMidnight) {
  auto clock = std::make_shared<ManualWallClock>(DateTime{2026, 7, 4, 23, 59, 30});
  SetWallClock(clock);
  EXPECT_EQ(DateTime::Now(), (DateTime{2026, 7, 4, 23, 59, 30}));
  clock->AdvanceSeconds(45.5);
  EXPECT_EQ(DateTime::Now(), (DateTime{2026, 7, 5, 0, 0, 15, 500}));
  clock->Set(DateTime{2027, 1, 1});
  EXPECT_EQ(DateTime::Now(), (DateTime{2027, 1, 1}));
  clock->AdvanceSeconds(-86'400 * 2);
  EXPECT_EQ(DateTime::Now(), (DateTime{2026, 12, 30}));
}

TEST_F(WallClockTest, ManyFrameSizedStepsAddUpWithoutDrift) {
  const DateTime start{2026, 7, 4, 12};
  ManualWallClock clock(start);
  // 216,000 steps of 16.67 ms make one hour. The clock has to carry the fraction between steps:
  // rounding each to 17 ms would end at 3,672 seconds.
  for (int frame = 0; frame < 60 * 3600; ++frame) clock.AdvanceSeconds(1.0 / 60.0);
  // Now() drops the sub-millisecond rest, so one millisecond short is exact here.
  EXPECT_NEAR(clock.Now().SecondsSince(start), 3600.0, 0.002);
}

TEST_F(WallClockTest, ManualClockStaysWithinTheCalendar) {
  ManualWallClock clock(DateTime::MaxValue());
  clock.AdvanceSeconds(1e300);
  EXPECT_EQ(clock.Now(), DateTime::MaxValue());
  // Having stopped at the upper limit, the clock must still be able to move back down.
  clock.AdvanceSeconds(-1e300);
  EXPECT_EQ(clock.Now(), DateTime::MinValue());
}

TEST_F(WallClockTest, NullptrRestoresTheSystemClock) {
  SetWallClock(std::make_shared<ManualWallClock>(DateTime{1999, 1, 1}));
  SetWallClock(nullptr);
  const DateTime now = DateTime::Now();
  EXPECT_TRUE(now.IsValid());
  // The 1999 clock installed above would fail this check, so passing shows that it was really
  // replaced.
  EXPECT_GE(now.year, 2024);
  EXPECT_TRUE(SystemWallClock().Now().IsValid());
}

}  // namespace
