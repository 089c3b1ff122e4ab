#pragma once

#include <cstdint>

// What a suspended routine waits for, as the awaitables hand it to the scheduler. Durations
// are relative; the scheduler turns them into due times against game time when the wait begins.
struct RoutineWait {
  enum class Kind : std::uint8_t {
    Seconds,     // `seconds` of game time
    Frames,      // `frames` frames
    Poll,        // isDone(target) turns true; checked every `seconds` of game time (0 = every frame)
    EndOfFrame,  // the end-of-frame stage, after rendering
    Routine,     // the routine `routineId` ended or was stopped
  };

  Kind kind = Kind::Frames;
  float seconds = 0;
  int frames = 0;
  // Poll: the object asked and how to ask it, so polling needs no allocation.
  const void* target = nullptr;
  bool (*isDone)(const void* target) = nullptr;
  std::uint64_t routineId = 0;
};
