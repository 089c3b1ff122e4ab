#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include "base/Result.h"
#include "platform/db/SqliteDatabase.h"

// Commits the writes of many threads together. With synchronous=FULL every commit waits for a
// flush to disk, and one commit at a time would hold every writer to one flush each: here each
// write runs in a savepoint of one shared BEGIN IMMEDIATE transaction, and all the writes that
// queued while the previous commit was on its way share the next one. A writer is answered only
// after the COMMIT of its transaction returned, so a write reported as done is on disk exactly
// as with a transaction of its own; a write that fails is undone alone and the others of its
// transaction are kept.
//
// No thread of its own: the first writer that finds no commit under way leads, takes every write
// queued so far, runs them under the connection's lock and commits; the others wait for it. The
// leader then wakes the writers of its batch and hands the lead to the first writer that queued
// meanwhile, each waiter on its own condition, so a commit wakes only the threads it concerns.
class SqliteGroupCommit {
public:
  // `connection` guards every other use of `database`.
  SqliteGroupCommit(SqliteDatabase& database, std::mutex& connection) : database_(database), connection_(connection) {}

  // Runs `write` on the database inside the next shared transaction and returns once that is
  // committed: the write's own failure (its changes undone), the commit's failure, or success.
  Result<void> Run(const std::function<Result<void>()>& write);

private:
  struct Pending {
    const std::function<Result<void>()>* write = nullptr;
    Result<void> outcome;
    bool done = false;
    bool leads = false;
    std::condition_variable wake;
  };

  void CommitBatch(const std::vector<Pending*>& batch);
  void RunWrites(const std::vector<Pending*>& batch);
  void RunShared(const std::vector<Pending*>& batch);
  Result<void> Statement(const char* sql);

  SqliteDatabase& database_;
  std::mutex& connection_;
  std::mutex queueMutex_;
  std::vector<Pending*> queue_;
  bool leading_ = false;
};
