#include "server/PostgresConnection.h"

#include <libpq-fe.h>
#include <poll.h>

#include <array>
#include <charconv>
#include <cstring>
#include <vector>

namespace {

// libpq's messages end in a newline and may span lines; a log line wants one line.
std::string OneLine(const char* message) {
  std::string line = message != nullptr ? message : "";
  while (!line.empty() && (line.back() == '\n' || line.back() == ' ')) line.pop_back();
  for (char& c : line) {
    if (c == '\n' || c == '\t') c = ' ';
  }
  return line;
}

}  // namespace

PostgresValue::PostgresValue(std::int64_t number) : text_(std::to_string(number)) {}

PostgresValue::PostgresValue(float number) {
  // The shortest text that reads back as the same float: a REAL column stores exactly this.
  std::array<char, 32> buffer{};
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
  text_.assign(buffer.data(), written.ptr);
}

PostgresRows::~PostgresRows() {
  if (result_ != nullptr) PQclear(result_);
}

int PostgresRows::Count() const { return PQntuples(result_); }

std::int64_t PostgresRows::Affected() const {
  const char* tuples = PQcmdTuples(result_);
  std::int64_t count = 0;
  std::from_chars(tuples, tuples + std::strlen(tuples), count);
  return count;
}

std::string PostgresRows::Text(int row, int column) const {
  return {PQgetvalue(result_, row, column), static_cast<std::size_t>(PQgetlength(result_, row, column))};
}

Result<std::int64_t> PostgresRows::Int(int row, int column) const {
  const std::string text = Text(row, column);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    return Error(std::string("column ") + PQfname(result_, column) + " holds no whole number: " + text);
  }
  return value;
}

Result<float> PostgresRows::Real(int row, int column) const {
  const std::string text = Text(row, column);
  float value = 0.0f;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    return Error(std::string("column ") + PQfname(result_, column) + " holds no number: " + text);
  }
  return value;
}

Result<std::unique_ptr<PostgresConnection>> PostgresConnection::Open(const std::string& uri) {
  // Keywords are read in order and a later one wins: the URI may set its own connect time-out,
  // but not the encoding, which must be the UTF-8 of the records.
  const std::array<const char*, 4> keywords = {"connect_timeout", "dbname", "client_encoding", nullptr};
  const std::array<const char*, 4> values = {"10", uri.c_str(), "UTF8", nullptr};
  std::unique_ptr<PostgresConnection> connection(
      new PostgresConnection(PQconnectdbParams(keywords.data(), values.data(), 1)));
  if (connection->handle_ == nullptr) return Error("PostgreSQL connect: out of memory");
  if (PQstatus(connection->handle_) != CONNECTION_OK) return connection->Failure("connect");
  // Notices ("already exists, skipping") are the server thinking aloud, not faults: libpq would
  // print them on standard error, outside the server's log.
  PQsetNoticeProcessor(
      connection->handle_, [](void*, const char*) {}, nullptr);
  return connection;
}

PostgresConnection::~PostgresConnection() { PQfinish(handle_); }

::Error PostgresConnection::Failure(std::string_view doing, const pg_result* result) const {
  // The server's own words without its DETAIL lines, which may quote the values of a row.
  std::string message;
  if (result != nullptr) {
    const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    const char* primary = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
    if (primary != nullptr) message = OneLine(primary) + (state != nullptr ? std::string(" (") + state + ")" : "");
  }
  if (message.empty()) message = OneLine(PQerrorMessage(handle_));
  return Error("PostgreSQL " + std::string(doing) + ": " + message);
}

Result<PostgresRows> PostgresConnection::Run(const char* sql, std::initializer_list<PostgresValue> values) {
  std::vector<const char*> texts;
  texts.reserve(values.size());
  for (const PostgresValue& value : values) {
    // Parameters travel as C strings and the server's text type has no NUL: refused rather than
    // cut short, which would store (or look up) another value than the one given.
    if (value.Text().find('\0') != std::string::npos) return Error("PostgreSQL: a text value holds a NUL byte");
    texts.push_back(value.Text().c_str());
  }
  auto found = prepared_.find(std::string_view(sql));
  if (found == prepared_.end()) {
    std::string name = "slots_" + std::to_string(prepared_.size());
    const PostgresRows prepared(PQprepare(handle_, name.c_str(), sql, 0, nullptr));
    if (PQresultStatus(prepared.result_) != PGRES_COMMAND_OK) return Failure("prepare", prepared.result_);
    found = prepared_.emplace(sql, std::move(name)).first;
  }
  PostgresRows rows(PQexecPrepared(handle_, found->second.c_str(), static_cast<int>(texts.size()), texts.data(),
                                   nullptr, nullptr, 0));
  const ExecStatusType status = PQresultStatus(rows.result_);
  if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) return Failure("run", rows.result_);
  return rows;
}

Result<std::string> PostgresConnection::Execute(const char* sql) {
  const PostgresRows rows(PQexec(handle_, sql));
  const ExecStatusType status = PQresultStatus(rows.result_);
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) return Failure("execute", rows.result_);
  return std::string(PQcmdStatus(rows.result_));
}

Result<void> PostgresConnection::Revive() {
  if (PQstatus(handle_) == CONNECTION_OK) {
    // Between statements the server has nothing to send but its goodbye (it shut down, or an
    // administrator ended the session): a readable socket means the connection is gone.
    pollfd socket{PQsocket(handle_), POLLIN, 0};
    if (poll(&socket, 1, 0) == 0) return Ok();
  }
  PQreset(handle_);
  prepared_.clear();  // the server forgot them with the old session
  if (PQstatus(handle_) != CONNECTION_OK) return Failure("reconnect");
  return Ok();
}

bool PostgresConnection::Idle() const { return PQtransactionStatus(handle_) == PQTRANS_IDLE; }

Result<PostgresTransaction> PostgresTransaction::Begin(PostgresConnection& connection) {
  SLOTS_TRY_VOID(connection.Execute("BEGIN"));
  return PostgresTransaction(connection);
}

PostgresTransaction::~PostgresTransaction() {
  if (open_) static_cast<void>(connection_->Execute("ROLLBACK"));
}

Result<void> PostgresTransaction::Commit() {
  SLOTS_TRY(const std::string tag, connection_->Execute("COMMIT"));
  open_ = false;
  // A transaction that failed part way answers COMMIT with a rollback; that is no success.
  if (tag != "COMMIT") return Error("PostgreSQL: the transaction was rolled back");
  return Ok();
}
