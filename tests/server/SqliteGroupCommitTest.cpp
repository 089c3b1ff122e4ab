#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "server/SqliteGroupCommit.h"
#include "server/SqliteStorage.h"
#include "support/ServerFixture.h"

namespace {

// How a write of the test ends: after it inserted its row in every case.
enum class Ending { Succeeds, Fails, Throws };

Ending EndingOf(int key) { return static_cast<Ending>(key % 3); }

// Whether another connection sees the row: it sees only what was committed.
bool Committed(SqliteDatabase& reader, int key) {
  auto query = reader.Prepare("SELECT 1 FROM t WHERE k = ?1");
  if (!query) return false;
  auto row = query->Bind(1, std::int64_t{key}).Step();
  return row && *row;
}

// Writers of many threads share transactions, and each is answered for its own write alone: a
// write that succeeded is committed (another connection sees it the moment Run returns), one that
// failed or threw half way is undone without taking the others of its transaction with it.
TEST(SqliteGroupCommit, EachWriteIsAnsweredAfterItsCommitAndFailsAlone) {
  const std::filesystem::path folder = MakeTemporaryFolder();
  const std::string path = (folder / "group.db").string();
  auto database = SqliteDatabase::Open(path);
  ASSERT_TRUE(database) << database.Error().ToString();
  ASSERT_TRUE((*database)->Execute("CREATE TABLE t (k INTEGER PRIMARY KEY, thread INTEGER NOT NULL)"));
  std::mutex connection;
  SqliteGroupCommit commits(**database, connection);

  constexpr int kThreads = 8;
  constexpr int kWritesEach = 30;
  std::mutex resultsMutex;
  std::map<int, std::string> wrong;  // key -> what went wrong
  std::vector<std::thread> threads;
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([&, thread] {
      auto reader = SqliteDatabase::Open(path);
      ASSERT_TRUE(reader) << reader.Error().ToString();
      for (int i = 0; i < kWritesEach; ++i) {
        const int key = thread * kWritesEach + i;
        const Result<void> outcome = commits.Run([&]() -> Result<void> {
          SLOTS_TRY(auto insert, (*database)->Prepare("INSERT INTO t (k, thread) VALUES (?1, ?2)"));
          SLOTS_TRY_VOID(insert.Bind(1, std::int64_t{key}).Bind(2, std::int64_t{thread}).Run());
          if (EndingOf(key) == Ending::Throws) throw std::runtime_error("thrown half way");
          if (EndingOf(key) == Ending::Fails) return Error("failed half way");
          return Ok();
        });
        std::string problem;
        if (outcome.Ok() != (EndingOf(key) == Ending::Succeeds)) problem = "wrong outcome";
        if (Committed(**reader, key) != (EndingOf(key) == Ending::Succeeds)) problem += " wrong row on return";
        if (!problem.empty()) {
          const std::lock_guard lock(resultsMutex);
          wrong[key] = problem;
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();
  for (const auto& [key, problem] : wrong) ADD_FAILURE() << "write " << key << ": " << problem;

  auto count = (*database)->Prepare("SELECT count(*) FROM t");
  ASSERT_TRUE(count);
  ASSERT_TRUE(count->Step().ValueOr(false));
  EXPECT_EQ(count->Int(0), (kThreads * kWritesEach + 2) / 3);  // the keys that succeed: 0, 3, 6, ...
  std::filesystem::remove_all(folder);
}

// Reads go through a connection of their own: each thread's update of its own game record is
// what the store answers for it right after, and all of them are in the file when it is opened
// again.
TEST(SqliteGroupCommit, StorageReadsSeeEveryAnsweredUpdate) {
  const std::filesystem::path folder = MakeTemporaryFolder();
  const std::string path = (folder / "store.db").string();
  constexpr int kMembers = 6;
  constexpr int kUpdatesEach = 40;
  std::vector<std::int64_t> ids;
  {
    auto storage = SqliteStorage::Open(path);
    ASSERT_TRUE(storage) << storage.Error().ToString();
    for (int m = 0; m < kMembers; ++m) {
      PlayerRegisterInfo profile;
      profile.emailaddress = "member" + std::to_string(m) + "@example.org";
      auto member = (*storage)->InsertMember(profile, "hash");
      ASSERT_TRUE(member && *member);
      ids.push_back((*member)->id);
      ASSERT_TRUE((*storage)->EnsureGame(ids.back(), GameInfo{}));
    }
    std::vector<std::thread> threads;
    std::mutex resultsMutex;
    std::vector<std::string> wrong;
    for (int m = 0; m < kMembers; ++m) {
      threads.emplace_back([&, m] {
        for (int level = 1; level <= kUpdatesEach; ++level) {
          GameInfo game;
          game.gamelevels = level;
          game.questid = m;
          const auto stored = (*storage)->UpdateGame(ids[static_cast<std::size_t>(m)], game);
          const auto read = (*storage)->FindGame(ids[static_cast<std::size_t>(m)]);
          const bool right = stored && *stored && (*stored)->gamelevels == level && read && *read &&
                             (*read)->gamelevels == level && (*read)->questid == m;
          if (!right) {
            const std::lock_guard lock(resultsMutex);
            wrong.push_back("member " + std::to_string(m) + " level " + std::to_string(level));
          }
        }
      });
    }
    for (auto& thread : threads) thread.join();
    for (const auto& problem : wrong) ADD_FAILURE() << problem << " not read back";
  }
  auto reopened = SqliteStorage::Open(path);
  ASSERT_TRUE(reopened) << reopened.Error().ToString();
  for (const std::int64_t id : ids) {
    const auto game = (*reopened)->FindGame(id);
    ASSERT_TRUE(game && *game);
    EXPECT_EQ((*game)->gamelevels, kUpdatesEach);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
