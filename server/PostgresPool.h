#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/Result.h"
#include "server/PostgresConnection.h"

// At most `size` connections to one database, opened as they are first needed and shared by the
// server's threads: each call takes one for itself and gives it back when done, and waits while
// all of them are in use. A connection the server closed meanwhile is re-opened as it is taken.
class PostgresPool {
public:
  // A connection lent to one caller, given back when this goes out of scope.
  class Lease {
  public:
    Lease(PostgresPool& pool, std::unique_ptr<PostgresConnection> connection)
        : pool_(&pool), connection_(std::move(connection)) {}
    Lease(Lease&& other) noexcept = default;
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    Lease& operator=(Lease&&) = delete;
    ~Lease();

    PostgresConnection& operator*() const { return *connection_; }
    PostgresConnection* operator->() const { return connection_.get(); }

  private:
    PostgresPool* pool_;
    std::unique_ptr<PostgresConnection> connection_;
  };

  // Opens the first connection at once, so a wrong address or password fails the start.
  static Result<std::unique_ptr<PostgresPool>> Open(std::string uri, std::size_t size);
  PostgresPool(const PostgresPool&) = delete;
  PostgresPool& operator=(const PostgresPool&) = delete;
  ~PostgresPool() = default;

  Result<Lease> Acquire();

private:
  PostgresPool(std::string uri, std::size_t size) : uri_(std::move(uri)), size_(size) {}
  void GiveBack(std::unique_ptr<PostgresConnection> connection);

  const std::string uri_;
  const std::size_t size_;
  std::mutex mutex_;
  std::condition_variable returned_;
  std::vector<std::unique_ptr<PostgresConnection>> idle_;
  std::size_t open_ = 0;  // idle and lent
};
