/*
 * Paces frames on the steady clock: given a positive target rate it sleeps until one frame has
 * passed since the last call, then returns the whole time elapsed, sleep included.
 */
#include "platform/time/Clock.h"

#include <thread>

RealClock::RealClock() : last_(std::chrono::steady_clock::now()) {}

double RealClock::NextFrameDelta(int targetFrameRate) {
  using namespace std::chrono;
  if (targetFrameRate > 0) {
    const auto frame = duration_cast<steady_clock::duration>(duration<double>(1.0 / targetFrameRate));
    std::this_thread::sleep_until(last_ + frame);
  }
  const auto now = steady_clock::now();
  const double delta = duration<double>(now - last_).count();
  last_ = now;
  return delta;
}
