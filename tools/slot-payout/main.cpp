// slot-payout MACHINE.json [--report] [--exhaustive] [--plain] [--random N] [--seed S]
//             [--threads T] [--json] [--log]
// slot-payout --economy ECONOMY.json [--threads T] [--json]
//
// Balancing figures of a machine file: symbol probabilities and the pay-table report, the exact
// payout over every stop combination, and a random test with free spins.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include <CLI/CLI.hpp>

#include "EconomyRun.h"
#include "PayoutOutput.h"
#include "platform/log/Debug.h"
#include "slot/config/MachineFile.h"
#include "slot/payout/FastPayout.h"

using namespace Zelto;

namespace {

struct Options {
  std::string file;
  bool report = false;
  bool exhaustive = false;
  bool plain = false;
  std::optional<std::int64_t> random;
  std::uint64_t seed = 1;
  unsigned threads = 0;
  bool json = false;
  bool log = false;
  std::string economy;
};

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

void RunExhaustive(PayoutMachine& machine, const Options& options, PayoutRun& run) {
  const auto start = std::chrono::steady_clock::now();
  if (!options.plain) {
    run.threads = options.threads == 0 ? std::max(1u, std::thread::hardware_concurrency()) : options.threads;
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
}

int Run(const Options& options) {
  const std::optional<std::string> text = ReadFile(options.file);
  if (!text) {
    std::cerr << "slot-payout: " << options.file << ": the file cannot be read\n";
    return 2;
  }
  auto parsed = ParseMachine(*text, options.file);
  if (!parsed) {
    std::cerr << "slot-payout: " << parsed.Error().ToString() << "\n";
    return 2;
  }
  auto created = PayoutMachine::Create(*parsed).WithSource(options.file);
  if (!created) {
    std::cerr << "slot-payout: " << created.Error().ToString() << "\n";
    return 2;
  }
  PayoutMachine& machine = **created;

  PayoutRun run;
  if (options.report) {
    run.probabilities = CreatePropabilityTable(machine);
    run.payTable = CreatePayTable(machine);
  }
  if (options.exhaustive) RunExhaustive(machine, options, run);
  if (options.random) run.random = machine.TestWin(*options.random, options.seed);

  if (options.json) {
    std::cout << JsonReport(run).dump(2) << "\n";
  } else {
    std::cout << TextReport(run);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Payout calculator and pay-table report of a slot machine file"};
  Options options;
  app.add_option("machine", options.file, "machine file (JSON)");
  app.add_option("--economy", options.economy, "coins returned per coin bet with the game's gifts (economy file)");
  app.add_flag("--report", options.report, "symbol probabilities and the pay-table report");
  app.add_flag("--exhaustive", options.exhaustive, "exact payout over every stop combination");
  app.add_flag("--plain", options.plain, "with --exhaustive: match every row per line instead of the table look-up");
  app.add_option("--random", options.random, "random test with N spins (10000 when N is not given)")
      ->expected(0, 1)
      ->default_str("10000")
      ->check(CLI::Range(std::int64_t{1}, std::int64_t{1'000'000'000}));
  app.add_option("--seed", options.seed, "seed of the random test (1)");
  app.add_option("--threads", options.threads, "threads of the exhaustive payout (0 = all cores)");
  app.add_flag("--json", options.json, "one JSON object instead of text");
  app.add_flag("--log", options.log, "write the calculator's log lines to stderr");
  CLI11_PARSE(app, argc, argv);
  if (!options.report && !options.exhaustive && !options.random) options.report = true;
  // The calculator's log lines go to stderr only on request; warnings and errors always do.
  Debug::SetStderrShowsLogs(options.log);
  if (!options.economy.empty()) return RunEconomy(options.economy, options.json, options.threads);
  if (options.file.empty()) {
    std::cerr << "slot-payout: a machine file (or --economy FILE) is required\n";
    return 2;
  }
  return Run(options);
}
