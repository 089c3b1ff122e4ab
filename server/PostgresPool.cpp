/*
 * Lends open connections to threads and opens new ones until the limit is reached. Acquire prefers
 * an idle connection, and a Lease returns its own through GiveBack, which wakes a waiting thread.
 */
#include "server/PostgresPool.h"

#include "base/Assert.h"

PostgresPool::Lease::~Lease() {
  // A lease that was moved from holds no connection and gives nothing back.
  if (connection_) pool_->GiveBack(std::move(connection_));
}

Result<std::unique_ptr<PostgresPool>> PostgresPool::Open(std::string uri, std::size_t size) {
  if (!SLOTS_ASSERT(size > 0, "a pool needs room for one connection")) size = 1;
  std::unique_ptr<PostgresPool> pool(new PostgresPool(std::move(uri), size));
  SLOTS_TRY(auto first, PostgresConnection::Open(pool->uri_));
  pool->idle_.push_back(std::move(first));
  pool->open_ = 1;
  return pool;
}

Result<PostgresPool::Lease> PostgresPool::Acquire() {
  std::unique_ptr<PostgresConnection> connection;
  {
    std::unique_lock lock(mutex_);
    returned_.wait(lock, [this] { return !idle_.empty() || open_ < size_; });
    if (!idle_.empty()) {
      connection = std::move(idle_.back());
      idle_.pop_back();
    } else {
      ++open_;  // counted while it opens, outside the lock
    }
  }
  if (!connection) {
    auto opened = PostgresConnection::Open(uri_);
    if (!opened) {
      const std::lock_guard lock(mutex_);
      // The place counted above is freed again, or each failed attempt would shrink the pool for
      // good.
      --open_;
      returned_.notify_one();
      return std::move(opened).Error();
    }
    connection = std::move(*opened);
  }
  // Wrapped before Revive, so a failed revival still puts the connection back.
  Lease lease(*this, std::move(connection));
  SLOTS_TRY_VOID(lease->Revive());
  return lease;
}

void PostgresPool::GiveBack(std::unique_ptr<PostgresConnection> connection) {
  // A transaction left open (its connection failed under it) must not reach the next caller.
  if (!connection->Idle()) static_cast<void>(connection->Execute("ROLLBACK"));
  const std::lock_guard lock(mutex_);
  idle_.push_back(std::move(connection));
  returned_.notify_one();
}
