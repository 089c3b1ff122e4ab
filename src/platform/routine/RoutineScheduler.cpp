/*
 * Keeps started routines and delayed calls in two lists and advances them in stages. Start resumes
 * a frame at once; a co_await that must wait comes back through Suspend, which stores the
 * condition and the innermost frame in the entry. RunStage later asks IsDue about waiting entries
 * and passes the due ones to Resume, which ends an entry once its outermost frame is done. Ended
 * entries stay listed until Compact runs at the end of a stage, so indices and entry references
 * hold while routines run.
 */
#include "platform/routine/RoutineScheduler.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "base/Assert.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/routine/RoutineEntry.h"
#include "platform/time/Time.h"

namespace {

// Due times are sums of frame steps and wait lengths; without a little slack a poll due at
// exactly 0.6 s could land a frame late when the frame steps add up to 0.59999999999.
constexpr double kDueTolerance = 1e-6;

// Lists start this large so that ordinary scenes never grow them during a frame.
constexpr std::size_t kReservedRoutines = 128;
constexpr std::size_t kReservedInvokes = 64;

// Starting is allowed from Awake on (before OnEnable has run), not on a disabled component
// or an inactive object.
bool CanOwnWork(const Component& owner) {
  return owner.IsAlive() && owner.enabled() && owner.gameObject().activeInHierarchy();
}

std::string OwnerName(const Component* owner) {
  return owner != nullptr ? "'" + owner->gameObject().name() + "'" : "a destroyed component";
}

std::string RefusalReason(const Component& owner) {
  return owner.IsAlive() ? "its owner " + OwnerName(&owner) + " is disabled or inactive" : "its owner is destroyed";
}

// An exception_ptr cannot be inspected directly, so it is rethrown here to reach its message.
std::string ExceptionText(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an exception of unknown type";
  }
}

void LogFailure(const char* what, const Component* owner, const std::exception_ptr& error) {
  Debug::LogException(std::string(what) + " of " + OwnerName(owner) +
                      " ended by an exception: " + ExceptionText(error));
}

// Binary search, so the list must stay sorted by ascending id. Id 0 belongs to the empty handle
// and is never given out, because the counters are incremented before use. An id already removed
// by Compact gives null.
template <class List, class Id>
auto FindById(List& list, Id id, auto idOf) -> decltype(&*list.begin()) {
  if (id == 0) return nullptr;
  const auto it =
      std::lower_bound(list.begin(), list.end(), id, [&](const auto& item, Id wanted) { return idOf(item) < wanted; });
  return it != list.end() && idOf(*it) == id ? &*it : nullptr;
}

}  // namespace

RoutineScheduler::RoutineScheduler() {
  routines_.reserve(kReservedRoutines);
  invokes_.reserve(kReservedInvokes);
}

RoutineScheduler::~RoutineScheduler() {
  // Index loop: a frame's destructors may still reach the scheduler.
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    // Set before the frame goes, so that an End reached from the frame's destructors returns at
    // once.
    routines_[i]->ended = true;
    routines_[i]->routine = Routine();
  }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!SLOTS_ASSERT(routine, "the routine was already started or moved from; start each routine object once")) {
    return {};
  }
  if (!CanOwnWork(owner)) {
    Debug::LogWarning("Routine not started: " + RefusalReason(owner));
    return {};
  }
  // Held by pointer because the promise keeps the entry's address, which must not change when the
  // list grows.
  auto entry = std::make_unique<RoutineEntry>();
  entry->scheduler = this;
  entry->id = ++lastRoutineId_;
  entry->ownerId = owner.GetInstanceID();
  entry->owner = Ref<Component>(owner);
  entry->routine = std::move(routine);
  // Must precede Resume: the first co_await reaches the scheduler through this pointer.
  entry->routine.frame_.promise().entry = entry.get();
  entry->resumePoint = entry->routine.frame_;
  RoutineEntry& started = *entry;
  routines_.push_back(std::move(entry));
  Resume(started);
  // The entry is still listed even if the routine has already run to its end; the handle then
  // simply reports that it is not running.
  return RoutineHandle(started.id);
}

