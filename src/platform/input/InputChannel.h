#pragma once

#include "platform/input/InputState.h"

// The input of one engine (Engine::input()): what the window layer and the simulators queued,
// and the frame it was last brought up to. Input's static calls read the running engine's.
struct InputChannel {
  InputState state;
  int latchedFrame = -1;
  double latchedTime = 0;
};
