/*
 * Stores members, game records, rooms, sessions and purchases in SQLite through two connections.
 * Changes go to the writer as closures: Write, or commits_.Run where there is no value to return,
 * queues them for a shared transaction and returns after its commit. Lookups use the reader under
 * readerMutex_ and so stay out of that queue; they see committed changes only. Open has to finish
 * Migrate before it opens the reader. The Read helpers turn rows into records by column position.
 */
#include "server/SqliteStorage.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Each entry brings the schema from its index to the next version; a shipped entry never changes.
constexpr std::array kMigrations = {
    R"sql(
CREATE TABLE members (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  emailaddress TEXT NOT NULL UNIQUE,
  password_hash TEXT NOT NULL,
  profile TEXT NOT NULL
);
CREATE TABLE games (
  seq INTEGER PRIMARY KEY AUTOINCREMENT,
  member_id INTEGER NOT NULL UNIQUE REFERENCES members(id) ON DELETE CASCADE,
  gamelevels INTEGER NOT NULL,
  gamelevelprogress REAL NOT NULL,
  rankings INTEGER NOT NULL,
  questid INTEGER NOT NULL,
  complete INTEGER NOT NULL,
  regdate TEXT NOT NULL
);
CREATE TABLE lobbies (
  lobbyno INTEGER PRIMARY KEY AUTOINCREMENT,
  owner_id INTEGER NOT NULL REFERENCES members(id) ON DELETE CASCADE,
  roomname TEXT NOT NULL,
  followers TEXT NOT NULL
);
CREATE INDEX lobbies_owner ON lobbies(owner_id);
CREATE TABLE sessions (
  token_hash TEXT PRIMARY KEY,
  member_id INTEGER NOT NULL REFERENCES members(id) ON DELETE CASCADE,
  expires_at INTEGER NOT NULL
);
CREATE INDEX sessions_member ON sessions(member_id);
CREATE INDEX sessions_expiry ON sessions(expires_at);
)sql",
    // A purchase outlives its member: its id stays taken, so it is never credited to anyone again.
    R"sql(
ALTER TABLE members ADD COLUMN credited INTEGER NOT NULL DEFAULT 0;
CREATE TABLE purchases (
  purchase_id TEXT PRIMARY KEY,
  member_id INTEGER REFERENCES members(id) ON DELETE SET NULL,
  product_id TEXT NOT NULL,
  coins INTEGER NOT NULL
);
CREATE INDEX purchases_member ON purchases(member_id);
)sql",
};

// SQLite integers have 64 bits and the records use int: a value that does not fit, such as
// 3000000000, becomes an error naming the column instead of a truncated number.
Result<int> ToInt(std::int64_t value, const char* what) {
  if (!std::in_range<int>(value)) return Error(std::string(what) + " out of range: " + std::to_string(value));
  return static_cast<int>(value);
}

// Ends in WHERE for the caller to add its condition. ReadMember takes the columns by position, so
// the order here and the indexes there have to change together.
constexpr const char* kSelectMember = "SELECT id, emailaddress, password_hash, profile, credited FROM members WHERE ";

// Steps the bound query once and gives an error, no value where no row matched, or the member.
// Both callers match on a unique column, so there is no second row.
Result<std::optional<StoredMember>> ReadMember(SqliteDatabase::Query& query) {
  SLOTS_TRY(const bool found, query.Step());
  if (!found) return std::optional<StoredMember>();
  StoredMember member;
  member.id = query.Int(0);
  SLOTS_TRY(member.profile, ParseJsonRecord<PlayerRegisterInfo>(query.Text(3)).WithKey("members.profile"));
  // Set after the parse, which replaces the whole profile. The column wins over the address inside
  // the JSON, since lookups and the unique constraint go by the column.
  member.profile.emailaddress = query.Text(1);
  member.profile.password.clear();
  member.passwordHash = query.Text(2);
  member.credited = query.Int(4);
  return std::optional<StoredMember>(std::move(member));
}