void RoutineScheduler::Stop(RoutineHandle& handle) {
  if (RoutineEntry* entry = Find(handle.id())) End(*entry);
  handle = {};
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  const RoutineEntry* entry = Find(handle.id());
  return entry != nullptr && !entry->ended;
}

void RoutineScheduler::StopRoutinesOwnedBy(const Component& owner) {
  const std::uint64_t ownerId = owner.GetInstanceID();
  // End can destroy a frame whose destructors start another routine and grow the list, so
  // iterators would not do here.
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    if (routines_[i]->ownerId == ownerId) End(*routines_[i]);
  }
}

InvokeHandle RoutineScheduler::Invoke(Component& owner, std::function<void()> fn, float delaySeconds) {
  if (!SLOTS_ASSERT(fn, "Invoke was given an empty function")) return {};
  if (!CanOwnWork(owner)) {
    Debug::LogWarning("Delayed call not queued: " + RefusalReason(owner));
    return {};
  }
  QueuedInvoke& queued = invokes_.emplace_back();
  queued.id = ++lastInvokeId_;
  queued.ownerId = owner.GetInstanceID();
  queued.owner = Ref<Component>(owner);
  queued.fn = std::move(fn);
  queued.due = Time::timeAsDouble() + std::max(0.0F, delaySeconds);
  // A stage raises the counter before it fires calls. Queued at count 7, a call may fire in stage
  // 8; queued during stage 8 it is marked 8 and waits for stage 9.
  queued.queuedMark = routineStages_;
  return InvokeHandle(queued.id);
}

void RoutineScheduler::CancelInvoke(InvokeHandle& handle) {
  if (QueuedInvoke* queued = FindInvoke(handle.id())) {
    // Only marked here, since FireDueInvokes may be walking the list; Compact removes it later.
    // Clearing fn releases what the function captured right away.
    queued->pending = false;
    queued->fn = nullptr;
  }
  handle = {};
}

bool RoutineScheduler::IsInvokePending(InvokeHandle handle) const {
  const QueuedInvoke* queued = FindInvoke(handle.id());
  return queued != nullptr && queued->pending;
}

void RoutineScheduler::CancelInvokesOwnedBy(const Component& owner) {
  const std::uint64_t ownerId = owner.GetInstanceID();
  for (QueuedInvoke& queued : invokes_) {
    if (queued.ownerId != ownerId) continue;
    queued.pending = false;
    queued.fn = nullptr;
  }
}

void RoutineScheduler::StopAllOwnedBy(const Component& owner) {
  StopRoutinesOwnedBy(owner);
  CancelInvokesOwnedBy(owner);
}

void RoutineScheduler::Tick() { RunStage(Stage::Routines); }

void RoutineScheduler::RunEndOfFrame() { RunStage(Stage::EndOfFrame); }

std::size_t RoutineScheduler::runningCount() const {
  // Ended entries can remain listed until the next Compact, so the list's size would count too
  // many.
  return static_cast<std::size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](const auto& entry) { return !entry->ended; }));
}

// On false the awaiting code runs straight on, which happens for a frame count of zero or less and
// for a routine that has already ended. Zero seconds still suspends, because IsDue holds such
// waits until a later frame.
bool RoutineScheduler::Suspend(RoutineEntry& entry, const RoutineWait& wait, std::coroutine_handle<> awaiting) {
  const int frame = Time::frameCount();
  const double now = Time::timeAsDouble();
  entry.wait = wait;
  switch (wait.kind) {
    case RoutineWait::Kind::Seconds: entry.due = now + std::max(0.0F, wait.seconds); break;
    case RoutineWait::Kind::Frames:
      if (wait.frames <= 0) return false;
      // A wait of 3 frames begun in frame 10 is due in frame 13.
      entry.dueFrame = frame + wait.frames;
      break;
    case RoutineWait::Kind::Poll:
      entry.wait.seconds = std::max(0.0F, wait.seconds);
      entry.pollStart = now;
      entry.due = now + entry.wait.seconds;
      break;
    case RoutineWait::Kind::EndOfFrame: entry.endOfFrameMark = endOfFrameStages_; break;
    case RoutineWait::Kind::Routine:
      if (!IsRunning(RoutineHandle(wait.routineId))) return false;
      break;
  }
  entry.startFrame = frame;
  // With nested routines this is the inner frame that reached the co_await, not the outermost one;
  // the outer frames continue when it hands control back.
  entry.resumePoint = awaiting;
  entry.waiting = true;
  entry.woken = false;
  return true;
}

