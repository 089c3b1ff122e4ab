/*
 * Keeps members, game records, rooms, purchases and sessions in PostgreSQL tables. Open builds the
 * pool and brings the schema up to date before it hands out the storage. After that an operation
 * leases a connection, runs its SQL and turns the rows into records by column position, so a
 * column list and its reader must change together. Work that needs several statements to hold
 * together runs in a transaction, with the member's row locked where a balance is changed. A
 * lookup that finds nothing answers an empty optional, while an Error means that the work itself
 * failed.
 */
#include "server/PostgresStorage.h"

#include <array>
#include <utility>

namespace {

// Each entry brings the schema from its index to the next version; a shipped entry never changes.
// The numbers the records carry as int (seq, lobbyno) are INTEGER, so the database refuses to
// hand out one the records cannot hold.
constexpr std::array kMigrations = {
    R"sql(
CREATE TABLE members (
  id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  emailaddress TEXT NOT NULL UNIQUE,
  password_hash TEXT NOT NULL,
  profile TEXT NOT NULL
);
CREATE TABLE games (
  seq INTEGER GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  member_id BIGINT NOT NULL UNIQUE REFERENCES members(id) ON DELETE CASCADE,
  gamelevels INTEGER NOT NULL,
  gamelevelprogress REAL NOT NULL,
  rankings INTEGER NOT NULL,
  questid INTEGER NOT NULL,
  complete INTEGER NOT NULL,
  regdate TEXT NOT NULL
);
CREATE TABLE lobbies (
  lobbyno INTEGER GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  owner_id BIGINT NOT NULL REFERENCES members(id) ON DELETE CASCADE,
  roomname TEXT NOT NULL,
  followers TEXT NOT NULL
);
CREATE INDEX lobbies_owner ON lobbies(owner_id);
CREATE TABLE sessions (
  token_hash TEXT PRIMARY KEY,
  member_id BIGINT NOT NULL REFERENCES members(id) ON DELETE CASCADE,
  expires_at BIGINT NOT NULL
);
CREATE INDEX sessions_member ON sessions(member_id);
CREATE INDEX sessions_expiry ON sessions(expires_at);
)sql",
    // A purchase outlives its member: its id stays taken, so it is never credited to anyone again.
    R"sql(
ALTER TABLE members ADD COLUMN credited BIGINT NOT NULL DEFAULT 0;
CREATE TABLE purchases (
  purchase_id TEXT PRIMARY KEY,
  member_id BIGINT REFERENCES members(id) ON DELETE SET NULL,
  product_id TEXT NOT NULL,
  coins INTEGER NOT NULL
);
CREATE INDEX purchases_member ON purchases(member_id);
)sql",
};

// Held for the migration's transaction: servers that start together on a fresh database take
// turns, and the later ones find the schema made.
constexpr const char* kMigrationLock = "SELECT pg_advisory_xact_lock(7308604759347295091)";

// Narrows a database number to int and names the column in either error, whether the text was
// unreadable or the number too large. For example, 2147483648 is refused instead of wrapping to a
// negative number.
Result<int> ToInt(Result<std::int64_t> value, const char* what) {
  if (!value) return std::move(value).Error().WithKey(what);
  if (!std::in_range<int>(*value)) return Error(std::string(what) + " out of range: " + std::to_string(*value));
  return static_cast<int>(*value);
}

// Expects the columns id, emailaddress, password_hash, profile and credited, in that order.
Result<StoredMember> MemberFromRow(const PostgresRows& rows, int row) {
  StoredMember member;
  SLOTS_TRY(member.id, rows.Int(row, 0));
  SLOTS_TRY(member.profile, ParseJsonRecord<PlayerRegisterInfo>(rows.Text(row, 3)).WithKey("members.profile"));
  // The address in its own column is the one lookups and the unique index use, so it replaces
  // whatever the profile's JSON holds.
  member.profile.emailaddress = rows.Text(row, 1);
  member.profile.password.clear();
  member.passwordHash = rows.Text(row, 2);
  SLOTS_TRY(member.credited, rows.Int(row, 4));
  return member;
}

// The columns of a game record, in the order GameFromRow reads them, for a query over games g
// joined with members m.
constexpr const char* kGameColumns =
    "g.seq, g.member_id, m.emailaddress, g.gamelevels, g.gamelevelprogress, "
    "g.rankings, g.questid, g.complete, g.regdate";

