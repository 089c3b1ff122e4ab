#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "slot/history/SpinHistoryStore.h"
#include "slot/history/SpinRecord.h"

namespace Zelto {

// The player's spin history as the game uses it: the file is opened when the history is made
// (before the first frame), spins are handed over on the frame and written by a thread of the
// history's own, so a frame never waits on the disk. Reads (the history window, the export)
// wait for the spins handed over before them, then read on the caller's thread. What the writer
// has to log (a file set aside, spins not kept) is logged on the thread that calls the history
// next, as the log's listeners expect.
//
// Destroying the history writes every spin still waiting before the thread ends: a spin settled
// just before the game quits is kept. When the file cannot be opened at all the history logs it
// once, keeps no spins and reads as empty; the game goes on.
class SpinHistory {
public:
  explicit SpinHistory(std::filesystem::path file, SpinHistoryStore::Options options = {});
  ~SpinHistory();
  SpinHistory(const SpinHistory&) = delete;
  SpinHistory& operator=(const SpinHistory&) = delete;

  // The history the running game records into, or null (a test, a tool): see ScopedSpinHistory.
  static SpinHistory* Installed();

  // Queues the spin for the writer; never waits on the disk.
  void Record(SpinRecord spin);
  // Waits until every spin recorded so far is written (or has failed to be).
  void Flush();
  // The account's newest spins, newest first, after the spins recorded before the call.
  std::vector<SpinRecord> Recent(std::string_view account, std::int32_t limit);
  SpinTotals Totals(std::string_view account);

  // A spin a history window asked to see again on a machine of another scene: that machine's
  // scene takes it once it has loaded (TakeReplay).
  void RequestReplay(SpinRecord spin) { pendingReplay_ = std::move(spin); }
  std::optional<SpinRecord> TakeReplay(std::string_view machine);

private:
  void Write();
  // Waits until the writer is idle with nothing queued; `lock` holds mutex_.
  void WaitIdle(std::unique_lock<std::mutex>& lock);
  // Logs what the writer noted since the last call; on the caller's thread.
  void LogNotes();

  std::filesystem::path file_;
  SpinHistoryStore::Options options_;
  std::optional<SpinRecord> pendingReplay_;  // main thread only

  std::mutex mutex_;  // guards what follows, and the store
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<SpinRecord> queue_;
  bool writing_ = false;
  bool stopping_ = false;
  std::vector<std::string> notes_;  // log lines of the writer, for the caller's thread
  std::unique_ptr<SpinHistoryStore> store_;
  std::thread writer_;  // last: it starts once everything above is built
};

// Installs `history` as SpinHistory::Installed() for this object's lifetime and puts back the one
// before it.
class ScopedSpinHistory {
public:
  explicit ScopedSpinHistory(SpinHistory& history);
  ~ScopedSpinHistory();
  ScopedSpinHistory(const ScopedSpinHistory&) = delete;
  ScopedSpinHistory& operator=(const ScopedSpinHistory&) = delete;

private:
  SpinHistory* previous_;
};

}  // namespace Zelto
