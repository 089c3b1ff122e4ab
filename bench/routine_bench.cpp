// Cost of the routine stage: many routines polling a condition every frame, many looping on
// a kept timed wait, and a churn of routines started and stopped. Reports heap allocations per
// stage: resuming or polling a waiting routine must allocate nothing.

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/routine/RoutineScheduler.h"

namespace {

class Owner : public Component {};

Routine PollsForever(const bool* done) {
  co_await WaitUntil([done] { return *done; });
}

Routine LoopsOnAKeptWait(float interval) {
  WaitSeconds wait{interval};
  for (;;) co_await wait;
}

void ReportAllocations(benchmark::State& state, long before) {
  state.counters["allocs/stage"] =
      benchmark::Counter(static_cast<double>(HeapAllocations() - before) / static_cast<double>(state.iterations()));
}

// The engine only advances game time here; the stage under test is the scheduler's own.
template <class StartOne>
void RunStages(benchmark::State& state, StartOne startOne) {
  Engine engine;
  RoutineScheduler scheduler;
  Owner& owner = GameObject::Create("owner").AddComponent<Owner>();
  for (int i = 0; i < state.range(0); ++i) scheduler.Start(owner, startOne(i));
  engine.Frame();
  scheduler.Tick();
  const long before = HeapAllocations();
  for (auto _ : state) {
    engine.Frame();
    scheduler.Tick();
  }
  ReportAllocations(state, before);
}

void PollingRoutines(benchmark::State& state) {
  static const bool never = false;
  RunStages(state, [](int) { return PollsForever(&never); });
}

void TimedLoops(benchmark::State& state) {
  RunStages(state, [](int i) { return LoopsOnAKeptWait(static_cast<float>(i % 4) / 60.0f); });
}

void StartAndStop(benchmark::State& state) {
  Engine engine;
  RoutineScheduler scheduler;
  Owner& owner = GameObject::Create("owner").AddComponent<Owner>();
  for (auto _ : state) {
    RoutineHandle handle = scheduler.Start(owner, LoopsOnAKeptWait(1.0f));
    scheduler.Stop(handle);
    scheduler.Tick();
  }
}

}  // namespace

BENCHMARK(PollingRoutines)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TimedLoops)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(StartAndStop)->Unit(benchmark::kNanosecond);

BENCHMARK_MAIN();
