/*
 * Enumerates a machine's stop combinations by adding precomputed numbers instead of matching
 * symbols. The Kernel turns each stop into one number per line, and the sum over the reels is that
 * line's index into the LineOutcomeTable. Combinations are split into tasks by the stops of the
 * leading reels; worker threads draw task numbers from a shared counter, walk the middle reels
 * recursively and scan the last reel in a flat loop. Each worker fills its own tally and shapes,
 * which are merged under a lock when the tasks run out.
 */
#include "slot/payout/FastPayout.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "slot/config/CoinProduct.h"
#include "slot/payout/LineOutcomeTable.h"
#include "slot/payout/PayoutMachine.h"
#include "slot/payout/WinCalc.h"
#include "slot/payout/WinShapes.h"

namespace Zelto {

namespace {

// Everything the kernel reads, laid out per reel and stop so that a combination costs one
// addition per line and reel and one table look-up per line that can still win.
class Kernel {
public:
  // Tuple numbers are positional: with 10 icons the base is 11 and three reels weigh 121, 11 and
  // 1, so symbols 4, 2 and 7 on a line contribute 484 + 22 + 7 = 513. The table is kept by
  // reference and must outlive the kernel.
  Kernel(const PayoutMachine& machine, const LineOutcomeTable& table)
      : table_(table), reels_(static_cast<std::size_t>(machine.ReelsCount())), lines_(machine.lineRows.size()) {
    const auto base = static_cast<std::size_t>(table.Base());
    std::size_t weight = 1;
    contributions_.resize(reels_);
    scatters_.resize(reels_);
    std::int32_t windowRows = 0;
    for (std::size_t reel = reels_; reel > 0; --reel) {
      const std::size_t r = reel - 1;
      const std::vector<Triple>& triples = machine.reelTriples[r];
      const std::int32_t rows = machine.Rows(static_cast<std::int32_t>(r));
      windowRows += rows;
      // The loop runs from the last reel to the first, so inserting at the front leaves stops_ in
      // reel order.
      stops_.insert(stops_.begin(), triples.size());
      for (const Triple& triple : triples) {
        // Row `row` shows the symbol `rows - 1 - row` places after the stop (VirtualWindow).
        for (std::size_t line = 0; line < lines_; ++line) {
          const std::int32_t row = machine.lineRows[line][r];
          const std::int32_t symbol = row == VirtualWindow::kNoPosition
                                          ? table.Empty()
                                          : triple.ordering[static_cast<std::size_t>(rows - 1 - row)];
          // The last reel's weight is 1: its digit is added in the inner loop.
          contributions_[r].push_back(static_cast<std::size_t>(symbol) * weight);
        }
        std::int32_t count = 0;
        for (std::int32_t row = 0; row < rows; ++row) {
          if (triple.ordering[static_cast<std::size_t>(rows - 1 - row)] == machine.config.scatter_id) ++count;
        }
        scatters_[r].push_back(count);
      }
      weight *= base;
    }
    scatterOutcomes_ = ScatterOutcomesByCount(machine.config, windowRows);
    // Whether some stop of the last reel completes a paying scatter count.
    scatterReachable_.assign(scatterOutcomes_.size(), 0);
    // If 3 is the one paying count and the last reel's stops show 0 or 1 scatters, entries 2 and 3
    // are set. Sums past the end of scatterOutcomes_ are skipped, because `before` also runs over
    // counts the earlier reels may be unable to show.
    for (std::size_t before = 0; before < scatterOutcomes_.size(); ++before) {
      for (std::int32_t last : scatters_[reels_ - 1]) {
        const std::size_t count = before + static_cast<std::size_t>(last);
        if (count < scatterOutcomes_.size() && scatterOutcomes_[count].paid) scatterReachable_[before] = 1;
      }
    }
  }

  // The first `PrefixReels()` reels' stops, first reel most significant, are one task each.
  std::size_t PrefixReels() const { return std::min<std::size_t>(2, reels_ - 1); }
  std::size_t TasksCount() const {
    std::size_t count = 1;
    for (std::size_t r = 0; r < PrefixReels(); ++r) count *= stops_[r];
    return count;
  }