// Reads by position in the order of kGameColumns: a column added in the middle there shifts the
// indexes here. The member's id is BIGINT in the table but int in the record, so an id above
// 2147483647 gives an Error.
Result<GameInfo> GameFromRow(const PostgresRows& rows, int row) {
  GameInfo game;
  SLOTS_TRY(game.seq, ToInt(rows.Int(row, 0), "games.seq"));
  SLOTS_TRY(game.userid, ToInt(rows.Int(row, 1), "games.member_id"));
  game.emailaddress = rows.Text(row, 2);
  SLOTS_TRY(game.gamelevels, ToInt(rows.Int(row, 3), "games.gamelevels"));
  SLOTS_TRY(game.gamelevelprogress, rows.Real(row, 4));
  SLOTS_TRY(game.rankings, ToInt(rows.Int(row, 5), "games.rankings"));
  SLOTS_TRY(game.questid, ToInt(rows.Int(row, 6), "games.questid"));
  SLOTS_TRY(game.complete, ToInt(rows.Int(row, 7), "games.complete"));
  game.regdate = rows.Text(row, 8);
  return game;
}

// Expects lobbyno, roomname, the owner's address and followers, the order shared by kSelectLobby
// and the SELECT in InsertLobby.
Result<LobbyInfo> LobbyFromRow(const PostgresRows& rows, int row) {
  LobbyInfo room;
  SLOTS_TRY(room.lobbyno, ToInt(rows.Int(row, 0), "lobbies.lobbyno"));
  room.roomname = rows.Text(row, 1);
  room.emailaddress = rows.Text(row, 2);
  // The followers are one JSON text in a single column, written by InsertLobby; text that does not
  // parse fails the whole row.
  SLOTS_TRY(const Json followers, ParseJson(rows.Text(row, 3)).WithKey("lobbies.followers"));
  room.followerid = JsonAs<std::vector<std::string>>(followers, {});
  return room;
}

// One unreadable row fails the whole list, so a caller does not get a list with rooms silently
// left out.
Result<std::vector<LobbyInfo>> LobbiesFromRows(const PostgresRows& rows) {
  std::vector<LobbyInfo> rooms;
  for (int row = 0; row < rows.Count(); ++row) {
    SLOTS_TRY(auto room, LobbyFromRow(rows, row));
    rooms.push_back(std::move(room));
  }
  return rooms;
}

// Ends in a space because callers append their WHERE or ORDER BY directly to it.
constexpr const char* kSelectLobby =
    "SELECT l.lobbyno, l.roomname, m.emailaddress, l.followers FROM lobbies l JOIN members m ON m.id = l.owner_id ";

// Both writers of members.profile, InsertMember and WriteAccount, go through here, which keeps the
// plain password out of the stored JSON. It works on a copy, so the caller's profile keeps its
// password.
std::string ProfileText(const PlayerRegisterInfo& profile) {
  PlayerRegisterInfo stored = profile;
  stored.password.clear();
  return DumpJson(Json(stored));
}

// The member's profile and credited total, locked for the rest of the transaction.
struct LockedAccount {
  PlayerRegisterInfo profile;
  // The running total of purchased coins. Unlike the balance in the profile, it is not lowered by
  // anything here, which lets UpdateMember tell which credits a caller has not seen.
  std::int64_t credited = 0;
};
// Must be called inside a transaction: FOR UPDATE holds the row only until the transaction ends,
// and without one that is the end of this statement. Another LockAccount for the same member waits
// until then, so reading, computing and writing back cannot lose a change made in between.
Result<LockedAccount> LockAccount(PostgresConnection& connection, std::int64_t memberId) {
  SLOTS_TRY(const auto rows,
            connection.Run("SELECT profile, credited FROM members WHERE id = $1 FOR UPDATE", {memberId}));
  if (rows.Count() == 0) return Error("no member " + std::to_string(memberId));
  LockedAccount account;
  SLOTS_TRY(account.profile, ParseJsonRecord<PlayerRegisterInfo>(rows.Text(0, 0)).WithKey("members.profile"));
  SLOTS_TRY(account.credited, rows.Int(0, 1));
  return account;
}

// Overwrites both columns, so the values must derive from a LockAccount in the same transaction;
// older ones would undo a credit.
Result<void> WriteAccount(PostgresConnection& connection, std::int64_t memberId, const PlayerRegisterInfo& profile,
                          std::int64_t credited) {
  SLOTS_TRY_VOID(connection.Run("UPDATE members SET profile = $2, credited = $3 WHERE id = $1",
                                {memberId, ProfileText(profile), credited}));
  return Ok();
}

}  // namespace

