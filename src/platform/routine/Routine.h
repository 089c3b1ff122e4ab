#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "platform/routine/RoutineHandle.h"
#include "platform/routine/RoutineWait.h"
#include "platform/routine/Waits.h"

struct RoutineEntry;

// The return type of a timed routine, a C++20 coroutine run by the RoutineScheduler on behalf
// of the component that starts it:
//
//   Routine SlotController::Spin(int count) {
//     for (int i = 0; i < count; ++i) co_await WaitSeconds(0.2f);
//   }
//   StartRoutine(Spin(3));
//
// A routine does nothing until it is started; it then runs at once up to its first wait. It
// ends when its body returns, when it is stopped, or when its owner is disabled, destroyed or
// deactivated; its frame is destroyed then, exactly once.
//
// Take every parameter BY VALUE. The coroutine frame outlives the call that created it, so a
// reference parameter (or a lambda capture of a lambda routine) dangles once the caller's
// objects are gone. Member routines keep `this`, which is safe because a routine never resumes
// after its owner is destroyed.
//
// `co_await OtherRoutine(...)` runs that routine as a part of this one: it shares this routine's
// owner and is stopped with it, and an exception it lets out is rethrown at the co_await. To
// wait for a routine started on its own, use WaitRoutine(handle).
//
// An exception that leaves the outermost routine is logged and ends that routine only.
class [[nodiscard]] Routine {
public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    // A part of another routine hands control back to it; an outermost routine stops here
    // and its scheduler notices it is done.
    std::coroutine_handle<> await_suspend(Handle finished) noexcept {
      std::coroutine_handle<> next = finished.promise().continuation;
      return next ? next : std::noop_coroutine();
    }
    void await_resume() const noexcept {}
  };

  struct promise_type {
    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    // Called by the awaitables: records what the routine now waits for. False means the wait
    // is already over and the routine must not suspend.
    bool Suspend(const RoutineWait& wait, std::coroutine_handle<> awaiting);

    RoutineEntry* entry = nullptr;         // the started routine this frame runs in
    std::coroutine_handle<> continuation;  // the awaiting routine, for a part of another
    std::exception_ptr error;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    Reset(std::exchange(other.frame_, {}));
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset({}); }

  explicit operator bool() const { return static_cast<bool>(frame_); }

  // Awaiting a routine runs it to its end as a part of the awaiting one.
  bool await_ready() const noexcept { return !frame_ || frame_.done(); }
  std::coroutine_handle<> await_suspend(Handle awaiting) noexcept {
    frame_.promise().entry = awaiting.promise().entry;
    frame_.promise().continuation = awaiting;
    return frame_;
  }
  void await_resume() const {
    if (frame_ && frame_.promise().error) std::rethrow_exception(frame_.promise().error);
  }

private:
  friend class RoutineScheduler;
  explicit Routine(Handle frame) : frame_(frame) {}

  // The member is cleared before the frame is destroyed, so code run by the frame's
  // destructors that reaches this routine again finds it empty and cannot destroy it twice.
  void Reset(Handle next) noexcept {
    Handle old = std::exchange(frame_, next);
    if (old) old.destroy();
  }

  Handle frame_;
};
