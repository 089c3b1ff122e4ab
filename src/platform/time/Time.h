#pragma once

// Game time of the running engine, advanced only by its frame loop.
class Time {
public:
  static float time();  // seconds of game time at the start of this frame
  static double timeAsDouble();
  static float deltaTime();  // duration of this frame (fixedDeltaTime inside FixedUpdate)
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float maximumDeltaTime();  // longer frames are shortened to this
  static int frameCount();
  static float realtimeSinceStartup();  // wall-clock seconds since the engine started
  static int targetFrameRate();         // 0 = as fast as the display allows
  static void SetTargetFrameRate(int framesPerSecond);

private:
  friend class Engine;
  struct State {
    double time = 0;
    double deltaTime = 0;
    double frameDelta = 0;
    double fixedDeltaTime = 0.02;
    double maximumDeltaTime = 1.0 / 3.0;
    int frameCount = 0;
    int targetFrameRate = 0;
    bool inFixedStep = false;
  };
  static State& state();
};