// The number of entries is the version: with two migrations the newest schema is version 2.
int PostgresStorage::SchemaVersion() { return static_cast<int>(kMigrations.size()); }

// A failed migration fails the opening, so the other methods can rely on the newest tables being
// there.
Result<std::unique_ptr<PostgresStorage>> PostgresStorage::Open(const std::string& uri, std::size_t connections) {
  SLOTS_TRY(auto pool, PostgresPool::Open(uri, connections));
  std::unique_ptr<PostgresStorage> storage(new PostgresStorage(std::move(pool)));
  SLOTS_TRY_VOID(storage->Migrate());
  return storage;
}

Result<void> PostgresStorage::Migrate() {
  // The lease is declared before the transaction and so destroyed after it: on an early return the
  // rollback is sent while the connection is still held. The other methods with a transaction keep
  // the same order.
  SLOTS_TRY(auto connection, pool_->Acquire());
  // Schema changes are transactional in PostgreSQL: the whole migration lands, or none of it.
  SLOTS_TRY(auto transaction, PostgresTransaction::Begin(*connection));
  // Comes before the version is read. A server that read it first and then waited would act on an
  // old number and run the same entries again. The lock is released when the transaction ends.
  SLOTS_TRY_VOID(connection->Run(kMigrationLock));
  SLOTS_TRY_VOID(connection->Execute("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)"));
  SLOTS_TRY(const auto read, connection->Run("SELECT version FROM schema_version"));
  // A fresh database has an empty version table, which counts as version 0.
  std::int64_t version = 0;
  if (read.Count() > 0) {
    SLOTS_TRY(version, read.Int(0, 0));
  }
  const auto newest = static_cast<std::int64_t>(kMigrations.size());
  // A version above the newest means that a server with more migrations has used this database;
  // this one stops before touching tables it does not know.
  if (version < 0 || version > newest) {
    return Error("schema version " + std::to_string(version) + " is not one this server knows (newest " +
                 std::to_string(newest) + ")");
  }
  if (version == newest) return transaction.Commit();
  // The version is also the index of the first entry still to run: at 0 both entries run, at 1
  // only the second.
  for (auto step = static_cast<std::size_t>(version); step < kMigrations.size(); ++step) {
    // Execute and not Run, because an entry holds several statements and a prepared statement can
    // hold only one.
    SLOTS_TRY_VOID(connection->Execute(kMigrations[step]));
  }
  // An UPDATE of the empty table would change no row and leave the version unrecorded, so the
  // first migration inserts the row and later ones update it.
  SLOTS_TRY_VOID(connection->Run(
      read.Count() > 0 ? "UPDATE schema_version SET version = $1" : "INSERT INTO schema_version (version) VALUES ($1)",
      {newest}));
  return transaction.Commit();
}

// Answers an empty optional when the address is already taken; an Error is kept for real failures.
Result<std::optional<StoredMember>> PostgresStorage::InsertMember(const PlayerRegisterInfo& profile,
                                                                  std::string_view passwordHash) {
  SLOTS_TRY(auto connection, pool_->Acquire());
  // One statement: of two servers registering the same address at once, the unique index lets
  // one insert through and the other finds it taken.
  SLOTS_TRY(const auto rows, connection->Run("INSERT INTO members (emailaddress, password_hash, profile) "
                                             "VALUES ($1, $2, $3) ON CONFLICT (emailaddress) DO NOTHING RETURNING id",
                                             {profile.emailaddress, passwordHash, ProfileText(profile)}));
  // DO NOTHING also returns no id, so a missing row means that the address was taken.
  if (rows.Count() == 0) return std::optional<StoredMember>();
  StoredMember member;
  SLOTS_TRY(member.id, rows.Int(0, 0));
  member.profile = profile;
  member.profile.password.clear();
  member.passwordHash = passwordHash;
  return std::optional<StoredMember>(std::move(member));
}

// The SQL must take its key as $1 and select the five columns MemberFromRow reads. Both callers
// search a unique column, so there is at most one row.
Result<std::optional<StoredMember>> PostgresStorage::FindMemberWhere(const char* sql, const PostgresValue& key) {
  SLOTS_TRY(auto connection, pool_->Acquire());
  SLOTS_TRY(const auto rows, connection->Run(sql, {key}));
  if (rows.Count() == 0) return std::optional<StoredMember>();
  SLOTS_TRY(auto member, MemberFromRow(rows, 0));
  return std::optional<StoredMember>(std::move(member));
}

