// One spin of a reel whose whole main phase falls into a single frame (no wind-up, a main phase
// and a settle-back of 0 s), on the longest strip a machine may have: the plain reel (no whole
// strips added) against the fastest one (MachineLimits::kSpinSpeedMultiplier strips added, some
// 180 drum turns in that frame). Whole drum turns are relabelled at once, so the fast reel's frame
// costs about what the plain one's does; the program prints the ratio of the medians.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/log/Debug.h"
#include "slot/config/MachineLimits.h"
#include "slot/reels/ReelRig.h"

namespace {

std::vector<std::int32_t> LongestStrip() {
  std::vector<std::int32_t> strip;
  for (int i = 0; i < Zelto::MachineLimits::kStrip; ++i) strip.push_back((i * 7) % 9);
  return strip;
}

void BM_SpinInOneFrame(benchmark::State& state) {
  Debug::SetStderrEnabled(false);
  const auto strips = static_cast<std::int32_t>(state.range(0));
  ReelRig rig(LongestStrip(), 3, 30, [strips](Zelto::SlotGroupBehavior& reel) { reel.spinSpeedMultiplier = strips; });
  ReelPhases phases;
  phases.inTime = phases.mainTime = phases.outTime = 0.0f;
  std::int32_t target = 0;
  for (auto _ : state) {
    target = (target + 97) % Zelto::MachineLimits::kStrip;
    if (rig.Spin(target, phases, 1.0) != 1) state.SkipWithError("the reel did not come to rest");
  }
}
BENCHMARK(BM_SpinInOneFrame)
    ->ArgName("strips")
    ->Arg(0)
    ->Arg(Zelto::MachineLimits::kSpinSpeedMultiplier)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Collects the medians of the runs to print the fast reel's cost over the plain one's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.aggregate_name != "median") continue;
      const bool plain = run.benchmark_name().find("strips:0") != std::string::npos;
      (plain ? plain_ : fast_) = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (plain_ > 0 && fast_ > 0) std::printf("fastest reel / plain reel, one-frame spin: %.2fx\n", fast_ / plain_);
  }

private:
  double plain_ = 0;
  double fast_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
