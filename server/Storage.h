#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "net/records/AccountRecords.h"

// A stored member: the account record (its password field always empty), the number the store
// gave it and the argon2id hash of its password.
struct StoredMember {
  std::int64_t id = 0;
  PlayerRegisterInfo profile;
  std::string passwordHash;
  // The coins of every store purchase credited to the member so far.
  std::int64_t credited = 0;
};

// A store purchase as credited: its id is the store's, unique across all members.
struct StoredPurchase {
  std::string purchaseId;
  std::int64_t memberId = 0;
  std::string productId;
  int coins = 0;
};

// What crediting a purchase left: the purchase as first recorded (`repeated` when it was recorded
// before and nothing changed now) and the member's credited total and balance afterwards. For a
// purchase recorded for another member, `credited` and `gamepoint` are 0: nothing of that member
// is told.
struct CreditedPurchase {
  StoredPurchase purchase;
  bool repeated = false;
  std::int64_t credited = 0;
  int gamepoint = 0;
};

// `gamepoint` with the coins credited beyond the `seen` total added, held to what an int holds.
inline int BalanceWithCreditsSince(int gamepoint, std::int64_t credited, std::int64_t seen) {
  const std::int64_t added = credited > seen ? credited - seen : 0;
  const std::int64_t balance = std::int64_t{gamepoint} + added;
  return balance > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(balance);
}

// Where the server keeps accounts, game records, lobby rooms and sign-in sessions. Every
// method is one transaction, safe to call from several threads at once; a failure of the
// database itself is an Error, never an exception. E-mail addresses arrive normalised
// (the protocol's job), so equality is byte equality.
class Storage {
public:
  virtual ~Storage() = default;

  // The new member, or no value when the e-mail address is taken.
  virtual Result<std::optional<StoredMember>> InsertMember(const PlayerRegisterInfo& profile,
                                                           std::string_view passwordHash) = 0;
  virtual Result<std::optional<StoredMember>> FindMember(std::string_view email) = 0;
  virtual Result<std::optional<StoredMember>> FindMemberById(std::int64_t id) = 0;
  // Replaces the profile (never the e-mail address or the password hash) and answers it as stored.
  // With `creditedSeen` (the credited total the client's balance already held), the coins
  // credited since then are added to the profile's gamepoint, read in the same transaction: a
  // balance written before a credit never takes the credit back.
  virtual Result<PlayerRegisterInfo> UpdateMember(std::int64_t id, const PlayerRegisterInfo& profile,
                                                  std::optional<std::int64_t> creditedSeen) = 0;
  // Removes the member with its game record, its rooms and its sessions.
  virtual Result<void> DeleteMember(std::int64_t id) = 0;

  // The member's game record, created from `initial` when there is none yet; the store fills
  // in seq and userid.
  virtual Result<GameInfo> EnsureGame(std::int64_t memberId, const GameInfo& initial) = 0;
  virtual Result<std::optional<GameInfo>> FindGame(std::int64_t memberId) = 0;
  // Stores the progress fields of `game` (level, progress, rankings, quest, completion); the
  // record as stored afterwards, or no value when the member has no game record.
  virtual Result<std::optional<GameInfo>> UpdateGame(std::int64_t memberId, const GameInfo& game) = 0;

  // The room as stored, with the number the store gave it.
  virtual Result<LobbyInfo> InsertLobby(std::int64_t ownerId, const LobbyInfo& room) = 0;
  virtual Result<std::optional<LobbyInfo>> FindLobby(int lobbyno) = 0;
  // Rooms in the order of their numbers: all of them, or those of one owner.
  virtual Result<std::vector<LobbyInfo>> Lobbies(std::optional<std::string_view> ownerEmail) = 0;
  // Whether the owner had a room of that number.
  virtual Result<bool> DeleteLobby(std::int64_t ownerId, int lobbyno) = 0;

  // Records the purchase and adds its coins to the member's gamepoint and credited total, in one
  // transaction; a purchase id recorded before changes nothing and answers that purchase.
  virtual Result<CreditedPurchase> CreditPurchase(std::int64_t memberId, const StoredPurchase& purchase) = 0;

  // Sessions are kept by the hash of their token only. Times are seconds since the epoch.
  virtual Result<void> InsertSession(std::string_view tokenHash, std::int64_t memberId, std::int64_t expiresAt) = 0;
  // The member of a session that has not expired at `now`.
  virtual Result<std::optional<std::int64_t>> FindSession(std::string_view tokenHash, std::int64_t now) = 0;
  virtual Result<void> DeleteExpiredSessions(std::int64_t now) = 0;
};