Result<std::optional<StoredMember>> PostgresStorage::FindMember(std::string_view email) {
  return FindMemberWhere(
      "SELECT id, emailaddress, password_hash, profile, credited FROM members WHERE emailaddress = $1", email);
}

Result<std::optional<StoredMember>> PostgresStorage::FindMemberById(std::int64_t id) {
  return FindMemberWhere("SELECT id, emailaddress, password_hash, profile, credited FROM members WHERE id = $1", id);
}

// Stores a new profile without losing coins credited since the caller read the account.
// creditedSeen is the credited total the caller saw then; without it the given balance is stored
// as it is. The emailaddress column is left alone. Answers the profile as stored, with the balance
// that resulted.
Result<PlayerRegisterInfo> PostgresStorage::UpdateMember(std::int64_t id, const PlayerRegisterInfo& profile,
                                                         std::optional<std::int64_t> creditedSeen) {
  SLOTS_TRY(auto connection, pool_->Acquire());
  SLOTS_TRY(auto transaction, PostgresTransaction::Begin(*connection));
  // Locked, so a credit of another server lands either before this update (and is added here)
  // or after it.
  SLOTS_TRY(const LockedAccount account, LockAccount(*connection, id));
  PlayerRegisterInfo stored = profile;
  stored.password.clear();
  // If the caller saw a total of 20 and the locked row now says 50, the 30 between them arrived
  // after its read and is missing from its balance.
  if (creditedSeen) stored.gamepoint = BalanceWithCreditsSince(stored.gamepoint, account.credited, *creditedSeen);
  // The total goes back unchanged, since only a purchase may raise it.
  SLOTS_TRY_VOID(WriteAccount(*connection, id, stored, account.credited));
  SLOTS_TRY_VOID(transaction.Commit());
  return stored;
}

// An id without a member is a success too, as the number of deleted rows is not checked. The
// member's purchases stay, with a null member_id.
Result<void> PostgresStorage::DeleteMember(std::int64_t id) {
  SLOTS_TRY(auto connection, pool_->Acquire());
  // The game record, rooms and sessions go with it (ON DELETE CASCADE), in the same statement.
  SLOTS_TRY_VOID(connection->Run("DELETE FROM members WHERE id = $1", {id}));
  return Ok();
}

// Uses the caller's connection and takes none of its own. EnsureGame needs this to see its own
// uncommitted insert, and a second lease taken while holding the first would wait forever in a
// pool of one.
Result<std::optional<GameInfo>> PostgresStorage::ReadGame(PostgresConnection& connection, std::int64_t memberId) {
  static const std::string sql = std::string("SELECT ") + kGameColumns +
                                 " FROM games g JOIN members m ON m.id = g.member_id WHERE g.member_id = $1";
  SLOTS_TRY(const auto rows, connection.Run(sql.c_str(), {memberId}));
  if (rows.Count() == 0) return std::optional<GameInfo>();
  SLOTS_TRY(auto game, GameFromRow(rows, 0));
  return std::optional<GameInfo>(std::move(game));
}

// Answers the member's game record and creates it from `initial` if there is none. An existing
// record comes back untouched and `initial` is then ignored. A memberId without a member fails on
// the foreign key.
Result<GameInfo> PostgresStorage::EnsureGame(std::int64_t memberId, const GameInfo& initial) {
  SLOTS_TRY(auto connection, pool_->Acquire());
  SLOTS_TRY(auto transaction, PostgresTransaction::Begin(*connection));
  // An insert racing another for the same member waits for it and then does nothing; the read
  // that follows is a statement of its own, so it sees whichever record won.
  SLOTS_TRY_VOID(
      connection->Run("INSERT INTO games (member_id, gamelevels, gamelevelprogress, rankings, questid, "
                      "complete, regdate) VALUES ($1, $2, $3, $4, $5, $6, $7) "
                      "ON CONFLICT (member_id) DO NOTHING",
                      {memberId, initial.gamelevels, initial.gamelevelprogress, initial.rankings, initial.questid,
                       initial.complete, initial.regdate}));
  SLOTS_TRY(auto game, ReadGame(*connection, memberId));
  if (!game) return Error("no game record after inserting one");
  SLOTS_TRY_VOID(transaction.Commit());
  return std::move(*game);
}

Result<std::optional<GameInfo>> PostgresStorage::FindGame(std::int64_t memberId) {
  SLOTS_TRY(auto connection, pool_->Acquire());
  return ReadGame(*connection, memberId);
}

