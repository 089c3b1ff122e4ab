/*
 * Checks how a server's stated time becomes the game's clock. The first test covers reading the
 * HTTP date text into Unix seconds; the others feed such seconds to the clock directly. Until a
 * statement arrives the clock repeats the device's time. After that it adds elapsed monotonic time
 * to the statement and shifts the result into the local zone, so moving the device clock has no
 * effect.
 */
#include "platform/time/ServerTimeClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/time/HttpDate.h"

namespace {

TEST(HttpDate, ReadsTheFormServersSendAndNothingElse) {
  struct Case {
    const char* text;
    // Zero is a real answer, the epoch itself, so unreadable text has to give nullopt instead of
    // 0.
    std::optional<std::int64_t> unixSeconds;
  };
  for (const Case& c : {
           Case{"Sun, 06 Nov 1994 08:49:37 GMT", 784111777},
           Case{"Thu, 01 Jan 1970 00:00:00 GMT", 0},
           Case{"Sat, 26 Dec 2026 02:30:00 GMT", 1798252200},
           Case{"Sun, 06 Nov 1994 08:49:37 UTC", std::nullopt},
           Case{"Sunday, 06-Nov-94 08:49:37 GMT", std::nullopt},
           Case{"Sun, 31 Feb 1994 08:49:37 GMT", std::nullopt},
           Case{"Sun, 06 Foo 1994 08:49:37 GMT", std::nullopt},
           Case{"Sun, 06 Nov 1994 24:49:37 GMT", std::nullopt},
           Case{"Sun, 0x Nov 1994 08:49:37 GMT", std::nullopt},
           Case{"", std::nullopt},
       }) {
    EXPECT_EQ(ParseHttpDate(c.text), c.unixSeconds) << c.text;
  }
}

// A device clock that the player may move, a monotonic clock that only real time moves, and a
// time zone two hours ahead of UTC.
struct Clocks {
  static constexpr std::int64_t kZone = 2 * 3600;
  std::shared_ptr<ManualWallClock> device = std::make_shared<ManualWallClock>(DateTime{2026, 12, 26, 4, 0, 0});
  double monotonic = 1000.0;
  // The first lambda captures this and reads monotonic afresh on each call, so a test moves time
  // by changing that field. The clock is declared after device because members are initialized in
  // declaration order.
  ServerTimeClock clock{device, [this] { return monotonic; }, [](std::int64_t) { return kZone; }};
  // 02:30:00 UTC, 04:30:00 in the zone.
  static constexpr std::int64_t kServerUtc = 1798252200;
};

TEST(ServerTimeClock, IsTheDeviceClockUntilTheServerHasStatedTheTime) {
  Clocks clocks;
  EXPECT_FALSE(clocks.clock.FollowsServer());
  // The device's reading is already local, so the two-hour zone offset is not added to it.
  EXPECT_EQ(clocks.clock.Now(), (DateTime{2026, 12, 26, 4, 0, 0}));
  clocks.device->AdvanceSeconds(90.0);
  EXPECT_EQ(clocks.clock.Now(), (DateTime{2026, 12, 26, 4, 1, 30}));
}

TEST(ServerTimeClock, OnceStatedRunsOnRealTimeAndIgnoresTheDeviceClock) {
  Clocks clocks;
  clocks.clock.ObserveServerTime(Clocks::kServerUtc);
  EXPECT_TRUE(clocks.clock.FollowsServer());
  EXPECT_EQ(clocks.clock.Now(), (DateTime{2026, 12, 26, 4, 30, 0})) << "the server's time in the device's zone";
  // The two moves leave the device 25 hours behind, yet the reading below must not change, since
  // monotonic has stood still.
  clocks.device->AdvanceSeconds(25 * 3600.0);
  clocks.device->AdvanceSeconds(-50 * 3600.0);
  EXPECT_EQ(clocks.clock.Now(), (DateTime{2026, 12, 26, 4, 30, 0}));
  clocks.monotonic += 61.25;
  EXPECT_EQ(clocks.clock.Now(), (DateTime{2026, 12, 26, 4, 31, 1, 250}));
}

TEST(ServerTimeClock, ALaterStatementMovesTheClockOnlyWhenItDisagreesByMoreThanTwoSeconds) {
  struct Case {
    double statedOffset;  // the new statement, seconds from this clock's own reading
    bool taken;
  };
  // A difference of exactly two seconds is still ignored. After ten seconds the clock reads
  // 04:30:10: a statement 3 seconds ahead moves it to 04:30:13, and one 600 seconds behind takes
  // it back to 04:20:10.
  for (const Case& c : {Case{1.0, false}, Case{-2.0, false}, Case{3.0, true}, Case{-600.0, true}}) {
    Clocks clocks;
    clocks.clock.ObserveServerTime(Clocks::kServerUtc);
    clocks.monotonic += 10.0;
    clocks.clock.ObserveServerTime(Clocks::kServerUtc + 10 + static_cast<std::int64_t>(c.statedOffset));
    const DateTime expected = DateTime{2026, 12, 26, 4, 30, 10}.AddSeconds(c.taken ? c.statedOffset : 0.0);
    EXPECT_EQ(clocks.clock.Now(), expected) << c.statedOffset;
  }
}

}  // namespace
