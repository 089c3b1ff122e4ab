/*
 * Keeps settled spins in a SQLite table, lists and sums them per account, and moves an unusable
 * file out of the way. A spin goes in through Append, which hands the batch to Write, and comes
 * back through ReadHistoryRow. The operations share database_, which is null until TryConnect has
 * checked a file, and again after SetAside or a failed connect; the next operation then connects
 * anew. A fault met while connecting or writing can replace the file, whereas one met by a read
 * query is only returned.
 */
#include "slot/history/SpinHistoryStore.h"

#include <ctime>
#include <set>
#include <string>
#include <system_error>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "platform/log/Debug.h"

namespace Zelto {
namespace {

// Runs on every connect, so both statements must do nothing when the table and index exist; a
// column added here does not reach a file that already has the table. AUTOINCREMENT never hands
// out a pruned id again, so id order is recording order, and the index serves the newest-first
// lookups by account.
constexpr const char* kHistorySchema =
    "CREATE TABLE IF NOT EXISTS spins ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT, time INTEGER NOT NULL, account TEXT NOT NULL, machine TEXT NOT NULL,"
    " line_bet INTEGER NOT NULL, lines INTEGER NOT NULL, played TEXT NOT NULL, bet INTEGER NOT NULL,"
    " free_spin INTEGER NOT NULL, stops TEXT NOT NULL, line_win INTEGER NOT NULL, scatter_win INTEGER NOT NULL,"
    " free_spins_won INTEGER NOT NULL, jackpot_type INTEGER NOT NULL, jackpot_win INTEGER NOT NULL,"
    " balance_before INTEGER NOT NULL, balance_after INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS spins_by_account ON spins (account, id);";

constexpr const char* kHistoryColumns =
    "id, time, account, machine, line_bet, lines, played, bet, free_spin, stops, line_win, scatter_win, "
    "free_spins_won, jackpot_type, jackpot_win, balance_before, balance_after";

std::int32_t HistoryInt(const SqliteDatabase::Query& row, int column) {
  return static_cast<std::int32_t>(row.Int(column));
}

// Column numbers follow kHistoryColumns, counted from 0: a column moved there must move here too.
SpinRecord ReadHistoryRow(const SqliteDatabase::Query& row) {
  SpinRecord spin;
  spin.id = row.Int(0);
  spin.time = row.Int(1);
  spin.account = row.Text(2);
  spin.machine = row.Text(3);
  spin.lineBet = HistoryInt(row, 4);
  spin.lines = HistoryInt(row, 5);
  spin.played = SplitNumbers(row.Text(6));
  spin.bet = HistoryInt(row, 7);
  spin.freeSpin = row.Int(8) != 0;
  spin.stops = SplitNumbers(row.Text(9));
  spin.lineWin = HistoryInt(row, 10);
  spin.scatterWin = HistoryInt(row, 11);
  spin.freeSpinsWon = HistoryInt(row, 12);
  spin.jackpotType = HistoryInt(row, 13);
  spin.jackpotWin = HistoryInt(row, 14);
  spin.balanceBefore = HistoryInt(row, 15);
  spin.balanceAfter = HistoryInt(row, 16);
  return spin;
}

void ReportHistory(const SpinHistoryStore::Options& options, const std::string& line) {
  if (options.report) {
    options.report(line);
  } else {
    Debug::LogError(line);
  }
}

// Only these two faults cost the file its place; with any other the error goes back to the caller
// and the history stays where it is.
bool SetsAside(SqliteFault fault) { return fault == SqliteFault::Damaged || fault == SqliteFault::Locked; }

}  // namespace

Result<std::unique_ptr<SpinHistoryStore>> SpinHistoryStore::Open(const std::filesystem::path& file, Options options) {
  std::unique_ptr<SpinHistoryStore> store(new SpinHistoryStore(file, std::move(options)));
  SLOTS_TRY_VOID(store->Connect());
  return store;
}

// The second attempt is final: if the new file fails as well, its error is returned, so a bad
// folder cannot cause an endless chain of renames.
Result<void> SpinHistoryStore::Connect() {
  SqliteFault fault = SqliteFault::None;
  auto connected = TryConnect(fault);
  if (connected || !SetsAside(fault)) return connected;
  SetAside(fault, connected.Error());
  return TryConnect(fault);
}

// Sets database_ only after the schema and the lock probe have passed, so a non-null database_
// means a checked file. On failure it stays null and `fault` tells Connect whether to set the file
// aside.
Result<void> SpinHistoryStore::TryConnect(SqliteFault& fault) {
  database_.reset();
  SqliteOptions sqlite;
  sqlite.busyTimeout = options_.busyTimeout;
  // A spin lost with the power is no loss worth a flush of the disk per spin.
  sqlite.fullSync = false;
  SLOTS_TRY(auto database, SqliteDatabase::Open(file_.string(), sqlite, &fault));
  // Reads the fault while the connection still exists: the local database is closed on return.
  const auto failed = [&](::Error error) {
    fault = database->LastFault();
    return std::move(error).WithSource(file_.string());
  };
  if (auto schema = database->Execute(kHistorySchema); !schema) return failed(std::move(schema).Error());
  // The schema may already be there, which writes nothing: a file someone else keeps locked is
  // found only by taking the write lock.
  if (auto probe = database->Execute("BEGIN IMMEDIATE; COMMIT;"); !probe) return failed(std::move(probe).Error());
  database_ = std::move(database);
  return Ok();
}

void SpinHistoryStore::SetAside(SqliteFault fault, const ::Error& why) {
  // Close our own connection first, so the file and its logs are not moved while in use here.
  database_.reset();
  const std::string kind = fault == SqliteFault::Locked ? "locked" : "damaged";
  const std::string stamp = fmt::format("{:%Y%m%dT%H%M%S}", fmt::gmtime(std::time(nullptr)));
  std::filesystem::path aside = file_;
  aside += "." + kind + "-" + stamp;
  // Two files set aside within the same second would share a name, so the later one gets "-2",
  // then "-3", and neither overwrites the other.
  for (int n = 2; std::filesystem::exists(aside); ++n) {
    aside = file_;
    aside += fmt::format(".{}-{}-{}", kind, stamp, n);
  }
  std::error_code error;
  std::filesystem::rename(file_, aside, error);
  // The log files belong to the file they were written for: a new file must not pick them up.
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::path from = file_;
    from += suffix;
    std::filesystem::path to = aside;
    to += suffix;
    std::error_code ignored;  // often there is none
    std::filesystem::rename(from, to, ignored);
  }
  if (error) {
    // It cannot be moved: then it cannot be kept either, and a new history needs its place.
    std::filesystem::remove(file_, error);
    ReportHistory(options_, fmt::format("Spin history: {} is {} ({}) and could not be set aside; it was removed",
                                        file_.string(), kind, why.ToString()));
    return;
  }
  ReportHistory(options_, fmt::format("Spin history: {} is {} ({}); set aside as {}, a new history begins",
                                      file_.string(), kind, why.ToString(), aside.filename().string()));
}

