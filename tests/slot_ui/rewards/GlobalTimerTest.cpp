/*
 * Drives GlobalTimer, a countdown on the wall clock whose run is kept in Settings under keys that
 * begin with the timer's name. The constructor begins a run or picks up a stored one; Update,
 * called by hand here, records a new run's start, reports the rest and raises the passed event
 * once per run. Because the passed time is measured from the start, a run goes on across timer
 * objects and follows the clock in both directions.
 */
#include "slot_ui/rewards/GlobalTimer.h"

#include <string>
#include <vector>

#include "RewardClock.h"
#include "platform/log/LogCapture.h"
#include "platform/settings/Settings.h"

namespace {

using Zelto::GlobalTimer;
using Zelto::TimerParts;

class GlobalTimerTest : public RewardClockTest {
protected:
  // Every rest tick as it was reported.
  std::vector<TimerParts> rests;
  int passes = 0;

  void Watch(GlobalTimer& timer) {
    timer.TickRestDaysHourMinSecEvent.Add([this](int d, int h, int m, float s) { rests.push_back({d, h, m, s}); });
    timer.TimePassedEvent.Add([this] { ++passes; });
  }
  void Tick(GlobalTimer& timer, double seconds) {
    clock->AdvanceSeconds(seconds);
    timer.Update();
  }
};

TEST_F(GlobalTimerTest, ANewRunStoresItsStartAndReportsOnceAWallSecondUntilItPasses) {
  Settings::SetString("t_startTick", "01/01/2020 00:00:00");  // an old run, cleared by a new one
  // Only a start is stored here, without a last tick or a length, and a new run begins although
  // the last argument is false. The tests below that write a run by hand store all three keys.
  GlobalTimer timer("t", 0, 0, 0, 3, false);
  EXPECT_FALSE(Settings::HasKey("t_startTick"));
  EXPECT_EQ(Settings::GetString("t_initTime"), "3");
  Watch(timer);

  timer.Update();
  EXPECT_EQ(Settings::GetString("t_startTick"), "07/04/2026 18:30:05");
  EXPECT_TRUE(rests.empty());
  Tick(timer, 0.6);
  EXPECT_TRUE(rests.empty()) << "less than a second since the last tick";
  Tick(timer, 0.6);
  ASSERT_EQ(rests.size(), 1u);
  EXPECT_EQ(rests.back(), (TimerParts{0, 0, 0, 2.0f}));  // 1.8 s left: the fraction rounds up
  EXPECT_EQ(Settings::GetString("t_lastTick"), "07/04/2026 18:30:06");
  Tick(timer, 2.0);
  EXPECT_EQ(passes, 1);
  EXPECT_TRUE(timer.IsTimePassed());
  EXPECT_EQ(rests.back(), TimerParts{});
  EXPECT_EQ(timer.PassedTime(), (TimerParts{0, 0, 0, 3.0f}));
  Tick(timer, 5.0);
  EXPECT_EQ(passes, 1) << "a passed timer stays quiet";
  EXPECT_EQ(rests.size(), 2u);

  timer.Restart();
  timer.Update();
  Tick(timer, 3.0);
  EXPECT_EQ(passes, 2) << "a restarted run counts the full span again from the restart";
}

TEST_F(GlobalTimerTest, AStoredRunContinuesWhereItStood) {
  // Three hours, started an hour ago.
  {
    GlobalTimer first("daily", 0, 3, 0, 0, true);
    first.Update();
  }
  clock->AdvanceSeconds(3600.0);
  GlobalTimer timer("daily", 0, 3, 0, 0, false);
  Watch(timer);
  Tick(timer, 1.0);
  ASSERT_EQ(rests.size(), 1u);
  EXPECT_EQ(rests[0].days, 0);
  EXPECT_EQ(rests[0].hours, 1);
  EXPECT_EQ(rests[0].minutes, 59);
  // 3601 seconds had passed, so this step reaches 10799 of 10800 and the next one reaches the span
  // exactly, which counts as passed.
  Tick(timer, 2 * 3600.0 - 2.0);
  EXPECT_EQ(passes, 0);
  Tick(timer, 1.0);
  EXPECT_EQ(passes, 1);
}

TEST_F(GlobalTimerTest, AZeroSpanContinuesWithTheStoredLengthOrNoneWhenItIsUnreadable) {
  struct Case {
    const char* storedInitTime;
    double initTime;
    bool parseError;
  };
  for (const Case& c : {Case{"90", 90.0, false}, Case{"1.5", 1.5, false}, Case{"ninety", 0.0, true},
                        Case{"90s", 0.0, true}, Case{"", 0.0, true}}) {
    Settings::SetString("z_startTick", "07/04/2026 18:30:00");
    Settings::SetString("z_lastTick", "07/04/2026 18:30:01");
    Settings::SetString("z_initTime", c.storedInitTime);
    // Capturing starts before the timer is built, because the stored length is parsed in its
    // constructor.
    LogCapture log;
    GlobalTimer timer("z", 0, 0, 0, 0, false);
    EXPECT_EQ(timer.InitTime(), c.initTime) << c.storedInitTime;
    bool logged = false;
    for (const auto& line : log.Lines()) logged |= line.message == "try parse error";
    EXPECT_EQ(logged, c.parseError) << c.storedInitTime;
  }
}

TEST_F(GlobalTimerTest, SpanPartsAreClamped) {
  struct Case {
    int days, hours, minutes, seconds;
    double initTime;
  };
  // Negative parts become 0 and hours, minutes and seconds stop at a full unit: 30 hours count as
  // 24, and -2 hours with 70 minutes give 0 + 60 minutes, 3600 seconds.
  for (const Case& c : {Case{-1, 0, 0, 5, 5.0}, Case{0, 30, 0, 0, 24 * 3600.0}, Case{0, -2, 70, 0, 3600.0},
                        Case{0, 0, 0, 75, 60.0}, Case{2, 1, 1, 1, 2 * 86400.0 + 3661.0}}) {
    EXPECT_EQ(GlobalTimer("c", c.days, c.hours, c.minutes, c.seconds, true).InitTime(), c.initTime);
  }
}

TEST_F(GlobalTimerTest, UnreadableStoredMomentsAreNowWithADebugLine) {
  LogCapture log;
  EXPECT_EQ(GlobalTimer::DTFromSring(""), kStart);
  EXPECT_EQ(GlobalTimer::DTFromSring("07/04/2026 18:00:00"), (DateTime{2026, 7, 4, 18, 0, 0}));
  EXPECT_EQ(GlobalTimer::DTFromSring("13/45/2026 99:00:00"), kStart);
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_EQ(log.Lines().back().message, "13/45/2026 99:00:00--> Bad Format");
  EXPECT_EQ(GlobalTimer::GetTimeSpanSeconds("07/04/2026 18:00:00", "07/04/2026 18:30:05"), 1805.0);

  // A damaged start restarts the countdown from the moment it is read.
  Settings::SetString("d_startTick", "garbage");
  Settings::SetString("d_lastTick", "garbage");
  Settings::SetString("d_initTime", "10");
  GlobalTimer timer("d", 0, 0, 0, 10, false);
  Watch(timer);
  // The first Update comes 9 seconds after construction, yet the pass follows at 10, so the
  // damaged start was taken as now in the constructor. Taken at this Update instead, only 1 second
  // would have counted by then.
  Tick(timer, 9.0);
  EXPECT_EQ(passes, 0);
  Tick(timer, 1.0);
  EXPECT_EQ(passes, 1);
}

// Seconds are the whole seconds plus the milliseconds rounded, halves to even.
TEST_F(GlobalTimerTest, PassedSecondsRoundTheirFractionHalvesToEven) {
  struct Case {
    double after;
    float seconds;
  };
  // The fraction is rounded apart from the whole seconds, so 1.5 gives 1 + 0 and not 2. 59.6 gives
  // 59 + 1, so the seconds part can read 60.
  for (const Case& c : {Case{1.5, 1.0f}, Case{2.5, 2.0f}, Case{2.7, 3.0f}, Case{2.4, 2.0f}, Case{59.6, 60.0f}}) {
    GlobalTimer timer("r", 0, 1, 0, 0, true);
    timer.Update();
    Tick(timer, c.after);
    EXPECT_EQ(timer.PassedTime().seconds, c.seconds) << c.after;
  }
}

TEST_F(GlobalTimerTest, AClockMovedBackMakesTheCountdownLonger) {
  GlobalTimer timer("b", 0, 0, 0, 10, true);
  Watch(timer);
  timer.Update();
  // The start stays where it was, so the rest grows from 10 to 40 seconds and the pass waits until
  // the clock is 10 seconds past that start.
  Tick(timer, -30.0);
  Tick(timer, 30.0 + 9.0);
  EXPECT_EQ(passes, 0);
  Tick(timer, 1.0);
  EXPECT_EQ(passes, 1);
}

}  // namespace
