/*
 * Keeps spins on disk without making the game wait for the write. Record puts a spin in a queue,
 * and one writer thread moves the queue into the store batch by batch. Recent and Totals first
 * wait until the writer is idle, so they include every spin recorded before them. Errors are
 * gathered as notes under the same mutex and logged by the calling threads.
 */
#include "slot/history/SpinHistory.h"

#include "platform/log/Debug.h"

namespace Zelto {
namespace {

SpinHistory* installedHistory = nullptr;

}  // namespace

SpinHistory::SpinHistory(std::filesystem::path file, SpinHistoryStore::Options options)
    : file_(std::move(file)), options_(std::move(options)) {
  // Set before Open, which already gets these options. It only stores the line, because it can run
  // on the writer thread; LogNotes prints it later.
  options_.report = [this](const std::string& line) {
    const std::lock_guard lock(mutex_);
    notes_.push_back(line);
  };
  auto opened = SpinHistoryStore::Open(file_, options_);
  if (opened) {
    store_ = std::move(opened).Value();
  } else {
    notes_.push_back("Spin history: no spins are kept: " + opened.Error().ToString());
  }
  LogNotes();
  // Started last, when the store and the options are in place, since Write uses both.
  writer_ = std::thread([this] { Write(); });
}

// The writer empties the queue before it ends, so the join waits for the last spins to be handled.
// LogNotes follows the join to catch notes from that final batch.
SpinHistory::~SpinHistory() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  writer_.join();
  LogNotes();
}

// Swaps the notes out under the lock and logs them after it is released, so logging never holds up
// the writer.
void SpinHistory::LogNotes() {
  std::vector<std::string> notes;
  {
    const std::lock_guard lock(mutex_);
    notes.swap(notes_);
  }
  for (const std::string& note : notes) Debug::LogError(note);
}

void SpinHistory::WaitIdle(std::unique_lock<std::mutex>& lock) {
  // An empty queue is not enough: Write clears it before the batch has reached the store.
  idle_.wait(lock, [this] { return queue_.empty() && !writing_; });
}

SpinHistory* SpinHistory::Installed() { return installedHistory; }

void SpinHistory::Record(SpinRecord spin) {
  {
    const std::lock_guard lock(mutex_);
    queue_.push_back(std::move(spin));
  }
  wake_.notify_one();
  LogNotes();
}

void SpinHistory::Flush() {
  {
    std::unique_lock lock(mutex_);
    WaitIdle(lock);
  }
  LogNotes();
}

std::vector<SpinRecord> SpinHistory::Recent(std::string_view account, std::int32_t limit) {
  Result<std::vector<SpinRecord>> spins = std::vector<SpinRecord>{};
  {
    std::unique_lock lock(mutex_);
    WaitIdle(lock);
    // The writer touches the store only while it is writing: idle, it is this thread's.
    if (store_) spins = store_->Recent(account, limit);
  }
  LogNotes();
  if (!spins) {
    Debug::LogError("Spin history: cannot read the spins: " + spins.Error().ToString());
    return {};
  }
  return std::move(spins).Value();
}

SpinTotals SpinHistory::Totals(std::string_view account) {
  Result<SpinTotals> totals = SpinTotals{};
  {
    std::unique_lock lock(mutex_);
    WaitIdle(lock);
    if (store_) totals = store_->Totals(account);
  }
  LogNotes();
  if (!totals) {
    Debug::LogError("Spin history: cannot sum the spins up: " + totals.Error().ToString());
    return {};
  }
  return *totals;
}

std::optional<SpinRecord> SpinHistory::TakeReplay(std::string_view machine) {
  if (!pendingReplay_ || pendingReplay_->machine != machine) return std::nullopt;
  // The exchange clears the request, so it is handed out once; a request for another machine stays
  // pending.
  return std::exchange(pendingReplay_, std::nullopt);
}

void SpinHistory::Write() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and every spin is written
    std::vector<SpinRecord> batch(std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.end()));
    queue_.clear();
    writing_ = true;
    // The store is the writer's while `writing_` is set: the frame may queue spins meanwhile.
    lock.unlock();
    if (store_) {
      if (auto written = store_->Append(batch); !written) {
        // Runs with the mutex released, as it must: report locks the same mutex and would
        // otherwise block for good.
        options_.report("Spin history: " + std::to_string(batch.size()) +
                        " spin(s) were not kept: " + written.Error().ToString());
      }
    }
    lock.lock();
    writing_ = false;
    idle_.notify_all();
  }
}

// Remembers the history installed before, so nested scopes restore it when they end in reverse
// order. The given history must outlive the scope.
ScopedSpinHistory::ScopedSpinHistory(SpinHistory& history) : previous_(installedHistory) {
  installedHistory = &history;
}

ScopedSpinHistory::~ScopedSpinHistory() { installedHistory = previous_; }

}  // namespace Zelto
