// slot-payout MACHINE.json [--report] [--analytic] [--exhaustive] [--plain] [--random N] [--seed S]
//             [--threads T] [--bet B] [--max-seconds S] [--json] [--log]
// slot-payout --economy ECONOMY.json [--threads T] [--json]
//
// Balancing figures of a machine file: symbol probabilities and the pay-table report, the exact
// payout from the reels' distributions or over every stop combination, jackpot figures, and a
// random test with free spins.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "EconomyRun.h"
#include "PayoutOutput.h"
#include "platform/log/Debug.h"
#include "slot/config/MachineFile.h"
#include "slot/payout/AnalyticPayout.h"
#include "slot/payout/FastPayout.h"

using namespace Zelto;

namespace {

// Below this estimate a run without a part flag enumerates; above it, it computes analytically.
constexpr double kQuickEnumerationSeconds = 2.0;

struct Options {
  std::string file;
  bool report = false;
  bool analytic = false;
  bool exhaustive = false;
  bool plain = false;
  std::optional<std::int64_t> random;
  std::uint64_t seed = 1;
  unsigned threads = 0;
  std::optional<double> bet;
  double maxSeconds = 600;
  bool json = false;
  bool log = false;
  std::string economy;

  bool AnyPart() const { return report || analytic || exhaustive || random; }
};

Result<std::string> ReadMachineText(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return Error("is a folder, not a machine file").WithSource(path);
  std::ifstream in(path, std::ios::binary);
  if (!in) return Error("the file cannot be read").WithSource(path);
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return Error("the file cannot be read").WithSource(path);
  return text.str();
}

unsigned Cores() { return std::max(1u, std::thread::hardware_concurrency()); }

// What an enumeration costs on this machine's layout, from the measured speeds of the two
// evaluations (per combination and line): the table look-up about a billion a second per core,
// the plain evaluation about a million.
double EstimatedEnumerationSeconds(const PayoutMachine& machine, unsigned threads, bool plain) {
  double combinations = 1;
  for (std::int32_t reel = 0; reel < machine.ReelsCount(); ++reel)
    combinations *= static_cast<double>(machine.Strip(reel).size());
  const double work = combinations * machine.LinesCount();
  return plain ? work / 1e6 : work / (1e9 * threads);
}

std::string DurationText(double seconds) {
  if (seconds < 120) return fmt::format("{:.1f} s", seconds);
  if (seconds < 2 * 3600) return fmt::format("{:.0f} minutes", seconds / 60);
  if (seconds < 2 * 86400) return fmt::format("{:.0f} hours", seconds / 3600);
  return fmt::format("{:.3g} days", seconds / 86400);
}

Result<void> RunExhaustive(PayoutMachine& machine, const Options& options, PayoutRun& run) {
  run.threads = options.threads == 0 ? Cores() : std::min(options.threads, Cores());
  const double estimate = EstimatedEnumerationSeconds(machine, run.threads, options.plain);
  if (!machine.CombinationsFit() || estimate > options.maxSeconds) {
    return Error(
        fmt::format("the enumeration of every stop combination would take about {} (more than the {} s of "
                    "--max-seconds): --analytic gives the same payout figures in milliseconds",
                    DurationText(estimate), options.maxSeconds));
  }
  const auto start = std::chrono::steady_clock::now();
  if (!options.plain) {
    run.exhaustive = FastExhaustive(machine, run.threads);
    run.exhaustiveMethod = "table";
  }
  if (!run.exhaustive) {
    if (!options.plain) Debug::LogWarning("the line table would be too large for this machine: evaluating plainly");
    run.threads = 1;
    run.exhaustive = machine.CalcWinAllCombinations();
    run.exhaustiveMethod = "plain";
  }
  run.exhaustiveSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return Ok();
}

Result<void> RunAnalytic(const PayoutMachine& machine, PayoutRun& run) {
  const auto start = std::chrono::steady_clock::now();
  SLOTS_TRY(run.analytic, AnalyticPayout(machine));
  run.analyticSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return Ok();
}

// The random test's sums must stay finite: a line bet near the double limit makes the bets or
// the pays infinite and every percentage NaN. A spin pays at most 2^31 line bets per line and
// 2^31 total bets of scatters.
Result<void> CheckRandomTestBet(const PayoutMachine& machine, std::int64_t spins) {
  const double lines = machine.LinesCount();
  const double largest = std::numeric_limits<double>::max() / (lines * 4294967296.0 * static_cast<double>(spins));
  if (!(machine.linebet > 0) || !(machine.linebet <= largest)) {
    return Error(fmt::format("linebet {}: the random test needs a line bet above 0 and at most {:.3g}, so that its "
                             "sums over {} spins of {} lines stay finite",
                             machine.linebet, largest, spins, machine.LinesCount()))
        .WithKey("linebet");
  }
  return Ok();
}

Result<void> Run(const Options& options) {
  SLOTS_TRY(const std::string text, ReadMachineText(options.file));
  SLOTS_TRY(const MachineConfig parsed, ParseMachine(text, options.file));
  SLOTS_TRY(const std::unique_ptr<PayoutMachine> created, PayoutMachine::Create(parsed).WithSource(options.file));
  PayoutMachine& machine = *created;

  PayoutRun run;
  run.lineBet = options.bet.value_or(static_cast<double>(machine.config.player.defLineBet));
  if (!std::isfinite(run.lineBet) || !(run.lineBet > 0)) return Error("--bet needs a line bet above 0");
  run.totalBet = run.lineBet * machine.LinesCount();
  const bool automatic = !options.AnyPart();
  if (options.report || automatic) {
    run.probabilities = CreatePropabilityTable(machine);
    run.payTable = CreatePayTable(machine);
  }
  if (options.random) SLOTS_TRY_VOID(CheckRandomTestBet(machine, *options.random).WithSource(options.file));
  if (options.analytic) SLOTS_TRY_VOID(RunAnalytic(machine, run).WithSource(options.file));
  if (options.exhaustive) SLOTS_TRY_VOID(RunExhaustive(machine, options, run));
  if (automatic) {
    // The analytic figures (with the jackpots) always, and the enumeration (with the hit
    // frequency and the win distribution) where it is quick; one of them must give figures.
    const unsigned threads = options.threads == 0 ? Cores() : std::min(options.threads, Cores());
    const bool quick =
        machine.CombinationsFit() && EstimatedEnumerationSeconds(machine, threads, false) <= kQuickEnumerationSeconds;
    const Result<void> analytic = RunAnalytic(machine, run).WithSource(options.file);
    if (!analytic && !quick) return analytic;
    if (quick) SLOTS_TRY_VOID(RunExhaustive(machine, options, run));
  }
  if (options.random) run.random = machine.TestWin(*options.random, options.seed);

  if (options.json) {
    std::cout << JsonReport(run).dump(2) << "\n";
  } else {
    std::cout << TextReport(run);
  }
  return Ok();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Payout calculator and pay-table report of a slot machine file"};
  Options options;
  app.add_option("machine", options.file, "machine file (JSON)");
  app.add_option("--economy", options.economy, "coins returned per coin bet with the game's gifts (economy file)");
  app.add_flag("--report", options.report, "symbol probabilities and the pay-table report");
  app.add_flag("--analytic", options.analytic,
               "exact payout figures, standard deviation and jackpot figures from the reels' distributions");
  app.add_flag("--exhaustive", options.exhaustive, "exact payout over every stop combination");
  app.add_flag("--plain", options.plain, "with --exhaustive: match every row per line instead of the table look-up");
  app.add_option("--random", options.random, "random test with N spins (10000 when N is not given)")
      ->expected(0, 1)
      ->default_str("10000")
      ->check(CLI::Range(std::int64_t{1}, std::int64_t{1'000'000'000}));
  app.add_option("--seed", options.seed, "seed of the random test (1)");
  app.add_option("--threads", options.threads, "threads of the exhaustive payout (0 = all cores; at most the cores)");
  app.add_option("--bet", options.bet, "line bet in coins for the jackpots' return (the machine's defLineBet)");
  app.add_option("--max-seconds", options.maxSeconds, "refuse an enumeration estimated to take longer (600)")
      ->check(CLI::PositiveNumber);
  app.add_flag("--json", options.json, "one JSON object instead of text");
  app.add_flag("--log", options.log, "write the calculator's log lines to stderr");
  CLI11_PARSE(app, argc, argv);
  // The calculator's log lines go to stderr only on request; warnings and errors always do.
  Debug::SetStderrShowsLogs(options.log);
  if (!options.economy.empty()) return RunEconomy(options.economy, options.json, options.threads);
  if (options.file.empty()) {
    std::cerr << "slot-payout: a machine file (or --economy FILE) is required\n";
    return 2;
  }
  const Result<void> done = Run(options);
  if (!done) {
    std::cerr << "slot-payout: " << done.Error().ToString() << "\n";
    return 2;
  }
  return 0;
}
