#pragma once

#include <string_view>

#include "platform/input/KeyCode.h"

// A -1..1 axis driven by two pairs of keys ("Horizontal": LeftArrow/A and RightArrow/D).
// The raw value is -1, 0 or 1 straight from the keys. The smoothed value follows it like a
// spring-less joystick: it moves towards the raw value at `sensitivity` units per second,
// falls back to 0 at `gravity` units per second when no key is held, and snaps to 0 first
// when the direction reverses.
struct VirtualAxis {
  std::string_view name;
  KeyCode negative = KeyCode::None;
  KeyCode positive = KeyCode::None;
  KeyCode altNegative = KeyCode::None;
  KeyCode altPositive = KeyCode::None;
  float sensitivity = 3.0f;
  float gravity = 3.0f;

  float raw = 0.0f;
  float value = 0.0f;

  // Sets the raw value from the held keys and advances the smoothed one by dt seconds.
  template <class HeldFn>
  void Update(HeldFn&& held, float dt) {
    const bool neg = held(negative) || held(altNegative);
    const bool pos = held(positive) || held(altPositive);
    raw = (pos ? 1.0f : 0.0f) - (neg ? 1.0f : 0.0f);
    Advance(dt);
  }

  void Reset() { raw = value = 0.0f; }

private:
  void Advance(float dt);
};