// Reads on the connection it is given: FindGame passes the reader, while EnsureGame and UpdateGame
// pass the writer to see their own uncommitted change.
Result<std::optional<GameInfo>> ReadGame(SqliteDatabase& database, std::int64_t memberId) {
  SLOTS_TRY(auto query, database.Prepare(
                            "SELECT g.seq, g.member_id, m.emailaddress, g.gamelevels, g.gamelevelprogress, g.rankings, "
                            "g.questid, g.complete, g.regdate FROM games g JOIN members m ON m.id = g.member_id "
                            "WHERE g.member_id = ?1"));
  SLOTS_TRY(const bool found, query.Bind(1, memberId).Step());
  if (!found) return std::optional<GameInfo>();
  GameInfo game;
  SLOTS_TRY(game.seq, ToInt(query.Int(0), "games.seq"));
  SLOTS_TRY(game.userid, ToInt(query.Int(1), "games.member_id"));
  game.emailaddress = query.Text(2);
  SLOTS_TRY(game.gamelevels, ToInt(query.Int(3), "games.gamelevels"));
  game.gamelevelprogress = static_cast<float>(query.Real(4));
  SLOTS_TRY(game.rankings, ToInt(query.Int(5), "games.rankings"));
  SLOTS_TRY(game.questid, ToInt(query.Int(6), "games.questid"));
  SLOTS_TRY(game.complete, ToInt(query.Int(7), "games.complete"));
  game.regdate = query.Text(8);
  return std::optional<GameInfo>(std::move(game));
}

constexpr const char* kSelectLobby =
    "SELECT l.lobbyno, l.roomname, m.emailaddress, l.followers FROM lobbies l JOIN members m ON m.id = l.owner_id ";

// Expects a query already stepped onto a row of kSelectLobby. Followers are JSON text in one
// column; text that does not parse fails the read.
Result<LobbyInfo> ReadLobby(const SqliteDatabase::Query& query) {
  LobbyInfo room;
  SLOTS_TRY(room.lobbyno, ToInt(query.Int(0), "lobbies.lobbyno"));
  room.roomname = query.Text(1);
  room.emailaddress = query.Text(2);
  SLOTS_TRY(const Json followers, ParseJson(query.Text(3)).WithKey("lobbies.followers"));
  room.followerid = JsonAs<std::vector<std::string>>(followers, {});
  return room;
}

// The member's profile and credited total, read inside a write.
struct MemberAccount {
  PlayerRegisterInfo profile;
  std::int64_t credited = 0;
};
// Called on the writer inside a write transaction, so no other writer can change the row between
// this read and the WriteAccount that follows.
Result<std::optional<MemberAccount>> ReadAccount(SqliteDatabase& database, std::int64_t memberId) {
  SLOTS_TRY(auto query, database.Prepare("SELECT profile, credited FROM members WHERE id = ?1"));
  SLOTS_TRY(const bool found, query.Bind(1, memberId).Step());
  if (!found) return std::optional<MemberAccount>();
  MemberAccount account;
  SLOTS_TRY(account.profile, ParseJsonRecord<PlayerRegisterInfo>(query.Text(0)).WithKey("members.profile"));
  account.credited = query.Int(1);
  return std::optional<MemberAccount>(std::move(account));
}

// Replaces profile and credited together, so the caller passes the current total even when only
// the profile changes. The emailaddress column stays as it is: an address changed in the profile
// does not move the account.
Result<void> WriteAccount(SqliteDatabase& database, std::int64_t memberId, const PlayerRegisterInfo& profile,
                          std::int64_t credited) {
  PlayerRegisterInfo stored = profile;
  stored.password.clear();
  SLOTS_TRY(auto update, database.Prepare("UPDATE members SET profile = ?2, credited = ?3 WHERE id = ?1"));
  return update.Bind(1, memberId).Bind(2, DumpJson(Json(stored))).Bind(3, credited).Run();
}

// One row that cannot be read fails the whole list; no match gives an empty one.
Result<std::vector<LobbyInfo>> ReadLobbies(SqliteDatabase::Query& query) {
  std::vector<LobbyInfo> rooms;
  for (;;) {
    SLOTS_TRY(const bool row, query.Step());
    if (!row) return rooms;
    SLOTS_TRY(auto room, ReadLobby(query));
    rooms.push_back(std::move(room));
  }
}

}  // namespace