void RoutineScheduler::RunStage(Stage stage) {
  if (!SLOTS_ASSERT(!inStage_,
                    "a routine stage was run from inside a routine stage; the engine runs each stage once")) {
    return;
  }
  inStage_ = true;
  ++(stage == Stage::Routines ? routineStages_ : endOfFrameStages_);
  // Index loops: resumed routines may start others, which are appended. Those began their
  // waits during this stage, so they are not due in it unless a routine they wait for ends;
  // such wake-ups are served by a further sweep of the same stage.
  do {
    // A waiter listed before the routine it waits for has already been passed when that routine
    // ends, so only another sweep can serve it in this stage.
    woke_ = false;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
      RoutineEntry& entry = *routines_[i];
      // A running entry is already on the call stack, and resuming a coroutine that is not
      // suspended is undefined behavior.
      if (entry.ended || entry.running || !entry.waiting) continue;
      if (!entry.owner) {
        End(entry);
      } else if (entry.owner->isActiveAndEnabled() && IsDue(entry, stage)) {
        Resume(entry);
      }
    }
  } while (woke_);
  if (stage == Stage::Routines) FireDueInvokes();
  inStage_ = false;
  Compact();
}

bool RoutineScheduler::IsDue(RoutineEntry& entry, Stage stage) {
  // Tested before the stage filter, so a woken routine continues in whichever stage comes first.
  if (entry.woken) return true;
  const RoutineWait::Kind kind = entry.wait.kind;
  if (kind == RoutineWait::Kind::Routine) return false;
  // End-of-frame waits pass only in the end-of-frame stage, the other kinds only in the routine
  // stage.
  if ((kind == RoutineWait::Kind::EndOfFrame) != (stage == Stage::EndOfFrame)) return false;
  // A wait begun at count 4 is due in the stage that raises the count to 5. One begun during that
  // stage is marked 5 and waits for the next.
  if (kind == RoutineWait::Kind::EndOfFrame) return entry.endOfFrameMark < endOfFrameStages_;

  const int frame = Time::frameCount();
  if (frame <= entry.startFrame) return false;  // every wait lasts into the next frame at least
  switch (kind) {
    case RoutineWait::Kind::Seconds: return Time::timeAsDouble() + kDueTolerance >= entry.due;
    case RoutineWait::Kind::Frames: return frame >= entry.dueFrame;
    case RoutineWait::Kind::Poll: return Poll(entry);
    default: return false;
  }
}

// Evaluates the condition when its time has come and returns true only if the routine should
// resume. A condition that throws is logged and ends the routine.
bool RoutineScheduler::Poll(RoutineEntry& entry) {
  const double now = Time::timeAsDouble();
  const double interval = entry.wait.seconds;
  if (interval > 0 && now + kDueTolerance < entry.due) return false;

  // Marked running so that a condition which stops its own routine cannot destroy the frame
  // (and the condition in it) while the condition is still executing.
  entry.running = true;
  bool done = false;
  try {
    done = entry.wait.isDone(entry.wait.target);
  } catch (...) {
    LogFailure("Routine", entry.owner.get(), std::current_exception());
    End(entry);
  }
  entry.running = false;
  // Either the condition stopped its own routine or it threw. End left the frame alone because the
  // entry was marked running, so it is destroyed here.
  if (entry.ended) {
    entry.routine = Routine();
    return false;
  }
  if (done) return true;

  // Keeps a further sweep in the same frame from polling again, which matters most with an
  // interval of 0.
  entry.startFrame = Time::frameCount();
  if (interval > 0) {
    // The next point of the grid pollStart + k * interval after now; after a long frame the
    // missed polls are skipped rather than made up in a burst.
    const double steps = std::floor((now + kDueTolerance - entry.pollStart) / interval) + 1;
    // With pollStart 2.0, interval 0.5 and now 3.7, steps is floor(3.4) + 1 = 4 and the next poll
    // is due at 4.0.
    entry.due = entry.pollStart + steps * interval;
  }
  return false;
}

