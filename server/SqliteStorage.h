#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/db/SqliteDatabase.h"
#include "server/SqliteGroupCommit.h"
#include "server/Storage.h"

// The store in one SQLite file (the default, and the game's embedded server). Two connections
// per process, each behind its lock: one writes, one reads, so that reads go on while a commit
// waits for the disk (write-ahead logging lets readers see the last commit meanwhile). Writes
// of concurrent requests share BEGIN IMMEDIATE transactions (SqliteGroupCommit): each returns
// once its transaction is on disk. BEGIN IMMEDIATE lets several processes share the file.
// Opening brings an older file up to the current schema, one numbered migration at a time, and
// refuses a file written by a newer server.
class SqliteStorage final : public Storage {
public:
  static Result<std::unique_ptr<SqliteStorage>> Open(const std::string& path);

  Result<std::optional<StoredMember>> InsertMember(const PlayerRegisterInfo& profile,
                                                   std::string_view passwordHash) override;
  Result<std::optional<StoredMember>> FindMember(std::string_view email) override;
  Result<std::optional<StoredMember>> FindMemberById(std::int64_t id) override;
  Result<PlayerRegisterInfo> UpdateMember(std::int64_t id, const PlayerRegisterInfo& profile,
                                          std::optional<std::int64_t> creditedSeen) override;
  Result<void> DeleteMember(std::int64_t id) override;

  Result<GameInfo> EnsureGame(std::int64_t memberId, const GameInfo& initial) override;
  Result<std::optional<GameInfo>> FindGame(std::int64_t memberId) override;
  Result<std::optional<GameInfo>> UpdateGame(std::int64_t memberId, const GameInfo& game) override;

  Result<LobbyInfo> InsertLobby(std::int64_t ownerId, const LobbyInfo& room) override;
  Result<std::optional<LobbyInfo>> FindLobby(int lobbyno) override;
  Result<std::vector<LobbyInfo>> Lobbies(std::optional<std::string_view> ownerEmail) override;
  Result<bool> DeleteLobby(std::int64_t ownerId, int lobbyno) override;

  Result<CreditedPurchase> CreditPurchase(std::int64_t memberId, const StoredPurchase& purchase) override;

  Result<void> InsertSession(std::string_view tokenHash, std::int64_t memberId, std::int64_t expiresAt) override;
  Result<std::optional<std::int64_t>> FindSession(std::string_view tokenHash, std::int64_t now) override;
  Result<void> DeleteExpiredSessions(std::int64_t now) override;

private:
  explicit SqliteStorage(std::unique_ptr<SqliteDatabase> writer) : writer_(std::move(writer)) {}
  Result<void> Migrate();
  // Runs `work` (which writes through writer_) in a shared transaction; its value once committed.
  template <class T, class Work>
  Result<T> Write(Work&& work);

  std::mutex writerMutex_;
  std::unique_ptr<SqliteDatabase> writer_;
  SqliteGroupCommit commits_{*writer_, writerMutex_};
  std::mutex readerMutex_;
  std::unique_ptr<SqliteDatabase> reader_;
};
