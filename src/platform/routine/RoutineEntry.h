#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineWait.h"

class RoutineScheduler;

// One started routine as its scheduler keeps it. Internal to the routine module.
struct RoutineEntry {
  RoutineScheduler* scheduler = nullptr;
  std::uint64_t id = 0;
  std::uint64_t ownerId = 0;  // kept apart from `owner`, which reads 0 once the owner is gone
  Ref<Component> owner;
  Routine routine;                      // the outermost frame; empty once destroyed
  std::coroutine_handle<> resumePoint;  // the innermost suspended frame

  RoutineWait wait;
  bool waiting = false;  // suspended on `wait`
  bool woken = false;    // the routine it waited for has ended
  bool running = false;  // on the call stack now (its own code, or a poll of its condition)
  bool ended = false;    // finished or stopped; the frame is destroyed as soon as it is off the stack

  int startFrame = 0;                // frame the wait began (or was last polled) in
  int dueFrame = 0;                  // Frames
  double due = 0;                    // Seconds: due time; Poll with an interval: next poll time
  double pollStart = 0;              // Poll: polls fall on pollStart + k * interval
  std::uint64_t endOfFrameMark = 0;  // EndOfFrame: end-of-frame stages begun when the wait began
};

// One delayed call.
struct QueuedInvoke {
  std::uint64_t id = 0;
  std::uint64_t ownerId = 0;
  Ref<Component> owner;
  std::function<void()> fn;
  double due = 0;
  std::uint64_t queuedMark = 0;  // routine stages begun when it was queued
  bool pending = true;
};
