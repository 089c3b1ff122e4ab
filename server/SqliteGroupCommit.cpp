#include "server/SqliteGroupCommit.h"

#include <exception>
#include <string>

Result<void> SqliteGroupCommit::Run(const std::function<Result<void>()>& write) {
  Pending mine;
  mine.write = &write;
  std::unique_lock lock(queueMutex_);
  queue_.push_back(&mine);
  if (leading_) mine.wake.wait(lock, [&mine] { return mine.done || mine.leads; });
  if (mine.done) return std::move(mine.outcome);
  leading_ = true;
  std::vector<Pending*> batch;
  batch.swap(queue_);
  lock.unlock();
  CommitBatch(batch);
  lock.lock();
  // Under the lock: a waiter goes (and its Pending with it) only once it has the lock back.
  for (Pending* pending : batch) {
    pending->done = true;
    if (pending != &mine) pending->wake.notify_one();
  }
  if (queue_.empty()) {
    leading_ = false;
  } else {
    queue_.front()->leads = true;
    queue_.front()->wake.notify_one();
  }
  return std::move(mine.outcome);
}

namespace {

// A write that throws fails like one that returns an error: its savepoint is rolled back.
Result<void> RunOne(const std::function<Result<void>()>& write) {
  try {
    return write();
  } catch (const std::exception& e) {
    return Error(std::string("write failed: ") + e.what());
  }
}

}  // namespace

// The savepoint statements run once per shared write: compiled once, like the writes' own.
Result<void> SqliteGroupCommit::Statement(const char* sql) {
  SLOTS_TRY(auto statement, database_.Prepare(sql));
  return statement.Run();
}

void SqliteGroupCommit::CommitBatch(const std::vector<Pending*>& batch) {
  // The writers of the batch wait for this leader: it may not leave without an outcome for each.
  try {
    RunWrites(batch);
  } catch (const std::exception& e) {
    for (Pending* pending : batch) pending->outcome = Error(std::string("write failed: ") + e.what());
  }
}

void SqliteGroupCommit::RunWrites(const std::vector<Pending*>& batch) {
  const std::lock_guard lock(connection_);
  auto transaction = SqliteWriteTransaction::Begin(database_);
  if (!transaction) {
    for (Pending* pending : batch) pending->outcome = transaction.Error();
    return;
  }
  if (batch.size() == 1) {
    // Alone in its transaction, the write needs no savepoint: a failure rolls the whole back.
    batch.front()->outcome = RunOne(*batch.front()->write);
    if (!batch.front()->outcome) return;
  } else {
    RunShared(batch);
  }
  if (auto committed = transaction->Commit(); !committed) {
    for (Pending* pending : batch) {
      if (pending->outcome) pending->outcome = committed.Error();
    }
  }
}

void SqliteGroupCommit::RunShared(const std::vector<Pending*>& batch) {
  for (Pending* pending : batch) {
    // SQLite ends the whole transaction itself after some failures (I/O, a full disk); what
    // follows would then commit on its own, outside the batch. It fails with that instead,
    // and so do the writes before it, at the commit.
    if (!database_.InTransaction()) {
      pending->outcome = Error("the shared transaction was rolled back by an earlier failure");
      continue;
    }
    if (auto savepoint = Statement("SAVEPOINT batched_write"); !savepoint) {
      pending->outcome = std::move(savepoint);
      continue;
    }
    pending->outcome = RunOne(*pending->write);
    if (!pending->outcome && database_.InTransaction()) {
      static_cast<void>(Statement("ROLLBACK TO batched_write"));
    }
    if (database_.InTransaction()) static_cast<void>(Statement("RELEASE batched_write"));
  }
}
