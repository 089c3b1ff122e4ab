// The exhaustive payout of Slot_3X5 (5 reels, 20 lines, wild variants, scatters) with its strips
// cut to their first 12 stops (248,832 combinations, small enough for the plain evaluation): the
// plain evaluation, which matches every row of the full pay table per line, against the table
// look-up on one and on all cores. Both give the same tally; the program prints the ratio of the
// median times and the combinations per second.
//
// Then the analytic payout (every figure, the standard deviation and the jackpots included) of the
// benchmark machines bench30 (5 x 30 stops, 20 lines) and bench5x200 (5 x 200 stops, 20 lines) on
// one core, beside the table look-up of bench30 on one core.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "platform/log/Debug.h"
#include "platform/resources/Resources.h"
#include "slot/config/MachineFile.h"
#include "slot/payout/AnalyticPayout.h"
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

// A benchmark machine of bench/machines, set up once per name.
Zelto::PayoutMachine& BenchMachine(const std::string& name) {
  static std::map<std::string, std::unique_ptr<Zelto::PayoutMachine>> machines;
  std::unique_ptr<Zelto::PayoutMachine>& machine = machines[name];
  if (!machine) {
    Debug::SetStderrEnabled(false);
    const std::string path = std::string(SLOTS_ASSETS_DIR) + "/../bench/machines/" + name + ".json";
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    auto config = Zelto::ParseMachine(text.str(), path).Value();
    machine = std::move(Zelto::PayoutMachine::Create(config)).Value();
  }
  return *machine;
}

const char* const kBenchMachines[] = {"bench30", "bench5x200"};

void BM_Analytic(benchmark::State& state) {
  Zelto::PayoutMachine& machine = BenchMachine(kBenchMachines[state.range(0)]);
  double payout = 0;
  for (auto _ : state) payout = Zelto::AnalyticPayout(machine).Value().PayoutPercent();
  state.SetLabel(kBenchMachines[state.range(0)]);
  state.counters["payout%"] = payout;
}

void BM_TableLookupBench30(benchmark::State& state) {
  Zelto::ComboTally tally;
  for (auto _ : state) tally = *Zelto::FastExhaustive(BenchMachine("bench30"), 1);
  Report(state, tally);
}

BENCHMARK(BM_Analytic)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TableLookupBench30)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// Collects the medians of the runs to print the speed-up after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.aggregate_name != "median") continue;
      const double seconds = run.GetAdjustedRealTime();
      const std::string name = run.benchmark_name();
      if (name.find("BM_Analytic/0") != std::string::npos) analytic30_ = seconds;
      if (name.find("BM_TableLookupBench30") != std::string::npos) lookup30_ = seconds;
      if (name.find("PlainEvaluation") != std::string::npos) {
        plain_ = seconds;
      } else if (name.find("BM_TableLookup/") == std::string::npos) {
        continue;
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
    if (analytic30_ > 0 && lookup30_ > 0)
      std::printf("bench30 on one core: the analytic payout is %.0fx faster than the table look-up\n",
                  lookup30_ / analytic30_);
  }

private:
  double plain_ = 0;
  double fastest_ = 0;
  double analytic30_ = 0;
  double lookup30_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