// An empty batch returns before the file is touched. After a damaged or locked fault the whole
// batch is written once more, into the new file; a second failure goes to the caller.
Result<void> SpinHistoryStore::Append(std::span<const SpinRecord> spins) {
  if (spins.empty()) return Ok();
  if (!database_) SLOTS_TRY_VOID(Connect());
  auto written = Write(spins);
  if (written) return written;
  const SqliteFault fault = database_ ? database_->LastFault() : SqliteFault::Other;
  if (!SetsAside(fault)) return written;
  SetAside(fault, written.Error());
  SLOTS_TRY_VOID(Connect());
  return Write(spins);
}

// Needs database_ to be set. Inserts and pruning share one transaction, and an error on the way
// returns before Commit.
Result<void> SpinHistoryStore::Write(std::span<const SpinRecord> spins) {
  SqliteDatabase& database = *database_;
  SLOTS_TRY(SqliteWriteTransaction transaction, SqliteWriteTransaction::Begin(database));
  // Views into the spins' own strings, which outlive this call; the set makes pruning run once per
  // account, however many spins it has in the batch.
  std::set<std::string_view> accounts;
  for (const SpinRecord& spin : spins) {
    SLOTS_TRY(auto insert, database.Prepare("INSERT INTO spins (time, account, machine, line_bet, lines, played, bet, "
                                            "free_spin, stops, line_win, scatter_win, free_spins_won, jackpot_type, "
                                            "jackpot_win, balance_before, balance_after) VALUES "
                                            "(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16)"));
    // The spin's id is not bound, as SQLite assigns it. With id as column 0 on reading, parameter
    // n here is column n in ReadHistoryRow: played is 6 in both.
    insert.Bind(1, spin.time)
        .Bind(2, std::string_view(spin.account))
        .Bind(3, std::string_view(spin.machine))
        .Bind(4, std::int64_t{spin.lineBet})
        .Bind(5, std::int64_t{spin.lines})
        .Bind(6, std::string_view(JoinNumbers(spin.played)))
        .Bind(7, std::int64_t{spin.bet})
        .Bind(8, std::int64_t{spin.freeSpin ? 1 : 0})
        .Bind(9, std::string_view(JoinNumbers(spin.stops)))
        .Bind(10, std::int64_t{spin.lineWin})
        .Bind(11, std::int64_t{spin.scatterWin})
        .Bind(12, std::int64_t{spin.freeSpinsWon})
        .Bind(13, std::int64_t{spin.jackpotType})
        .Bind(14, std::int64_t{spin.jackpotWin})
        .Bind(15, std::int64_t{spin.balanceBefore})
        .Bind(16, std::int64_t{spin.balanceAfter});
    SLOTS_TRY_VOID(insert.Run());
    accounts.insert(spin.account);
  }
  // With keptPerAccount 3 and ids 1 to 5, OFFSET 3 picks id 2, so 1 and 2 go. With three rows or
  // fewer the subquery is NULL, the comparison is not true and nothing is deleted.
  for (const std::string_view account : accounts) {
    // The newest keptPerAccount stay: the one after them in age and every older one go.
    SLOTS_TRY(auto prune, database.Prepare("DELETE FROM spins WHERE account = ?1 AND id <= (SELECT id FROM spins WHERE "
                                           "account = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)"));
    prune.Bind(1, account).Bind(2, std::int64_t{options_.keptPerAccount});
    SLOTS_TRY_VOID(prune.Run());
  }
  return transaction.Commit();
}

