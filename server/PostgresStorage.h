#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "server/PostgresPool.h"
#include "server/Storage.h"

// The store in a PostgreSQL database (`--db postgresql://...`), which several server processes
// may share: each process keeps a pool of connections, one per request served at once. Every
// operation is one statement, or one transaction where it needs more, so two servers never
// overwrite each other's changes with a stale read: taken e-mail addresses are caught by the
// unique constraint inside the insert, and updates are single statements. Opening brings the
// database up to the current schema under an advisory lock, so servers starting together
// migrate it once, and refuses a database written by a newer server.
class PostgresStorage final : public Storage {
public:
  static Result<std::unique_ptr<PostgresStorage>> Open(const std::string& uri, std::size_t connections);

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

  // The schema version this server writes (what the table schema_version holds once opened).
  static int SchemaVersion();

private:
  explicit PostgresStorage(std::unique_ptr<PostgresPool> pool) : pool_(std::move(pool)) {}
  Result<void> Migrate();
  Result<std::optional<StoredMember>> FindMemberWhere(const char* sql, const PostgresValue& key);
  Result<std::optional<GameInfo>> ReadGame(PostgresConnection& connection, std::int64_t memberId);

  std::unique_ptr<PostgresPool> pool_;
};
