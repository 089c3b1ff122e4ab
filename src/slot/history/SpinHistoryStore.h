#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Result.h"
#include "platform/db/SqliteDatabase.h"
#include "slot/history/SpinRecord.h"

namespace Zelto {

// The spin history's file: one SQLite database in write-ahead-log mode holding the newest spins
// of every account. Not thread-safe: SpinHistory calls it from its writer and guards it.
//
// A file that is no database, is corrupt, or that another process keeps locked is set aside
// (renamed with ".damaged-" or ".locked-" and the time, its log files with it) with a log line,
// and a new, empty file takes its place: the history is lost, the game goes on.
class SpinHistoryStore {
public:
  static constexpr std::int32_t kKeptPerAccount = 10000;

  struct Options {
    std::int32_t keptPerAccount = kKeptPerAccount;
    // A lock held longer than this by someone else counts as a locked file.
    std::chrono::milliseconds busyTimeout{250};
    // Where the store's log lines go (a file set aside); the error log when empty. The store may
    // run on a thread other than the frame's, whose log must not be written from it.
    std::function<void(const std::string&)> report;
  };

  // Fails only when not even a new file can be made there (no such folder, no permission).
  static Result<std::unique_ptr<SpinHistoryStore>> Open(const std::filesystem::path& file, Options options);
  static Result<std::unique_ptr<SpinHistoryStore>> Open(const std::filesystem::path& file) { return Open(file, {}); }

  // Stores the spins in one transaction and drops each account's spins beyond the newest
  // keptPerAccount. A file found damaged or locked on the way is set aside and the spins go into
  // the new one.
  Result<void> Append(std::span<const SpinRecord> spins);
  // The account's newest spins, newest first.
  Result<std::vector<SpinRecord>> Recent(std::string_view account, std::int32_t limit);
  Result<SpinTotals> Totals(std::string_view account);
  // Every kept spin of every account, oldest first.
  Result<void> ForEach(const std::function<void(const SpinRecord&)>& visit);

  const std::filesystem::path& File() const { return file_; }

private:
  SpinHistoryStore(std::filesystem::path file, Options options)
      : file_(std::move(file)), options_(std::move(options)) {}
  // Opens the file and checks it can be read and written; a damaged or locked file is set aside
  // once and a new one made.
  Result<void> Connect();
  Result<void> TryConnect(SqliteFault& fault);
  Result<void> Write(std::span<const SpinRecord> spins);
  void SetAside(SqliteFault fault, const ::Error& why);

  std::filesystem::path file_;
  Options options_;
  std::unique_ptr<SqliteDatabase> database_;
};

}  // namespace Zelto
