#pragma once

#include <chrono>

// Source of frame durations for the frame loop. The real clock follows the wall clock (and
// waits to honour a target frame rate); the manual clock makes every frame last exactly the
// step it is given, so tests and headless runs are deterministic.
class Clock {
public:
  virtual ~Clock() = default;
  // Seconds that passed since the previous frame; may block to keep to targetFrameRate (> 0).
  virtual double NextFrameDelta(int targetFrameRate) = 0;
};

class ManualClock final : public Clock {
public:
  explicit ManualClock(double stepSeconds = 1.0 / 60.0) : step_(stepSeconds) {}
  void SetStep(double stepSeconds) { step_ = stepSeconds; }
  double step() const { return step_; }
  double NextFrameDelta(int) override { return step_; }

private:
  double step_;
};

class RealClock final : public Clock {
public:
  RealClock();
  double NextFrameDelta(int targetFrameRate) override;

private:
  std::chrono::steady_clock::time_point last_;
};