// Writes the five progress columns only; seq and regdate keep their stored values, and the answer
// shows those and not the caller's. It is empty when the member has no record yet, as nothing is
// inserted here.
Result<std::optional<GameInfo>> PostgresStorage::UpdateGame(std::int64_t memberId, const GameInfo& game) {
  // The join with members is there for RETURNING, because kGameColumns includes the owner's
  // address.
  static const std::string sql =
      std::string(
          "UPDATE games g SET gamelevels = $2, gamelevelprogress = $3, rankings = $4, questid = $5, "
          "complete = $6 FROM members m WHERE g.member_id = $1 AND m.id = g.member_id RETURNING ") +
      kGameColumns;
  SLOTS_TRY(auto connection, pool_->Acquire());
  SLOTS_TRY(const auto rows, connection->Run(sql.c_str(), {memberId, game.gamelevels, game.gamelevelprogress,
                                                           game.rankings, game.questid, game.complete}));
  if (rows.Count() == 0) return std::optional<GameInfo>();
  SLOTS_TRY(auto stored, GameFromRow(rows, 0));
  return std::optional<GameInfo>(std::move(stored));
}

// The database assigns the number, and the owner's address comes from members, so lobbyno and
// emailaddress in `room` are ignored.
Result<LobbyInfo> PostgresStorage::InsertLobby(std::int64_t ownerId, const LobbyInfo& room) {
  SLOTS_TRY(auto connection, pool_->Acquire());
  // The outer SELECT reads from l and not from lobbies, because a row inserted in a WITH clause is
  // not yet visible in its table to the same statement.
  SLOTS_TRY(const auto rows,
            connection->Run("WITH l AS (INSERT INTO lobbies (owner_id, roomname, followers) VALUES ($1, $2, $3) "
                            "RETURNING lobbyno, owner_id, roomname, followers) "
                            "SELECT l.lobbyno, l.roomname, m.emailaddress, l.followers FROM l "
                            "JOIN members m ON m.id = l.owner_id",
                            {ownerId, room.roomname, DumpJson(Json(room.followerid))}));
  if (rows.Count() == 0) return Error("no room after inserting one");
  return LobbyFromRow(rows, 0);
}

Result<std::optional<LobbyInfo>> PostgresStorage::FindLobby(int lobbyno) {
  static const std::string sql = std::string(kSelectLobby) + "WHERE l.lobbyno = $1";
  SLOTS_TRY(auto connection, pool_->Acquire());
  SLOTS_TRY(const auto rows, connection->Run(sql.c_str(), {lobbyno}));
  if (rows.Count() == 0) return std::optional<LobbyInfo>();
  SLOTS_TRY(auto room, LobbyFromRow(rows, 0));
  return std::optional<LobbyInfo>(std::move(room));
}

// Without an owner it lists every room, otherwise that owner's. An address that has no rooms, or
// no member, gives an empty list and no Error.
Result<std::vector<LobbyInfo>> PostgresStorage::Lobbies(std::optional<std::string_view> ownerEmail) {
  static const std::string all = std::string(kSelectLobby) + "ORDER BY l.lobbyno";
  static const std::string owned = std::string(kSelectLobby) + "WHERE m.emailaddress = $1 ORDER BY l.lobbyno";
  SLOTS_TRY(auto connection, pool_->Acquire());
  if (!ownerEmail) {
    SLOTS_TRY(const auto rows, connection->Run(all.c_str()));
    return LobbiesFromRows(rows);
  }
  SLOTS_TRY(const auto rows, connection->Run(owned.c_str(), {*ownerEmail}));
  return LobbiesFromRows(rows);
}

// The owner is part of the condition, so checking and deleting are one step. False covers both a
// room that does not exist and one that belongs to someone else.
Result<bool> PostgresStorage::DeleteLobby(std::int64_t ownerId, int lobbyno) {
  SLOTS_TRY(auto connection, pool_->Acquire());
  SLOTS_TRY(const auto rows,
            connection->Run("DELETE FROM lobbies WHERE lobbyno = $1 AND owner_id = $2", {lobbyno, ownerId}));
  return rows.Affected() > 0;
}

