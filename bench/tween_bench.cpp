// Cost of one tween update with many running tweens (value tweens with an update callback and
// move tweens, on varied easings), and of a steady churn of short tweens started and finished
// every frame. Reports heap allocations per update: advancing running tweens must allocate
// nothing.

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/EaseAnim.h"
#include "platform/tween/TweenManager.h"

namespace {

void StartLongTweens(TweenManager& tweens, int count, float& sink) {
  for (int i = 0; i < count; ++i) {
    GameObject& owner = GameObject::Create("t");
    const auto ease = static_cast<EaseAnim>(i % kEaseAnimCount);
    if (i % 2 == 0) {
      tweens.Value(owner, 0.0f, 1.0f, 1.0e6f).SetEase(ease).SetOnUpdate([&sink](float v) { sink += v; });
    } else {
      tweens.Move(owner, {1.0f, 2.0f, 3.0f}, 1.0e6f).SetEase(ease).SetLoopPingPong();
    }
  }
}

void ReportAllocations(benchmark::State& state, long before) {
  state.counters["allocs/update"] =
      benchmark::Counter(static_cast<double>(HeapAllocations() - before) / static_cast<double>(state.iterations()));
}

void RunningTweens(benchmark::State& state) {
  Engine engine;
  TweenManager tweens;
  float sink = 0;
  StartLongTweens(tweens, static_cast<int>(state.range(0)), sink);
  tweens.Update(1.0f / 60);  // the new tweens join the running list here
  const long before = HeapAllocations();
  for (auto _ : state) tweens.Update(1.0f / 60);
  benchmark::DoNotOptimize(sink);
  ReportAllocations(state, before);
}

// Each frame starts `churn` tweens that end on their next update, beside 1,000 long ones.
void TweenChurn(benchmark::State& state) {
  Engine engine;
  TweenManager tweens;
  float sink = 0;
  StartLongTweens(tweens, 1000, sink);
  GameObject& owner = GameObject::Create("churn");
  const int churn = static_cast<int>(state.range(0));
  int completions = 0;
  for (auto _ : state) {
    for (int i = 0; i < churn; ++i)
      tweens.Value(owner, 0.0f, 1.0f, 0.0f).SetOnComplete([&completions] { ++completions; });
    tweens.Update(1.0f / 60);
  }
  benchmark::DoNotOptimize(completions);
}

}  // namespace

BENCHMARK(RunningTweens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TweenChurn)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