Result<std::unique_ptr<SqliteStorage>> SqliteStorage::Open(const std::string& path) {
  SLOTS_TRY(auto writer, SqliteDatabase::Open(path));
  std::unique_ptr<SqliteStorage> storage(new SqliteStorage(std::move(writer)));
  auto migrated = storage->Migrate();
  if (!migrated) return std::move(migrated).Error().WithSource(path);
  // Opened after the migrations, so that it never sees an older schema.
  SLOTS_TRY(storage->reader_, SqliteDatabase::Open(path));
  return storage;
}

// Applies one entry per pass, in one transaction with its new version number, so a failure leaves
// the last finished version and the next start resumes there. A new database counts as version 0:
// it runs entry 0 and inserts 1, runs entry 1 and updates to 2, then finds 2 equal to the number
// of entries and returns.
Result<void> SqliteStorage::Migrate() {
  SqliteDatabase& database = *writer_;
  SLOTS_TRY_VOID(database.Execute("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)"));
  for (;;) {
    SLOTS_TRY(auto transaction, SqliteWriteTransaction::Begin(database));
    // Read anew inside each write transaction: a second process starting at the same time gets the
    // lock only after the first commits, and then sees the new version instead of running the
    // entry twice.
    SLOTS_TRY(auto read, database.Prepare("SELECT version FROM schema_version"));
    SLOTS_TRY(const bool found, read.Step());
    const std::int64_t version = found ? read.Int(0) : 0;
    // With two entries, version 3 is refused, as its schema is unknown here. The check also keeps
    // the index into kMigrations within the array.
    if (version < 0 || version > static_cast<std::int64_t>(kMigrations.size())) {
      return Error("schema version " + std::to_string(version) + " is not one this server knows (newest " +
                   std::to_string(kMigrations.size()) + ")");
    }
    if (version == static_cast<std::int64_t>(kMigrations.size())) return transaction.Commit();
    SLOTS_TRY_VOID(database.Execute(kMigrations[static_cast<std::size_t>(version)]));
    // The table starts without a row, so the first migration has to insert it; an UPDATE would
    // match nothing and the next pass would read version 0 again.
    SLOTS_TRY(auto write, database.Prepare(found ? "UPDATE schema_version SET version = ?1"
                                                 : "INSERT INTO schema_version (version) VALUES (?1)"));
    SLOTS_TRY_VOID(write.Bind(1, version + 1).Run());
    SLOTS_TRY_VOID(transaction.Commit());
  }
}

// Runs work through the group commit and brings its value out. The closure may run on another
// thread, the one leading the batch, but the caller waits for it, so it may capture locals by
// reference. It must not call Write or commits_.Run itself: the nested write would wait for the
// very commit that is running it and never return.
template <class T, class Work>
Result<T> SqliteStorage::Write(Work&& work) {
  std::optional<T> value;
  const auto write = [&]() -> Result<void> {
    SLOTS_TRY(value, work(*writer_));
    return Ok();
  };
  SLOTS_TRY_VOID(commits_.Run(write));
  // Reached only once work succeeded and its transaction committed, so value is set.
  return std::move(*value);
}

Result<std::optional<StoredMember>> SqliteStorage::InsertMember(const PlayerRegisterInfo& profile,
                                                                std::string_view passwordHash) {
  PlayerRegisterInfo stored = profile;
  stored.password.clear();
  const std::string text = DumpJson(Json(stored));
  using Inserted = std::optional<std::int64_t>;
  auto id = Write<Inserted>([&](SqliteDatabase& database) -> Result<Inserted> {
    // Asking first turns a taken address into an empty result rather than a constraint error. No
    // other insert can slip in between, as the transaction already holds the write lock.
    SLOTS_TRY(auto taken, database.Prepare("SELECT 1 FROM members WHERE emailaddress = ?1"));
    SLOTS_TRY(const bool exists, taken.Bind(1, profile.emailaddress).Step());
    if (exists) return Inserted();
    SLOTS_TRY(auto insert,
              database.Prepare("INSERT INTO members (emailaddress, password_hash, profile) VALUES (?1, ?2, ?3)"));
    SLOTS_TRY_VOID(insert.Bind(1, profile.emailaddress).Bind(2, passwordHash).Bind(3, text).Run());
    return Inserted(database.LastInsertId());
  });
  if (!id) return std::move(id).Error();
  if (!*id) return std::optional<StoredMember>();
  return std::optional<StoredMember>(StoredMember{**id, std::move(stored), std::string(passwordHash)});
}