  // Every combination whose prefix is task `task`.
  void RunTask(std::size_t task, ComboTally& tally, WinShapes* shapes, std::vector<std::size_t>& accumulators,
               std::vector<std::int32_t>& live) const {
    // One row of line sums per level, from 0 to reels_. The row at level r holds the sums over the
    // reels before r, so stepping to another stop needs no subtraction. The buffer is reused
    // between tasks, and the prefix row must start at zero because AddReel accumulates into it.
    accumulators.assign((reels_ + 1) * lines_, 0);
    std::size_t scatter = 0;
    std::size_t* prefix = accumulators.data() + PrefixReels() * lines_;
    // Decodes the task number with the last prefix reel as the lowest digit: with 30 and 40 stops,
    // task 85 is stop 85 % 40 = 5 on the second reel and stop 85 / 40 = 2 on the first.
    for (std::size_t r = PrefixReels(); r > 0; --r) {
      const std::size_t stop = task % stops_[r - 1];
      task /= stops_[r - 1];
      AddReel(r - 1, stop, prefix, prefix);
      scatter += static_cast<std::size_t>(scatters_[r - 1][stop]);
    }
    Descend(PrefixReels(), accumulators, scatter, tally, shapes, live);
  }

  std::int32_t WindowPositions() const { return static_cast<std::int32_t>(scatterOutcomes_.size()) - 1; }

private:
  void AddReel(std::size_t reel, std::size_t stop, const std::size_t* from, std::size_t* to) const {
    const std::size_t* contribution = contributions_[reel].data() + stop * lines_;
    for (std::size_t line = 0; line < lines_; ++line) to[line] = from[line] + contribution[line];
  }

  // Reels before the last: one level of accumulators per reel.
  void Descend(std::size_t reel, std::vector<std::size_t>& accumulators, std::size_t scatter, ComboTally& tally,
               WinShapes* shapes, std::vector<std::int32_t>& live) const {
    const std::size_t* level = accumulators.data() + reel * lines_;
    if (reel + 1 == reels_) {
      LastReel(level, scatter, tally, shapes, live);
      return;
    }
    std::size_t* next = accumulators.data() + (reel + 1) * lines_;
    for (std::size_t stop = 0; stop < stops_[reel]; ++stop) {
      AddReel(reel, stop, level, next);
      Descend(reel + 1, accumulators, scatter + static_cast<std::size_t>(scatters_[reel][stop]), tally, shapes, live);
    }
  }

  void LastReel(const std::size_t* bases, std::size_t scatter, ComboTally& tally, WinShapes* shapes,
                std::vector<std::int32_t>& live) const {
    const std::size_t last = reels_ - 1;
    const auto base = static_cast<std::size_t>(table_.Base());
    live.clear();
    for (std::size_t line = 0; line < lines_; ++line) {
      // The last digit is still 0 here, so dividing by the base leaves the prefix: in base 11,
      // symbols 4 and 2 sum to 506, and 506 / 11 = 46 = 4 * 11 + 2.
      if (table_.AnyWin(bases[line] / base)) live.push_back(static_cast<std::int32_t>(line));
    }
    const std::size_t stops = stops_[last];
    // No line can win and no scatter count can pay at any stop of the last reel, so all its stops
    // are counted in one step.
    if (live.empty() && !scatterReachable_[scatter]) {
      tally.AddEmpty(static_cast<std::int64_t>(stops));
      if (shapes != nullptr) shapes->Add(0, 0, static_cast<std::int64_t>(stops));
      return;
    }
    const std::uint16_t* entries = table_.Entries().data();
    const LineOutcomeTable::Outcome* outcomes = table_.Outcomes().data();
    const std::size_t* contributions = contributions_[last].data();
    const std::int32_t* scatters = scatters_[last].data();
    std::int64_t empty = 0;
    for (std::size_t stop = 0; stop < stops; ++stop) {
      const std::size_t* contribution = contributions + stop * lines_;
      std::int64_t pay = 0, freeSpins = 0, payMult = 1;
      std::int32_t winLines = 0;
      for (std::int32_t line : live) {
        // Adding the last reel's digit completes the tuple number. Lines missing from `live` need
        // no look-up, as their entry is 0 at each of these stops.
        const std::uint16_t entry = entries[bases[line] + contribution[line]];
        if (entry == 0) continue;
        const LineOutcomeTable::Outcome& outcome = outcomes[entry];
        ++winLines;
        pay += outcome.pay;
        freeSpins += outcome.freeSpins;
        // Both within the coin range, so the product fits; most rows multiply by 1.
        if (outcome.payMult != 1) payMult = SaturateCoins(payMult * outcome.payMult);
      }
      const std::size_t scatterCount = scatter + static_cast<std::size_t>(scatters[stop]);
      const ScatterOutcomeCalc& scatterWin = scatterOutcomes_[scatterCount];
      // Shapes receive non-winning combinations here one by one, with 0 for a scatter count that
      // does not pay; the tally gets them as one batch after the loop.
      if (shapes != nullptr) shapes->Add(scatterWin.paid ? static_cast<std::int32_t>(scatterCount) : 0, winLines);
      if (winLines == 0 && !scatterWin.paid) {
        ++empty;
        continue;
      }
      tally.Add(pay, payMult, freeSpins, scatterWin.pay, scatterWin.payMult, scatterWin.freeSpins);
    }
    tally.AddEmpty(empty);
  }

