#pragma once

#include <concepts>
#include <coroutine>
#include <functional>
#include <stdexcept>

#include "platform/routine/RoutineHandle.h"
#include "platform/routine/RoutineWait.h"

// The awaitables of a timed routine. Each may be kept and awaited again and again (one
// `WaitSeconds wait{0.2f}` reused by every pass of a loop): a wait starts when it is awaited,
// never when it is built. Timed waits use game time, so a paused or stepped clock holds them.
// Every wait except the end-of-frame one is served in the routine stage after Update, and
// lasts at least until the next frame.

class RoutineAwaitable {
public:
  bool await_ready() const noexcept { return false; }
  // False when the wait is already over (an ended routine), so the routine goes straight on.
  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> awaiting) {
    return awaiting.promise().Suspend(wait_, awaiting);
  }
  void await_resume() const noexcept {}

protected:
  explicit RoutineAwaitable(RoutineWait wait) : wait_(wait) {}
  static RoutineWait Poll(float interval) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Poll;
    wait.seconds = interval;
    return wait;
  }

  RoutineWait wait_;
};

// Resumes once `seconds` of game time have passed (at the first frame at or after that).
class WaitSeconds : public RoutineAwaitable {
public:
  explicit WaitSeconds(float seconds) : RoutineAwaitable({.kind = RoutineWait::Kind::Seconds, .seconds = seconds}) {}
};

// Resumes `frames` frames later; 0 or less goes straight on.
class WaitFrames : public RoutineAwaitable {
public:
  explicit WaitFrames(int frames) : RoutineAwaitable({.kind = RoutineWait::Kind::Frames, .frames = frames}) {}
};

class NextFrame : public WaitFrames {
public:
  NextFrame() : WaitFrames(1) {}
};

// Resumes in the end-of-frame stage, after rendering and OnGUI: the same frame when awaited
// before that stage, else the next one.
class WaitEndOfFrame : public RoutineAwaitable {
public:
  WaitEndOfFrame() : RoutineAwaitable({.kind = RoutineWait::Kind::EndOfFrame}) {}
};

// Resumes once the routine behind `handle` has ended or been stopped (at once when it already
// has, or when the handle is empty).
class WaitRoutine : public RoutineAwaitable {
public:
  explicit WaitRoutine(RoutineHandle handle)
      : RoutineAwaitable({.kind = RoutineWait::Kind::Routine, .routineId = handle.id()}) {}
};

// Condition waits: the condition is checked at once and then every `pollInterval` seconds of
// game time counted from the start of the wait (0 = every frame). Polling calls the stored
// function in place, so it allocates nothing.
template <bool ResumeWhen>
class ConditionWait : public RoutineAwaitable {
public:
  explicit ConditionWait(std::function<bool()> condition, float pollInterval = 0)
      : RoutineAwaitable(Poll(pollInterval)), condition_(std::move(condition)) {
    wait_.isDone = &IsDone;
  }

  // An empty condition throws here, inside the routine, which ends it with a logged error.
  bool await_ready() const {
    if (!condition_) throw std::invalid_argument("WaitUntil and WaitWhile need a condition");
    return condition_() == ResumeWhen;
  }
  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> awaiting) {
    wait_.target = &condition_;  // taken here: the awaitable may have moved since it was built
    return RoutineAwaitable::await_suspend(awaiting);
  }

private:
  static bool IsDone(const void* condition) {
    return (*static_cast<const std::function<bool()>*>(condition))() == ResumeWhen;
  }

  std::function<bool()> condition_;
};

using WaitUntil = ConditionWait<true>;
using WaitWhile = ConditionWait<false>;

// Anything a routine can wait on by asking whether it is done (a web request, a loader...).
template <class T>
concept Pollable = requires(const T& pollable) {
  { pollable.isDone() } -> std::convertible_to<bool>;
};

// Polls `pollable.isDone()` like WaitUntil. The pollable must outlive the wait.
template <Pollable P>
class WaitFor : public RoutineAwaitable {
public:
  explicit WaitFor(const P& pollable, float pollInterval = 0)
      : RoutineAwaitable(Poll(pollInterval)), pollable_(&pollable) {
    wait_.target = pollable_;
    wait_.isDone = &IsDone;
  }

  bool await_ready() const { return pollable_->isDone(); }

private:
  static bool IsDone(const void* pollable) { return static_cast<const P*>(pollable)->isDone(); }

  const P* pollable_;
};
