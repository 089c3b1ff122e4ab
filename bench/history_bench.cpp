// Cost of the spin history: what a settled spin costs the frame (handing it to the history,
// whose own thread writes it), and what the writer pays per spin on the disk, alone and in the
// batches it takes when spins come faster than one write; both on a history already holding
// the kept maximum of spins, so each write also drops the oldest.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "slot/history/SpinHistory.h"
#include "slot/history/SpinHistoryStore.h"

namespace {

Zelto::SpinRecord BenchSpin(std::int64_t n) {
  Zelto::SpinRecord spin;
  spin.time = 1'780'000'000 + n;
  spin.account = "player@example.com";
  spin.machine = "Slot_3X5";
  spin.lineBet = 1;
  spin.lines = 20;
  for (std::int32_t line = 0; line < 20; ++line) spin.played.push_back(line);
  spin.bet = 20;
  spin.stops = {18, 19, 19, 5, 5};
  spin.lineWin = n % 4 == 0 ? 30 : 0;
  spin.balanceBefore = 2000;
  spin.balanceAfter = 1980 + spin.lineWin;
  return spin;
}

// A history file that already holds the kept maximum of the account's spins.
bool FillHistory(const std::filesystem::path& file) {
  auto store = Zelto::SpinHistoryStore::Open(file);
  if (!store) return false;
  std::vector<Zelto::SpinRecord> spins;
  for (std::int64_t n = 0; n < Zelto::SpinHistoryStore::kKeptPerAccount; ++n) spins.push_back(BenchSpin(n));
  return static_cast<bool>((*store)->Append(spins));
}

// The frame's share: the spin is queued; the writer thread does the rest.
void RecordOnTheFrame(benchmark::State& state) {
  BenchFolder folder("history_bench");
  const auto file = folder / "history.sqlite";
  if (!FillHistory(file)) return state.SkipWithError("cannot fill the history");
  Zelto::SpinHistory history(file);
  std::int64_t n = 0;
  for (auto _ : state) history.Record(BenchSpin(++n));
  // The history's end writes what is still queued, outside the timing.
}

// The writer's share: `range(0)` spins stored in one transaction, the oldest dropped.
void WriteOnTheWriter(benchmark::State& state) {
  BenchFolder folder("history_bench");
  const auto file = folder / "history.sqlite";
  if (!FillHistory(file)) return state.SkipWithError("cannot fill the history");
  auto store = Zelto::SpinHistoryStore::Open(file);
  if (!store) return state.SkipWithError("cannot open the history");
  const auto batch = static_cast<std::size_t>(state.range(0));
  std::int64_t n = 0;
  std::vector<Zelto::SpinRecord> spins(batch);
  for (auto _ : state) {
    for (auto& spin : spins) spin = BenchSpin(++n);
    if (!(*store)->Append(spins)) return state.SkipWithError("a write failed");
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

}  // namespace

BENCHMARK(RecordOnTheFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteOnTheWriter)->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