  const LineOutcomeTable& table_;
  std::size_t reels_;
  std::size_t lines_;
  std::vector<std::size_t> stops_;
  // Per reel: for each stop, each line's symbol times the reel's weight in the tuple number.
  std::vector<std::vector<std::size_t>> contributions_;
  std::vector<std::vector<std::int32_t>> scatters_;  // per reel and stop: scatter symbols shown
  std::vector<ScatterOutcomeCalc> scatterOutcomes_;  // by scatter count in the window
  std::vector<std::uint8_t> scatterReachable_;       // by scatter count before the last reel
};

}  // namespace

namespace {

std::optional<ComboTally> RunFastExhaustive(const PayoutMachine& machine, unsigned threads, std::size_t maxTableEntries,
                                            WinShapes* shapes) {
  // This refusal and the table's both come before `shapes` is replaced, so the caller's shapes
  // keep their content in those cases.
  if (!machine.CombinationsFit()) return std::nullopt;
  const std::optional<LineOutcomeTable> table = LineOutcomeTable::Build(machine, maxTableEntries);
  if (!table) return std::nullopt;
  const Kernel kernel(machine, *table);
  // One thread per core at most: more only share the cores (and thousands exhaust the process).
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  threads = threads == 0 ? cores : std::min(threads, cores);
  const std::size_t tasks = kernel.TasksCount();
  // With fewer tasks than cores, such as the single task of a one-reel machine, further threads
  // would find no work.
  threads = static_cast<unsigned>(std::min<std::size_t>(threads, tasks));
  if (shapes != nullptr) *shapes = WinShapes(machine.LinesCount(), kernel.WindowPositions());

  return MeasuredExhaustive(machine.LinesCount(), [&] {
    ComboTally total(machine.LinesCount());
    std::mutex merge;
    std::atomic<std::size_t> nextTask{0};
    const auto work = [&] {
      ComboTally tally(machine.LinesCount());
      std::optional<WinShapes> ownShapes;
      if (shapes != nullptr) ownShapes.emplace(machine.LinesCount(), kernel.WindowPositions());
      std::vector<std::size_t> accumulators;
      std::vector<std::int32_t> live;
      // The atomic increment hands each task number to exactly one worker. A worker that finishes
      // early takes the next number, so tasks of uneven cost need no fixed split.
      for (std::size_t task = nextTask++; task < tasks; task = nextTask++)
        kernel.RunTask(task, tally, ownShapes ? &*ownShapes : nullptr, accumulators, live);
      // The total and the caller's shapes are shared between workers; the lock is taken once per
      // worker, not per combination.
      const std::lock_guard<std::mutex> lock(merge);
      total.Merge(tally);
      if (ownShapes) shapes->Merge(*ownShapes);
    };
    std::vector<std::thread> workers;
    // Starts at 1 because the calling thread runs `work` itself.
    for (unsigned t = 1; t < threads; ++t) workers.emplace_back(work);
    work();
    // Workers hold references to total, merge and nextTask in this stack frame, so they must be
    // joined before it is left.
    for (std::thread& worker : workers) worker.join();
    return total;
  });
}

}  // namespace

std::optional<ComboTally> FastExhaustive(const PayoutMachine& machine, unsigned threads, std::size_t maxTableEntries) {
  return RunFastExhaustive(machine, threads, maxTableEntries, nullptr);
}

std::optional<ComboTally> FastExhaustiveWithShapes(const PayoutMachine& machine, WinShapes& shapes, unsigned threads,
                                                   std::size_t maxTableEntries) {
  return RunFastExhaustive(machine, threads, maxTableEntries, &shapes);
}

}  // namespace Zelto