Result<std::vector<SpinRecord>> SpinHistoryStore::Recent(std::string_view account, std::int32_t limit) {
  if (!database_) SLOTS_TRY_VOID(Connect());
  static const std::string kSql =
      fmt::format("SELECT {} FROM spins WHERE account = ?1 ORDER BY id DESC LIMIT ?2", kHistoryColumns);
  SLOTS_TRY(auto query, database_->Prepare(kSql.c_str()));
  // SQLite reads a negative LIMIT as no limit; 0 gives an empty list.
  query.Bind(1, account).Bind(2, std::int64_t{limit});
  std::vector<SpinRecord> spins;
  for (;;) {
    SLOTS_TRY(const bool row, query.Step());
    if (!row) break;
    spins.push_back(ReadHistoryRow(query));
  }
  return spins;
}

// Sums only the rows still kept, so pruned spins no longer count. SUM over no rows is NULL, which
// COALESCE turns into 0 for an account without spins.
Result<SpinTotals> SpinHistoryStore::Totals(std::string_view account) {
  if (!database_) SLOTS_TRY_VOID(Connect());
  SLOTS_TRY(auto query, database_->Prepare("SELECT COUNT(*), COALESCE(SUM(bet), 0), "
                                           "COALESCE(SUM(line_win + scatter_win + jackpot_win), 0), "
                                           "COALESCE(SUM(free_spins_won), 0) FROM spins WHERE account = ?1"));
  query.Bind(1, account);
  SLOTS_TRY(const bool row, query.Step());
  if (!row) return SpinTotals{};
  return SpinTotals{query.Int(0), query.Int(1), query.Int(2), query.Int(3)};
}

// Hands over one record at a time while the query is open, so the table is never held in memory
// whole. If a step fails, the records before it have already been visited.
Result<void> SpinHistoryStore::ForEach(const std::function<void(const SpinRecord&)>& visit) {
  if (!database_) SLOTS_TRY_VOID(Connect());
  static const std::string kSql = fmt::format("SELECT {} FROM spins ORDER BY id", kHistoryColumns);
  SLOTS_TRY(auto query, database_->Prepare(kSql.c_str()));
  for (;;) {
    SLOTS_TRY(const bool row, query.Step());
    if (!row) return Ok();
    visit(ReadHistoryRow(query));
  }
}

}  // namespace Zelto
