#pragma once

#include "platform/core/Math.h"

// Pointer positions are window pixels with the origin at the top-left corner, y growing
// downwards (the window system's and the screenshot's convention).

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger (or the primary mouse button, which is always fingerId 0) that is down, or that
// went up during this frame.
struct Touch {
  int fingerId = 0;
  Vector2 position{0.0f};
  Vector2 deltaPosition{0.0f};  // movement since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

// A pointer transition exactly as it arrived. Per-frame touch phases cannot tell that a press
// and its release both happened within one frame; pointer routing reads these instead.
struct PointerEvent {
  enum class Kind { Down, Move, Up, Cancel };
  Kind kind = Kind::Move;
  int pointerId = 0;  // 0 is the mouse, fingers are 1 and up
  Vector2 position{0.0f};
};

inline constexpr int kMousePointerId = 0;
