#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "base/Result.h"

struct pg_conn;
struct pg_result;

// One value sent with a statement, in PostgreSQL's text form. Numbers are written here so the
// server parses them by the column's type; text goes as it is. Implicit, so that a list of
// values reads as the plain values it holds.
class PostgresValue {
public:
  PostgresValue(std::int64_t number);
  PostgresValue(int number) : PostgresValue(std::int64_t{number}) {}
  PostgresValue(float number);
  PostgresValue(std::string_view text) : text_(text) {}
  PostgresValue(const std::string& text) : text_(text) {}
  PostgresValue(const char* text) : text_(text) {}

  const std::string& Text() const { return text_; }

private:
  std::string text_;
};

// The rows a statement answered, in text form; freed with it.
class PostgresRows {
public:
  explicit PostgresRows(pg_result* result) : result_(result) {}
  PostgresRows(PostgresRows&& other) noexcept : result_(std::exchange(other.result_, nullptr)) {}
  PostgresRows(const PostgresRows&) = delete;
  PostgresRows& operator=(const PostgresRows&) = delete;
  PostgresRows& operator=(PostgresRows&&) = delete;
  ~PostgresRows();

  int Count() const;
  // Rows an INSERT, UPDATE or DELETE touched.
  std::int64_t Affected() const;
  std::string Text(int row, int column) const;
  // A number column; an Error names the column when its text is not one.
  Result<std::int64_t> Int(int row, int column) const;
  Result<float> Real(int row, int column) const;

private:
  friend class PostgresConnection;
  pg_result* result_;
};

// One connection to a PostgreSQL server (libpq). Every statement with values is prepared once
// per connection (by its SQL text) and run with the values as parameters, never as SQL text.
// Not thread-safe by itself: PostgresPool hands each connection to one thread at a time.
class PostgresConnection {
public:
  // `uri` is a postgres:// or postgresql:// URI. It may hold a password, so no message repeats it.
  static Result<std::unique_ptr<PostgresConnection>> Open(const std::string& uri);
  PostgresConnection(const PostgresConnection&) = delete;
  PostgresConnection& operator=(const PostgresConnection&) = delete;
  ~PostgresConnection();

  Result<PostgresRows> Run(const char* sql, std::initializer_list<PostgresValue> values = {});
  // Statements without values that answer no rows (schema changes, transaction control); the
  // text may hold several. Answers the server's tag of the last one ("COMMIT", "ROLLBACK", ...).
  Result<std::string> Execute(const char* sql);

  // Makes the connection usable again when the server has closed it (a restart, an
  // administrator's kill, a network fault): a connection that died while idle is re-opened here,
  // so the next call works instead of failing once per pooled connection.
  Result<void> Revive();
  // Whether the connection is outside any transaction (what the pool takes back).
  bool Idle() const;

private:
  explicit PostgresConnection(pg_conn* handle) : handle_(handle) {}
  ::Error Failure(std::string_view doing, const pg_result* result = nullptr) const;

  pg_conn* handle_;
  std::map<std::string, std::string, std::less<>> prepared_;  // SQL text -> statement name
};

// A transaction on one connection, rolled back when it goes out of scope without Commit.
class PostgresTransaction {
public:
  static Result<PostgresTransaction> Begin(PostgresConnection& connection);
  PostgresTransaction(PostgresTransaction&& other) noexcept
      : connection_(other.connection_), open_(std::exchange(other.open_, false)) {}
  PostgresTransaction(const PostgresTransaction&) = delete;
  PostgresTransaction& operator=(const PostgresTransaction&) = delete;
  PostgresTransaction& operator=(PostgresTransaction&&) = delete;
  ~PostgresTransaction();

  Result<void> Commit();

private:
  explicit PostgresTransaction(PostgresConnection& connection) : connection_(&connection) {}
  PostgresConnection* connection_;
  bool open_ = true;
};
