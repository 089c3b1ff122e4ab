#include "platform/time/WallClock.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <mutex>

namespace {

std::mutex gClockMutex;
std::shared_ptr<WallClock> gClock;

}  // namespace

DateTime SystemWallClock::Now() const {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  // A leap second (tm_sec 60) is folded into the last second of its minute.
  return DateTime{local.tm_year + 1900,
                  local.tm_mon + 1,
                  local.tm_mday,
                  local.tm_hour,
                  local.tm_min,
                  std::min(local.tm_sec, 59),
                  static_cast<int>(now.tv_nsec / 1'000'000)};
}

ManualWallClock::ManualWallClock(DateTime start) : ticks_(start.Ticks()) {}

void ManualWallClock::Set(DateTime now) {
  ticks_ = now.Ticks();
  carriedTicks_ = 0.0;
}

void ManualWallClock::AdvanceSeconds(double seconds) {
  if (std::isnan(seconds)) return;
  // Whole ticks are added in integers and the fraction is carried to the next step: a double
  // cannot hold today's tick count exactly, and rounding every frame's step would drift.
  const std::int64_t maxTicks = DateTime::MaxValue().Ticks();
  const double bound = static_cast<double>(maxTicks);
  const double step = std::clamp(seconds * DateTime::kTicksPerSecond + carriedTicks_, -bound, bound);
  const double whole = std::floor(step);
  carriedTicks_ = step - whole;
  ticks_ = std::clamp<std::int64_t>(ticks_ + static_cast<std::int64_t>(whole), 0, maxTicks);
}

DateTime ManualWallClock::Now() const { return DateTime::FromTicks(ticks_); }

void SetWallClock(std::shared_ptr<WallClock> clock) {
  std::lock_guard lock(gClockMutex);
  gClock = std::move(clock);
}

std::shared_ptr<WallClock> CurrentWallClock() {
  std::lock_guard lock(gClockMutex);
  if (!gClock) gClock = std::make_shared<SystemWallClock>();
  return gClock;
}