// Runs the routine to its next wait or its end. The flags are cleared first because Suspend sets
// them again during the call.
void RoutineScheduler::Resume(RoutineEntry& entry) {
  entry.running = true;
  entry.waiting = false;
  entry.woken = false;
  // The stored handle is emptied before resuming, so that a new wait can store its own without
  // being overwritten afterwards.
  std::exchange(entry.resumePoint, {}).resume();
  entry.running = false;

  // The outermost frame decides: an inner routine that finishes only returns control to its
  // awaiter. The frame can still be read after a stop during the run, since End does not destroy a
  // running one.
  const Routine::Handle frame = entry.routine.frame_;
  const bool finished = frame && frame.done();
  if (finished && frame.promise().error) LogFailure("Routine", entry.owner.get(), frame.promise().error);
  if (entry.ended) {
    entry.routine = Routine();  // stopped while it ran
  } else if (finished) {
    End(entry);
  }
}

// Common end for finished, stopped and ownerless routines. The flag goes up before anything else,
// so calls that come back here through the frame's destructors do nothing.
void RoutineScheduler::End(RoutineEntry& entry) {
  if (entry.ended) return;
  entry.ended = true;
  entry.waiting = false;
  WakeWaitersOf(entry.id);
  // A running frame cannot be destroyed from inside itself; Resume or Poll does it once control
  // has returned.
  if (!entry.running) entry.routine = Routine();
}

void RoutineScheduler::WakeWaitersOf(std::uint64_t routineId) {
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    RoutineEntry& waiter = *routines_[i];
    if (waiter.waiting && waiter.wait.kind == RoutineWait::Kind::Routine && waiter.wait.routineId == routineId) {
      // Only marks the waiter, which RunStage resumes later. The mark lasts, so a routine that
      // ended between stages still releases its waiters in the next one.
      waiter.woken = true;
      woke_ = true;
    }
  }
}

void RoutineScheduler::FireDueInvokes() {
  const double now = Time::timeAsDouble();
  for (std::size_t i = 0; i < invokes_.size(); ++i) {
    QueuedInvoke& queued = invokes_[i];
    // Calls queued by the functions fired below carry the current stage number and are skipped, so
    // a call that queues itself again with no delay cannot loop here forever.
    if (!queued.pending || queued.queuedMark >= routineStages_ || now + kDueTolerance < queued.due) continue;
    if (!queued.owner) {
      queued.pending = false;
      queued.fn = nullptr;
      continue;
    }
    // The call stays pending and is tried again in later stages.
    if (!queued.owner->isActiveAndEnabled()) continue;
    // Cleared before the call, so inside fn its own handle no longer counts as pending.
    queued.pending = false;
    // Moved out: the call may queue more calls, which can move the list's elements.
    const std::function<void()> fn = std::exchange(queued.fn, nullptr);
    // Copied for the failure message, because queued may dangle once fn has grown the list.
    const Ref<Component> owner = queued.owner;
    try {
      fn();
    } catch (...) {
      LogFailure("Delayed call", owner.get(), std::current_exception());
    }
  }
}

void RoutineScheduler::Compact() {
  // Must not run while a loop walks the lists. Removal keeps the remaining order, which FindById
  // depends on, and entries still on the call stack are left for a later stage.
  std::erase_if(routines_, [](const auto& entry) { return entry->ended && !entry->running; });
  std::erase_if(invokes_, [](const QueuedInvoke& queued) { return !queued.pending; });
}

RoutineEntry* RoutineScheduler::Find(std::uint64_t id) const {
  const auto* found = FindById(routines_, id, [](const auto& entry) { return entry->id; });
  // The list holds owning pointers, so the search result is unwrapped to the entry itself, whose
  // address outlasts growth of the list.
  return found != nullptr ? found->get() : nullptr;
}

// The pointer aims into the vector itself and is good only until a call is queued or the list is
// compacted.
QueuedInvoke* RoutineScheduler::FindInvoke(std::uint64_t id) {
  return FindById(invokes_, id, [](const QueuedInvoke& queued) { return queued.id; });
}

const QueuedInvoke* RoutineScheduler::FindInvoke(std::uint64_t id) const {
  return FindById(invokes_, id, [](const QueuedInvoke& queued) { return queued.id; });
}
