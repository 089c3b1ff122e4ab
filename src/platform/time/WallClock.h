#pragma once

#include <cstdint>
#include <memory>

#include "platform/time/DateTime.h"

// The source of DateTime::Now(). Daily rewards and timers read the wall clock through it, so
// tests can swap in a ManualWallClock and move across days.
class WallClock {
public:
  virtual ~WallClock() = default;
  virtual DateTime Now() const = 0;
  // The game server's clock as its last answer stated it, in seconds since the Unix epoch
  // (UTC). A clock that follows the server (ServerTimeClock) takes it; the others ignore it.
  virtual void ObserveServerTime(std::int64_t /*utcSeconds*/) {}
};

// The device's local time.
class SystemWallClock : public WallClock {
public:
  DateTime Now() const override;
};

// A clock that moves only when told to. It counts 100 ns ticks and carries the fraction of a
// tick from step to step, so many small steps (one per frame) add up without drift.
class ManualWallClock : public WallClock {
public:
  explicit ManualWallClock(DateTime start);
  void Set(DateTime now);
  void AdvanceSeconds(double seconds);
  DateTime Now() const override;

private:
  std::int64_t ticks_;
  double carriedTicks_ = 0.0;
};

// Installs the clock behind DateTime::Now(); nullptr restores the system clock.
void SetWallClock(std::shared_ptr<WallClock> clock);
std::shared_ptr<WallClock> CurrentWallClock();