// The lock is declared before the query, so the query is gone before another thread can use the
// reader.
Result<std::optional<StoredMember>> SqliteStorage::FindMember(std::string_view email) {
  const std::lock_guard lock(readerMutex_);
  SLOTS_TRY(auto query, reader_->Prepare((std::string(kSelectMember) + "emailaddress = ?1").c_str()));
  query.Bind(1, email);
  return ReadMember(query);
}

Result<std::optional<StoredMember>> SqliteStorage::FindMemberById(std::int64_t id) {
  const std::lock_guard lock(readerMutex_);
  SLOTS_TRY(auto query, reader_->Prepare((std::string(kSelectMember) + "id = ?1").c_str()));
  query.Bind(1, id);
  return ReadMember(query);
}

Result<PlayerRegisterInfo> SqliteStorage::UpdateMember(std::int64_t id, const PlayerRegisterInfo& profile,
                                                       std::optional<std::int64_t> creditedSeen) {
  return Write<PlayerRegisterInfo>([&](SqliteDatabase& database) -> Result<PlayerRegisterInfo> {
    SLOTS_TRY(const auto account, ReadAccount(database, id));
    if (!account) return Error("no member " + std::to_string(id));
    PlayerRegisterInfo stored = profile;
    stored.password.clear();
    // A purchase may have been credited since the caller read the profile. With creditedSeen 300
    // and 500 in the row, its gamepoint lacks 200 coins that a plain overwrite would lose. Without
    // creditedSeen the balance is written as given.
    if (creditedSeen) stored.gamepoint = BalanceWithCreditsSince(stored.gamepoint, account->credited, *creditedSeen);
    SLOTS_TRY_VOID(WriteAccount(database, id, stored, account->credited));
    return stored;
  });
}

// An unknown id succeeds too, with nothing removed. Purchases stay, with a null member. The
// cascades need foreign keys enabled on the writer, a setting SQLite keeps per connection.
Result<void> SqliteStorage::DeleteMember(std::int64_t id) {
  return commits_.Run([&]() -> Result<void> {
    // The game record, rooms and sessions go with it (ON DELETE CASCADE).
    SLOTS_TRY(auto remove, writer_->Prepare("DELETE FROM members WHERE id = ?1"));
    return remove.Bind(1, id).Run();
  });
}

// An existing record wins: the insert then does nothing and initial is ignored, so a repeated call
// does not reset progress. Reading back supplies the seq and address in both cases.
Result<GameInfo> SqliteStorage::EnsureGame(std::int64_t memberId, const GameInfo& initial) {
  return Write<GameInfo>([&](SqliteDatabase& database) -> Result<GameInfo> {
    SLOTS_TRY(auto insert, database.Prepare("INSERT INTO games (member_id, gamelevels, gamelevelprogress, rankings, "
                                            "questid, complete, regdate) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) "
                                            "ON CONFLICT (member_id) DO NOTHING"));
    SLOTS_TRY_VOID(insert.Bind(1, memberId)
                       .Bind(2, std::int64_t{initial.gamelevels})
                       .Bind(3, double{initial.gamelevelprogress})
                       .Bind(4, std::int64_t{initial.rankings})
                       .Bind(5, std::int64_t{initial.questid})
                       .Bind(6, std::int64_t{initial.complete})
                       .Bind(7, initial.regdate)
                       .Run());
    SLOTS_TRY(auto game, ReadGame(database, memberId));
    if (!game) return Error("no game record after inserting one");
    return std::move(*game);
  });
}

Result<std::optional<GameInfo>> SqliteStorage::FindGame(std::int64_t memberId) {
  const std::lock_guard lock(readerMutex_);
  return ReadGame(*reader_, memberId);
}

