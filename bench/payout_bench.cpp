// The exhaustive payout of Slot_3X5 (5 reels, 20 lines, wild variants, scatters) with its strips
// cut to their first 12 stops (248,832 combinations, small enough for the plain evaluation): the
// plain evaluation, which matches every row of the full pay table per line, against the table
// look-up on one and on all cores. Both give the same tally; the program prints the ratio of the
// median times and the combinations per second.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <thread>

#include "platform/log/Debug.h"
#include "platform/resources/Resources.h"
#include "slot/config/MachineFile.h"
#include "slot/payout/FastPayout.h"
#include "slot/payout/PayoutMachine.h"

namespace {

Zelto::PayoutMachine& Machine() {
  static std::unique_ptr<Zelto::PayoutMachine> machine = [] {
    Debug::SetStderrEnabled(false);
    Resources::SetRoots({SLOTS_ASSETS_DIR});
    auto config = Zelto::LoadMachineFile("machines/Slot_3X5.json").Value();
    for (Zelto::ReelConfig& reel : config.reels)
      reel.symbOrder.resize(std::min<std::size_t>(reel.symbOrder.size(), 12));
    auto created = Zelto::PayoutMachine::Create(config);
    return std::move(created).Value();
  }();
  return *machine;
}

void Report(benchmark::State& state, const Zelto::ComboTally& tally) {
  state.counters["combinations/s"] =
      benchmark::Counter(static_cast<double>(tally.calcs), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["payout%"] = tally.PayoutPercent();
}

void BM_PlainEvaluation(benchmark::State& state) {
  Zelto::ComboTally tally;
  for (auto _ : state) tally = Machine().CalcWinAllCombinations();
  Report(state, tally);
}

void BM_TableLookup(benchmark::State& state) {
  Zelto::ComboTally tally;
  for (auto _ : state) tally = *Zelto::FastExhaustive(Machine(), static_cast<unsigned>(state.range(0)));
  Report(state, tally);
}

BENCHMARK(BM_PlainEvaluation)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_TableLookup)
    ->Arg(1)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Collects the medians of the runs to print the speed-up after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.aggregate_name != "median") continue;
      const double seconds = run.GetAdjustedRealTime();
      if (run.benchmark_name().find("PlainEvaluation") != std::string::npos) {
        plain_ = seconds;
      } else if (fastest_ == 0 || seconds < fastest_) {
        fastest_ = seconds;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (plain_ > 0 && fastest_ > 0)
      std::printf("speed-up of the table look-up on all cores: %.1fx\n", plain_ / fastest_);
  }

private:
  double plain_ = 0;
  double fastest_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
