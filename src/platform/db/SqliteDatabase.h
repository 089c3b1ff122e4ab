#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "base/Result.h"

struct sqlite3;
struct sqlite3_stmt;

// What kind of failure the last call of a connection met: the callers that keep a file of their
// own (the spin history) set a damaged or locked file aside and start a new one.
enum class SqliteFault {
  None,
  Damaged,  // the file is not a database, or its pages are corrupt
  Locked,   // another connection holds a lock the call needed beyond the busy time-out
  Other,    // anything else (no such folder, disk full, a wrong statement)
};

// How a connection treats its file.
struct SqliteOptions {
  // How long a statement waits for a lock another connection holds before it fails.
  std::chrono::milliseconds busyTimeout{5000};
  // FULL: a commit is on disk when it returns. NORMAL: a commit survives the process dying but
  // may be lost with the power, and costs no flush of the disk.
  bool fullSync = true;
};

// One SQLite connection and its prepared statements. The statements are compiled once per SQL
// text and reused; every value reaches the database through a bound parameter, never through
// the SQL text. Not thread-safe by itself: each owner holds its lock around each use.
class SqliteDatabase {
public:
  // A prepared statement in use: parameters are bound from 1 on, rows are stepped through, and
  // the statement is reset for its next use when this goes out of scope.
  class Query {
  public:
    Query(SqliteDatabase& database, sqlite3_stmt* statement) : database_(&database), statement_(statement) {}
    Query(Query&& other) noexcept
        : database_(other.database_), statement_(std::exchange(other.statement_, nullptr)), bound_(other.bound_) {}
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    Query& operator=(Query&&) = delete;
    ~Query();

    Query& Bind(int index, std::int64_t value);
    Query& Bind(int index, double value);
    Query& Bind(int index, std::string_view text);
    // The next row (true), the end of the rows (false), or the database's error.
    Result<bool> Step();
    // Runs a statement that returns no rows.
    Result<void> Run();

    std::int64_t Int(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;

  private:
    SqliteDatabase* database_;
    sqlite3_stmt* statement_;
    Result<void> bound_;  // the first failed bind, reported by Step
  };

  // Opens or creates the file with write-ahead logging, the options' synchronisation and foreign
  // keys on. On failure `fault`, when given, says what kind it was.
  static Result<std::unique_ptr<SqliteDatabase>> Open(const std::string& path, const SqliteOptions& options = {},
                                                      SqliteFault* fault = nullptr);
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;
  ~SqliteDatabase();

  Result<Query> Prepare(const char* sql);
  // Statements without parameters (schema changes, transaction control).
  Result<void> Execute(const char* sql);
  std::int64_t LastInsertId() const;
  int Changes() const;
  // Whether a transaction is open (SQLite ends one by itself after some failures).
  bool InTransaction() const;
  // The kind of the last failure on this connection; None after a success.
  SqliteFault LastFault() const;

private:
  explicit SqliteDatabase(sqlite3* handle) : handle_(handle) {}
  Result<void> UseWriteAheadLog(std::chrono::milliseconds busyTimeout);
  ::Error Failure(std::string_view doing) const;

  sqlite3* handle_;
  std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
};

// A write transaction: BEGIN IMMEDIATE takes the write lock at the start, so two writers (two
// server processes on one file) wait for each other instead of failing half way. Rolled back
// when it goes out of scope without Commit.
class SqliteWriteTransaction {
public:
  static Result<SqliteWriteTransaction> Begin(SqliteDatabase& database);
  SqliteWriteTransaction(SqliteWriteTransaction&& other) noexcept
      : database_(other.database_), open_(std::exchange(other.open_, false)) {}
  SqliteWriteTransaction(const SqliteWriteTransaction&) = delete;
  SqliteWriteTransaction& operator=(const SqliteWriteTransaction&) = delete;
  SqliteWriteTransaction& operator=(SqliteWriteTransaction&&) = delete;
  ~SqliteWriteTransaction();

  Result<void> Commit();

private:
  explicit SqliteWriteTransaction(SqliteDatabase& database) : database_(&database) {}
  SqliteDatabase* database_;
  bool open_ = true;
};
