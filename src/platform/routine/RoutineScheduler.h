#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"

class Component;
struct RoutineEntry;
struct QueuedInvoke;

// Runs every timed routine and delayed call of the engine. Each is owned by a component and
// held through a weak handle, so a destroyed owner is never resumed into; one that is disabled
// or inactive is not either.
//
// The engine core drives it:
//   - Engine owns one scheduler, declared before its scenes so that it outlives every
//     component's teardown;
//   - Engine::Frame calls Tick() after Update and RunEndOfFrame() after OnGUI;
//   - Component::StartRoutine / StopRoutine / StopAllRoutines forward to Start / Stop /
//     StopRoutinesOwnedBy, and Invoke / CancelInvoke / CancelAllInvokes to Invoke /
//     CancelInvoke / CancelInvokesOwnedBy;
//   - when a component is disabled or destroyed or its object deactivated
//     (Engine::EndOwnedWork), the core calls StopAllOwnedBy(component).
//
// Starting or stopping anything from inside a routine or a delayed call is safe, the routine
// being resumed included: a stopped routine is not resumed again (one that stops itself runs on
// to its next wait), and a routine started during a stage is first served by the next stage.
// Everything runs on the main thread.
class RoutineScheduler {
public:
  RoutineScheduler();
  ~RoutineScheduler();  // destroys the frames of the routines still held
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine at once up to its first wait. Refused (empty handle, log line) when the
  // owner is destroyed, disabled or inactive, or the routine is empty.
  RoutineHandle Start(Component& owner, Routine routine);
  // Stops the routine (no-op when it has ended) and clears the handle.
  void Stop(RoutineHandle& handle);
  bool IsRunning(RoutineHandle handle) const;
  void StopRoutinesOwnedBy(const Component& owner);

  // Calls fn in the routine stage of the first frame whose game time has reached now + delay
  // (a delay of 0 queued before that stage fires in it). Refused like Start.
  InvokeHandle Invoke(Component& owner, std::function<void()> fn, float delaySeconds);
  void CancelInvoke(InvokeHandle& handle);
  bool IsInvokePending(InvokeHandle handle) const;
  void CancelInvokesOwnedBy(const Component& owner);

  // Routines and delayed calls alike.
  void StopAllOwnedBy(const Component& owner);

  // The routine stage: resumes the routines whose waits are over, in start order, then fires
  // the delayed calls that are due, in queue order.
  void Tick();
  // The end-of-frame stage: resumes the routines waiting for the end of the frame.
  void RunEndOfFrame();

  std::size_t runningCount() const;

private:
  friend struct Routine::promise_type;
  enum class Stage { Routines, EndOfFrame };

  // Records what a routine now waits for; false when the wait is already over.
  bool Suspend(RoutineEntry& entry, const RoutineWait& wait, std::coroutine_handle<> awaiting);
  void RunStage(Stage stage);
  bool IsDue(RoutineEntry& entry, Stage stage);
  bool Poll(RoutineEntry& entry);
  void Resume(RoutineEntry& entry);
  void End(RoutineEntry& entry);
  void WakeWaitersOf(std::uint64_t routineId);
  void FireDueInvokes();
  void Compact();
  RoutineEntry* Find(std::uint64_t id) const;
  QueuedInvoke* FindInvoke(std::uint64_t id);
  const QueuedInvoke* FindInvoke(std::uint64_t id) const;

  std::vector<std::unique_ptr<RoutineEntry>> routines_;  // in start order, ids ascending
  std::vector<QueuedInvoke> invokes_;                    // in queue order, ids ascending
  std::uint64_t lastRoutineId_ = 0;
  std::uint64_t lastInvokeId_ = 0;
  std::uint64_t routineStages_ = 0;     // routine stages begun so far
  std::uint64_t endOfFrameStages_ = 0;  // end-of-frame stages begun so far
  bool inStage_ = false;
  bool woke_ = false;  // a routine waiting for another became due during the current stage
};
