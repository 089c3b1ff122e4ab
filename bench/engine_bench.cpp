// Cost of one frame of the engine loop with a busy scene: 10,000 objects with a per-frame
// component, 1,000 running tweens and routines polling a condition every frame. Reports the
// heap allocations per frame too: a poll of a waiting routine must allocate nothing.

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/routine/Routine.h"
#include "platform/tween/Tweens.h"

namespace {

class Spinner : public Component {
protected:
  void Update() override { transform().Rotate({0, 0, 1}); }
};

class Poller : public Component {
public:
  bool done = false;

protected:
  void Start() override { StartRoutine(WaitForever()); }

private:
  Routine WaitForever() {
    co_await WaitUntil([this] { return done; }, 0.0f);
  }
};

void BuildScene(int objects, int tweens, int pollers) {
  for (int i = 0; i < objects; ++i) GameObject::Create("o").AddComponent<Spinner>();
  for (int i = 0; i < tweens; ++i) {
    GameObject& owner = GameObject::Create("t");
    Tweens::Value(owner, 0.0f, 1.0f, 1.0e6f).SetOnUpdate([](float) {});
  }
  for (int i = 0; i < pollers; ++i) GameObject::Create("p").AddComponent<Poller>();
}

void FrameLoop(benchmark::State& state) {
  Engine engine;
  BuildScene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
  engine.RunFrames(3);  // starts, first polls and pool growth happen here
  const long before = HeapAllocations();
  for (auto _ : state) engine.Frame();
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(HeapAllocations() - before) / static_cast<double>(state.iterations()));
}

}  // namespace

BENCHMARK(FrameLoop)->Args({10000, 1000, 100})->Args({0, 0, 1000})->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