// seq, regdate and the address in game are not written; the returned record has the stored ones.
Result<std::optional<GameInfo>> SqliteStorage::UpdateGame(std::int64_t memberId, const GameInfo& game) {
  using Stored = std::optional<GameInfo>;
  return Write<Stored>([&](SqliteDatabase& database) -> Result<Stored> {
    SLOTS_TRY(auto update, database.Prepare("UPDATE games SET gamelevels = ?2, gamelevelprogress = ?3, rankings = ?4, "
                                            "questid = ?5, complete = ?6 WHERE member_id = ?1"));
    SLOTS_TRY_VOID(update.Bind(1, memberId)
                       .Bind(2, std::int64_t{game.gamelevels})
                       .Bind(3, double{game.gamelevelprogress})
                       .Bind(4, std::int64_t{game.rankings})
                       .Bind(5, std::int64_t{game.questid})
                       .Bind(6, std::int64_t{game.complete})
                       .Run());
    // SQLite counts matched rows even when the values stay the same, so 0 means that the member
    // has no game record.
    if (database.Changes() == 0) return Stored();
    return ReadGame(database, memberId);
  });
}

// The lobbyno and emailaddress in room are not used: the number comes from the insert and the
// address from the owner's row, so the room is read back. AUTOINCREMENT keeps a deleted room's
// number from being given out again.
Result<LobbyInfo> SqliteStorage::InsertLobby(std::int64_t ownerId, const LobbyInfo& room) {
  const std::string followers = DumpJson(Json(room.followerid));
  return Write<LobbyInfo>([&](SqliteDatabase& database) -> Result<LobbyInfo> {
    SLOTS_TRY(auto insert, database.Prepare("INSERT INTO lobbies (owner_id, roomname, followers) VALUES (?1, ?2, ?3)"));
    SLOTS_TRY_VOID(insert.Bind(1, ownerId).Bind(2, room.roomname).Bind(3, followers).Run());
    SLOTS_TRY(auto query, database.Prepare((std::string(kSelectLobby) + "WHERE l.lobbyno = ?1").c_str()));
    SLOTS_TRY(const bool found, query.Bind(1, database.LastInsertId()).Step());
    if (!found) return Error("no room after inserting one");
    return ReadLobby(query);
  });
}

Result<std::optional<LobbyInfo>> SqliteStorage::FindLobby(int lobbyno) {
  const std::lock_guard lock(readerMutex_);
  SLOTS_TRY(auto query, reader_->Prepare((std::string(kSelectLobby) + "WHERE l.lobbyno = ?1").c_str()));
  SLOTS_TRY(const bool found, query.Bind(1, std::int64_t{lobbyno}).Step());
  if (!found) return std::optional<LobbyInfo>();
  SLOTS_TRY(auto room, ReadLobby(query));
  return std::optional<LobbyInfo>(std::move(room));
}

// Without an address this lists the rooms of all owners; an address that matches no owner gives an
// empty list, not an error.
Result<std::vector<LobbyInfo>> SqliteStorage::Lobbies(std::optional<std::string_view> ownerEmail) {
  const std::lock_guard lock(readerMutex_);
  if (!ownerEmail) {
    SLOTS_TRY(auto query, reader_->Prepare((std::string(kSelectLobby) + "ORDER BY l.lobbyno").c_str()));
    return ReadLobbies(query);
  }
  SLOTS_TRY(auto query,
            reader_->Prepare((std::string(kSelectLobby) + "WHERE m.emailaddress = ?1 ORDER BY l.lobbyno").c_str()));
  query.Bind(1, *ownerEmail);
  return ReadLobbies(query);
}

// The owner is part of the condition, so one statement both checks and deletes. False means no
// such room or another owner's, without telling them apart.
Result<bool> SqliteStorage::DeleteLobby(std::int64_t ownerId, int lobbyno) {
  return Write<bool>([&](SqliteDatabase& database) -> Result<bool> {
    SLOTS_TRY(auto remove, database.Prepare("DELETE FROM lobbies WHERE lobbyno = ?1 AND owner_id = ?2"));
    SLOTS_TRY_VOID(remove.Bind(1, std::int64_t{lobbyno}).Bind(2, ownerId).Run());
    return database.Changes() > 0;
  });
}

