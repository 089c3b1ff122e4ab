#include "platform/db/SqliteDatabase.h"

#include <sqlite3.h>

#include <chrono>
#include <limits>
#include <thread>

// The statement stays in the database's cache, so it is reset, not finalized. SQLite keeps
// bindings across a reset, so they are cleared separately to keep these values out of the next
// query.
SqliteDatabase::Query::~Query() {
  if (statement_ == nullptr) return;
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

// The first failure stays in bound_: later binds do nothing and Step returns that error, so a
// chain of binds needs only one check. SQLite counts parameters from 1.
SqliteDatabase::Query& SqliteDatabase::Query::Bind(int index, std::int64_t value) {
  if (bound_ && sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) bound_ = database_->Failure("bind");
  return *this;
}

SqliteDatabase::Query& SqliteDatabase::Query::Bind(int index, double value) {
  if (bound_ && sqlite3_bind_double(statement_, index, value) != SQLITE_OK) bound_ = database_->Failure("bind");
  return *this;
}

// SQLite takes the length as an int here, so longer text is refused before the cast could change
// its size.
SqliteDatabase::Query& SqliteDatabase::Query::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT: SQLite copies the bytes, so the caller's text may go before the step.
  if (bound_ && (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
                 sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
                     SQLITE_OK)) {
    bound_ = database_->Failure("bind");
  }
  return *this;
}

// True means a row is ready to be read, false that the statement has finished.
Result<bool> SqliteDatabase::Query::Step() {
  if (!bound_) return bound_.Error();
  switch (sqlite3_step(statement_)) {
    case SQLITE_ROW: return true;
    case SQLITE_DONE: return false;
    default: return database_->Failure("step");
  }
}

// One step carries a statement that returns no rows to its end; if a row does come, it is ignored.
Result<void> SqliteDatabase::Query::Run() {
  SLOTS_TRY(const bool row, Step());
  static_cast<void>(row);
  return Ok();
}

// Columns count from 0, unlike bind indexes, and hold values only after a Step that returned true.
std::int64_t SqliteDatabase::Query::Int(int column) const { return sqlite3_column_int64(statement_, column); }

double SqliteDatabase::Query::Real(int column) const { return sqlite3_column_double(statement_, column); }

std::string SqliteDatabase::Query::Text(int column) const {
  const auto* bytes = sqlite3_column_text(statement_, column);
  // The size is asked after the text, because reading as text may convert the value and change its
  // length. Using it keeps embedded zero bytes; a NULL column gives an empty string.
  const int size = sqlite3_column_bytes(statement_, column);
  if (bytes == nullptr || size <= 0) return {};
  return {reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size)};
}

Result<std::unique_ptr<SqliteDatabase>> SqliteDatabase::Open(const std::string& path, const SqliteOptions& options,
                                                             SqliteFault* fault) {
  sqlite3* handle = nullptr;
  const int opened =
      sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  // Wrapped before the result is checked: SQLite usually returns a handle even when opening fails,
  // and that handle carries the error message and must still be closed.
  std::unique_ptr<SqliteDatabase> database(new SqliteDatabase(handle));
  const auto failed = [&](::Error error) {
    if (fault != nullptr) *fault = database->LastFault();
    return std::move(error).WithSource(path);
  };
  if (opened != SQLITE_OK) return failed(database->Failure("open"));
  // Another process on the same file holds the write lock only for one short transaction.
  sqlite3_busy_timeout(handle, static_cast<int>(options.busyTimeout.count()));
  if (auto wal = database->UseWriteAheadLog(options.busyTimeout); !wal) return failed(std::move(wal).Error());
  // SQLite holds both settings per connection, not in the file, so they are applied at every open.
  for (const char* pragma :
       {options.fullSync ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL", "PRAGMA foreign_keys=ON"}) {
    if (auto set = database->Execute(pragma); !set) return failed(std::move(set).Error());
  }
  if (fault != nullptr) *fault = SqliteFault::None;
  return database;
}

Result<void> SqliteDatabase::UseWriteAheadLog(std::chrono::milliseconds busyTimeout) {
  // A new file starts in rollback-journal mode, where two connections switching it at once (two
  // servers started together) would deadlock: SQLite answers one of them "busy" at once rather
  // than waiting. That one waits here, up to the busy time-out, and tries again.
  constexpr auto kPause = std::chrono::milliseconds(10);
  for (auto waited = std::chrono::milliseconds(0);; waited += kPause) {
    SLOTS_TRY(auto mode, Prepare("PRAGMA journal_mode=WAL"));
    auto row = mode.Step();
    if (row) {
      if (!*row || mode.Text(0) != "wal") return Error("the database refuses write-ahead logging");
      return Ok();
    }
    // Only the pauses are counted. With a time-out of 25 ms the tries come at 0, 10, 20 and 30 ms
    // waited, and the fourth gives up.
    if (sqlite3_errcode(handle_) != SQLITE_BUSY || waited >= busyTimeout) return std::move(row).Error();
    std::this_thread::sleep_for(kPause);
  }
}

SqliteDatabase::~SqliteDatabase() {
  // Statements go first, since sqlite3_close refuses to close a connection that still has some.
  for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
  sqlite3_close(handle_);
}

// The same SQL text gets the same statement back, so two queries with equal text must not be in
// use at once: they would share bindings and the current row.
Result<SqliteDatabase::Query> SqliteDatabase::Prepare(const char* sql) {
  auto found = statements_.find(std::string_view(sql));
  if (found == statements_.end()) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(handle_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
      return Failure("prepare");
    }
    found = statements_.emplace(sql, statement).first;
  }
  return Query(*this, found->second);
}

Result<void> SqliteDatabase::Execute(const char* sql) {
  if (sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) return Failure("execute");
  return Ok();
}

std::int64_t SqliteDatabase::LastInsertId() const { return sqlite3_last_insert_rowid(handle_); }

int SqliteDatabase::Changes() const { return sqlite3_changes(handle_); }

// SQLite turns autocommit off from BEGIN until the commit or rollback.
bool SqliteDatabase::InTransaction() const { return sqlite3_get_autocommit(handle_) == 0; }

SqliteFault SqliteDatabase::LastFault() const {
  if (handle_ == nullptr) return SqliteFault::Other;
  // The low byte is the primary code, so extended codes fall in with their family:
  // SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, SQLITE_BUSY.
  switch (sqlite3_errcode(handle_) & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE: return SqliteFault::None;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return SqliteFault::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return SqliteFault::Locked;
    default: return SqliteFault::Other;
  }
}

::Error SqliteDatabase::Failure(std::string_view doing) const {
  const char* message = handle_ != nullptr ? sqlite3_errmsg(handle_) : "out of memory";
  return Error("SQLite " + std::string(doing) + ": " + message);
}

Result<SqliteWriteTransaction> SqliteWriteTransaction::Begin(SqliteDatabase& database) {
  // IMMEDIATE takes the write lock now, so waiting for another writer happens here and not at the
  // first write halfway through.
  SLOTS_TRY_VOID(database.Execute("BEGIN IMMEDIATE"));
  return SqliteWriteTransaction(database);
}

SqliteWriteTransaction::~SqliteWriteTransaction() {
  // A destructor has no way to report a failed rollback, so the result is dropped.
  if (open_) static_cast<void>(database_->Execute("ROLLBACK"));
}

Result<void> SqliteWriteTransaction::Commit() {
  // A commit that fails leaves the transaction open: the destructor rolls it back.
  SLOTS_TRY_VOID(database_->Execute("COMMIT"));
  open_ = false;
  return Ok();
}