// Records a purchase and credits its coins in one transaction, so neither is kept without the
// other. Calling it again with the same purchase id credits nothing and answers what was recorded,
// which makes a retry after a lost answer harmless to the balance.
Result<CreditedPurchase> PostgresStorage::CreditPurchase(std::int64_t memberId, const StoredPurchase& purchase) {
  SLOTS_TRY(auto connection, pool_->Acquire());
  SLOTS_TRY(auto transaction, PostgresTransaction::Begin(*connection));
  // Of two servers crediting the same purchase at once, the unique key lets one insert through;
  // the other waits for its commit and then finds the purchase recorded.
  SLOTS_TRY(const auto inserted,
            connection->Run("INSERT INTO purchases (purchase_id, member_id, product_id, coins) VALUES ($1, $2, $3, $4) "
                            "ON CONFLICT (purchase_id) DO NOTHING RETURNING purchase_id",
                            {purchase.purchaseId, memberId, purchase.productId, purchase.coins}));
  CreditedPurchase outcome;
  // RETURNING gives a row only for a real insert; no row means that the id was already recorded.
  outcome.repeated = inserted.Count() == 0;
  if (outcome.repeated) {
    // A purchase whose member was deleted has a null member_id, which Int could not read. It
    // becomes 0, which is no member's id because identity numbers start at 1.
    SLOTS_TRY(const auto seen, connection->Run("SELECT COALESCE(member_id, 0), product_id, coins FROM purchases "
                                               "WHERE purchase_id = $1",
                                               {purchase.purchaseId}));
    if (seen.Count() == 0) return Error("purchase " + purchase.purchaseId + " neither new nor recorded");
    outcome.purchase.purchaseId = purchase.purchaseId;
    SLOTS_TRY(outcome.purchase.memberId, seen.Int(0, 0));
    outcome.purchase.productId = seen.Text(0, 1);
    SLOTS_TRY(outcome.purchase.coins, ToInt(seen.Int(0, 2), "purchases.coins"));
  } else {
    outcome.purchase = purchase;
    // The member being credited is the argument, whatever id the given purchase carries.
    outcome.purchase.memberId = memberId;
  }
  // Locked for a repeated purchase as well, so the totals answered below are current. If the
  // member does not exist, the Error here rolls back.
  SLOTS_TRY(LockedAccount account, LockAccount(*connection, memberId));
  if (!outcome.repeated) {
    // With 0 as the total already seen, the whole purchase counts as new. For 50 coins the call
    // gets 50 and 0, and a credited total of 200 becomes 250 on the next line.
    account.profile.gamepoint = BalanceWithCreditsSince(account.profile.gamepoint, purchase.coins, 0);
    account.credited += purchase.coins;
    SLOTS_TRY_VOID(WriteAccount(*connection, memberId, account.profile, account.credited));
  }
  // A repeated purchase may belong to another member or to a deleted one. The totals then stay
  // unset, and the caller can tell from the memberId in the answer.
  if (outcome.purchase.memberId == memberId) {
    outcome.credited = account.credited;
    outcome.gamepoint = account.profile.gamepoint;
  }
  SLOTS_TRY_VOID(transaction.Commit());
  return outcome;
}

// The token hash is the primary key, so inserting the same one twice is an Error and the first
// session stays as it was.
Result<void> PostgresStorage::InsertSession(std::string_view tokenHash, std::int64_t memberId, std::int64_t expiresAt) {
  SLOTS_TRY(auto connection, pool_->Acquire());
  SLOTS_TRY_VOID(connection->Run("INSERT INTO sessions (token_hash, member_id, expires_at) VALUES ($1, $2, $3)",
                                 {tokenHash, memberId, expiresAt}));
  return Ok();
}

// A session ends at the very moment of expires_at: one that expires at 1000 is found when now is
// 999 but not when it is 1000. Both numbers must use the same unit and clock.
Result<std::optional<std::int64_t>> PostgresStorage::FindSession(std::string_view tokenHash, std::int64_t now) {
  SLOTS_TRY(auto connection, pool_->Acquire());
  SLOTS_TRY(const auto rows, connection->Run("SELECT member_id FROM sessions WHERE token_hash = $1 AND expires_at > $2",
                                             {tokenHash, now}));
  if (rows.Count() == 0) return std::optional<std::int64_t>();
  SLOTS_TRY(const std::int64_t member, rows.Int(0, 0));
  return std::optional<std::int64_t>(member);
}

// The exact opposite of FindSession's condition, so it removes only sessions that could no longer
// be found at this `now`.
Result<void> PostgresStorage::DeleteExpiredSessions(std::int64_t now) {
  SLOTS_TRY(auto connection, pool_->Acquire());
  SLOTS_TRY_VOID(connection->Run("DELETE FROM sessions WHERE expires_at <= $1", {now}));
  return Ok();
}
