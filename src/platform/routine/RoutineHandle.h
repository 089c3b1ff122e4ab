#pragma once

#include <cstdint>

class RoutineScheduler;

// Names one started routine. Ids are never reused, so a handle kept after its routine ended
// can never stop or find a newer one. An empty handle (the default) names nothing.
struct RoutineHandle {
  RoutineHandle() = default;

  std::uint64_t id() const { return id_; }
  // True when the handle was filled by a start; whether the routine still runs is
  // RoutineScheduler::IsRunning.
  explicit operator bool() const { return id_ != 0; }
  friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
  friend class RoutineScheduler;
  explicit RoutineHandle(std::uint64_t id) : id_(id) {}
  std::uint64_t id_ = 0;
};

// Names one queued delayed call; same rules as RoutineHandle.
struct InvokeHandle {
  InvokeHandle() = default;

  std::uint64_t id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  friend bool operator==(const InvokeHandle&, const InvokeHandle&) = default;

private:
  friend class RoutineScheduler;
  explicit InvokeHandle(std::uint64_t id) : id_(id) {}
  std::uint64_t id_ = 0;
};