// Credits a purchase id at most once. The lookup, the purchase row, the new balance and the new
// total share one transaction: a failure in between keeps none of them, so a retry can still
// credit it.
Result<CreditedPurchase> SqliteStorage::CreditPurchase(std::int64_t memberId, const StoredPurchase& purchase) {
  return Write<CreditedPurchase>([&](SqliteDatabase& database) -> Result<CreditedPurchase> {
    CreditedPurchase outcome;
    {
      SLOTS_TRY(auto seen,
                database.Prepare("SELECT member_id, product_id, coins FROM purchases WHERE purchase_id = ?1"));
      SLOTS_TRY(const bool found, seen.Bind(1, purchase.purchaseId).Step());
      if (found) {
        outcome.repeated = true;
        // A purchase whose member was deleted reads as member 0, which no member is.
        outcome.purchase = StoredPurchase{purchase.purchaseId, seen.Int(0), seen.Text(1), 0};
        SLOTS_TRY(outcome.purchase.coins, ToInt(seen.Int(2), "purchases.coins"));
      }
    }
    // Read for a repeat as well, since the answer may carry the current balance; an unknown member
    // fails before anything is written.
    SLOTS_TRY(auto account, ReadAccount(database, memberId));
    if (!account) return Error("no member " + std::to_string(memberId));
    if (!outcome.repeated) {
      outcome.purchase = purchase;
      outcome.purchase.memberId = memberId;
      SLOTS_TRY(auto insert,
                database.Prepare(
                    "INSERT INTO purchases (purchase_id, member_id, product_id, coins) VALUES (?1, ?2, ?3, ?4)"));
      SLOTS_TRY_VOID(insert.Bind(1, purchase.purchaseId)
                         .Bind(2, memberId)
                         .Bind(3, purchase.productId)
                         .Bind(4, std::int64_t{purchase.coins})
                         .Run());
      // With the coins as total and 0 as the total seen, the whole purchase counts as new.
      // credited grows by the same coins, which is how UpdateMember can later tell that a profile
      // was read before the purchase.
      account->profile.gamepoint = BalanceWithCreditsSince(account->profile.gamepoint, purchase.coins, 0);
      account->credited += purchase.coins;
      SLOTS_TRY_VOID(WriteAccount(database, memberId, account->profile, account->credited));
    }
    // A purchase credited to member 7 and sent again for member 9 comes back as repeated with
    // memberId 7, and member 9's figures are not filled in. A repeat for member 7 gets the current
    // balance, not the one at the time of purchase.
    if (outcome.purchase.memberId == memberId) {
      outcome.credited = account->credited;
      outcome.gamepoint = account->profile.gamepoint;
    }
    return outcome;
  });
}

// token_hash is the primary key, so a hash already stored fails the insert and keeps its session.
Result<void> SqliteStorage::InsertSession(std::string_view tokenHash, std::int64_t memberId, std::int64_t expiresAt) {
  return commits_.Run([&]() -> Result<void> {
    SLOTS_TRY(auto insert,
              writer_->Prepare("INSERT INTO sessions (token_hash, member_id, expires_at) VALUES (?1, ?2, ?3)"));
    return insert.Bind(1, tokenHash).Bind(2, memberId).Bind(3, expiresAt).Run();
  });
}

// A session with expires_at 1000 is found at 999 and no longer at 1000, even if its row has not
// been deleted yet.
Result<std::optional<std::int64_t>> SqliteStorage::FindSession(std::string_view tokenHash, std::int64_t now) {
  const std::lock_guard lock(readerMutex_);
  SLOTS_TRY(auto query, reader_->Prepare("SELECT member_id FROM sessions WHERE token_hash = ?1 AND expires_at > ?2"));
  SLOTS_TRY(const bool found, query.Bind(1, tokenHash).Bind(2, now).Step());
  if (!found) return std::optional<std::int64_t>();
  return std::optional<std::int64_t>(query.Int(0));
}

// The exact complement of the test in FindSession, so this removes no session that could still be
// found at the same now or later.
Result<void> SqliteStorage::DeleteExpiredSessions(std::int64_t now) {
  return commits_.Run([&]() -> Result<void> {
    SLOTS_TRY(auto remove, writer_->Prepare("DELETE FROM sessions WHERE expires_at <= ?1"));
    return remove.Bind(1, now).Run();
  });
}
