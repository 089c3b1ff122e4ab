/*
 * Serves frame timing from one shared State, while realtimeSinceStartup() reads the steady clock
 * directly and so moves on within a frame.
 */
#include "platform/time/Time.h"

#include <chrono>

namespace {
const auto processStart = std::chrono::steady_clock::now();
}

Time::State& Time::state() {
  static State s;
  return s;
}

// Game time is kept as a double because a float grows coarse: beyond 131072 seconds its steps are
// 1/64 s.
float Time::time() { return static_cast<float>(state().time); }
double Time::timeAsDouble() { return state().time; }
float Time::deltaTime() { return static_cast<float>(state().deltaTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(state().frameDelta); }
float Time::fixedDeltaTime() { return static_cast<float>(state().fixedDeltaTime); }
void Time::SetFixedDeltaTime(float seconds) {
  // Zero, negative and NaN values fail this test and leave the previous step in place.
  if (seconds > 0) state().fixedDeltaTime = seconds;
}
float Time::maximumDeltaTime() { return static_cast<float>(state().maximumDeltaTime); }
int Time::frameCount() { return state().frameCount; }
float Time::realtimeSinceStartup() {
  return std::chrono::duration<float>(std::chrono::steady_clock::now() - processStart).count();
}
int Time::targetFrameRate() { return state().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { state().targetFrameRate = fps > 0 ? fps : 0; }
