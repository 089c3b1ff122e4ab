#include "server/PostgresStorage.h"

#include <gtest/gtest.h>

#include <future>
#include <latch>
#include <thread>

#include "support/ServerFixture.h"

namespace {

// A connection to the store's database beside the server's, to look at it or meddle with it.
std::unique_ptr<PostgresConnection> Look(const std::string& uri) {
  auto connection = PostgresConnection::Open(uri);
  EXPECT_TRUE(connection.Ok()) << connection.Error().ToString();
  return connection ? std::move(*connection) : nullptr;
}

std::int64_t CountOf(PostgresConnection& connection, const char* sql, std::initializer_list<PostgresValue> values) {
  auto rows = connection.Run(sql, values);
  EXPECT_TRUE(rows.Ok()) << rows.Error().ToString();
  if (!rows) return -1;
  return rows->Int(0, 0).ValueOr(-1);
}

// Servers opening a fresh database at once make its schema once; a database that a newer server
// has migrated is refused rather than written in a form this one does not know.
TEST(PostgresStorage, MigratesOnceAndRefusesANewerSchema) {
  SLOTS_NEED_POSTGRES();
  const auto store = TestStore::Create(StoreKind::Postgres);
  constexpr int kServers = 4;
  std::latch ready(kServers);
  std::vector<std::future<Result<std::unique_ptr<PostgresStorage>>>> opening;
  for (int i = 0; i < kServers; ++i) {
    opening.push_back(std::async(std::launch::async, [&] {
      ready.arrive_and_wait();
      return PostgresStorage::Open(store->Location(), 1);
    }));
  }
  for (auto& opened : opening) {
    const auto storage = opened.get();
    EXPECT_TRUE(storage.Ok()) << storage.Error().ToString();
  }
  const auto look = Look(store->Location());
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(CountOf(*look, "SELECT count(*) FROM schema_version", {}), 1);
  EXPECT_EQ(CountOf(*look, "SELECT max(version) FROM schema_version", {}), PostgresStorage::SchemaVersion());

  ASSERT_TRUE(look->Run("UPDATE schema_version SET version = version + 1").Ok());
  const auto newer = PostgresStorage::Open(store->Location(), 1);
  ASSERT_FALSE(newer.Ok());
  EXPECT_NE(newer.Error().ToString().find("schema version " + std::to_string(PostgresStorage::SchemaVersion() + 1)),
            std::string::npos)
      << newer.Error().ToString();
}

// When the database ends the server's sessions (a restart of the database, an administrator),
// the server opens new ones as it next needs them: no request after that fails.
TEST(PostgresStorage, ReconnectsAfterTheDatabaseEndedItsSessions) {
  SLOTS_NEED_POSTGRES();
  ServerFixture server(StoreKind::Postgres);
  const std::string token = server.Register("again@example.org");
  // Several at once, so that the pool holds more than one connection to end.
  std::vector<std::thread> clients;
  for (int i = 0; i < 4; ++i) {
    clients.emplace_back([&] { EXPECT_EQ(server.Post("Game", EmailBody("again@example.org"), token).status, 200); });
  }
  for (auto& client : clients) client.join();

  const auto admin = Look(PostgresTestUri("postgres"));
  ASSERT_NE(admin, nullptr);
  // pg_terminate_backend waits (up to 5 s) until each session is gone.
  EXPECT_GT(CountOf(*admin,
                    "WITH s AS MATERIALIZED (SELECT pid FROM pg_stat_activity WHERE datname = $1) "
                    "SELECT count(*) FILTER (WHERE pg_terminate_backend(pid, 5000)) FROM s",
                    {server.Store().DatabaseName()}),
            0);
  for (int level = 1; level <= 6; ++level) {
    const HttpAnswer updated =
        server.Post("UpdateGame", DumpJson(Json{{"emailaddress", "again@example.org"}, {"gamelevels", level}}), token);
    EXPECT_EQ(updated.status, 200) << "request " << level << " after the sessions ended";
  }
  for (const std::string& line : server.LogLines()) EXPECT_EQ(line.find("store failure"), std::string::npos) << line;
}

// Many threads share a pool of two connections: each waits for its turn, none fails, no third
// connection is opened, and every thread's writes are what it reads back.
TEST(PostgresStorage, APoolOfTwoServesManyThreads) {
  SLOTS_NEED_POSTGRES();
  const auto store = TestStore::Create(StoreKind::Postgres);
  auto opened = PostgresStorage::Open(store->Location(), 2);
  ASSERT_TRUE(opened.Ok()) << opened.Error().ToString();
  PostgresStorage& storage = **opened;
  constexpr int kThreads = 8;
  std::vector<std::string> failures(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      PlayerRegisterInfo profile;
      profile.emailaddress = "thread" + std::to_string(t) + "@example.org";
      auto member = storage.InsertMember(profile, "$argon2id$not-a-real-hash");
      if (!member || !*member) {
        failures[static_cast<std::size_t>(t)] = "insert";
        return;
      }
      const std::int64_t id = (**member).id;
      GameInfo game;
      game.regdate = "2026-01-01 00:00:00";
      if (!storage.EnsureGame(id, game)) failures[static_cast<std::size_t>(t)] = "ensure";
      for (int level = 1; level <= 20; ++level) {
        game.gamelevels = level;
        game.gamelevelprogress = static_cast<float>(level) / 3.0f;
        auto stored = storage.UpdateGame(id, game);
        if (!stored || !*stored || (**stored).gamelevels != level ||
            (**stored).gamelevelprogress != game.gamelevelprogress) {
          failures[static_cast<std::size_t>(t)] = "update " + std::to_string(level);
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();
  for (const std::string& failure : failures) EXPECT_EQ(failure, "");
  const auto admin = Look(PostgresTestUri("postgres"));
  ASSERT_NE(admin, nullptr);
  EXPECT_LE(CountOf(*admin, "SELECT count(*) FROM pg_stat_activity WHERE datname = $1", {store->DatabaseName()}), 2);
}

// PostgreSQL text holds no NUL byte, and libpq would cut a value at one: such a value is an
// error, never stored or looked up as the shorter text before it.
TEST(PostgresStorage, TextWithANulByteIsRefusedNotCut) {
  SLOTS_NEED_POSTGRES();
  const auto store = TestStore::Create(StoreKind::Postgres);
  auto opened = PostgresStorage::Open(store->Location(), 1);
  ASSERT_TRUE(opened.Ok()) << opened.Error().ToString();
  PostgresStorage& storage = **opened;
  PlayerRegisterInfo victim;
  victim.emailaddress = "victim@example.org";
  ASSERT_TRUE(storage.InsertMember(victim, "$argon2id$victim").Ok());

  const std::string cut = std::string("victim@example.org") + '\0' + "x";
  PlayerRegisterInfo impostor;
  impostor.emailaddress = cut;
  const auto inserted = storage.InsertMember(impostor, "$argon2id$impostor");
  ASSERT_FALSE(inserted.Ok());
  EXPECT_NE(inserted.Error().ToString().find("NUL"), std::string::npos) << inserted.Error().ToString();
  EXPECT_FALSE(storage.FindMember(cut).Ok());
  const auto kept = storage.FindMember("victim@example.org");
  ASSERT_TRUE(kept.Ok() && kept->has_value());
  EXPECT_EQ((**kept).passwordHash, "$argon2id$victim");
}

// The password of a URI postgresql://user:password@host..., and the URI with another one.
std::string PasswordOf(const std::string& uri) {
  const auto colon = uri.find(':', std::string_view("postgresql://").size());
  const auto at = uri.find('@');
  return colon < at && at != std::string::npos ? uri.substr(colon + 1, at - colon - 1) : std::string();
}

std::string WithPassword(const std::string& uri, const std::string& password) {
  const auto colon = uri.find(':', std::string_view("postgresql://").size());
  return uri.substr(0, colon + 1) + password + uri.substr(uri.find('@'));
}

// Either spelling of the URI scheme selects PostgreSQL; a database that cannot be reached fails
// the start with the database's reason, and the message keeps the URI's password to itself.
TEST(PostgresStorage, TheUriSelectsTheStoreAndStaysOutOfMessages) {
  SLOTS_NEED_POSTGRES();
  const auto store = TestStore::Create(StoreKind::Postgres);
  const std::string shortScheme = "postgres://" + store->Location().substr(std::string_view("postgresql://").size());
  {
    ServerFixture server(store, [&](GameServerOptions& options) { options.database = shortScheme; });
    server.Register("scheme@example.org");
  }
  const auto look = Look(store->Location());
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(CountOf(*look, "SELECT count(*) FROM members WHERE emailaddress = $1", {"scheme@example.org"}), 1);

  const std::string password = PasswordOf(store->Location());
  ASSERT_FALSE(password.empty()) << "the test server's URI names a password";
  struct Case {
    const char* what;
    std::string uri;
    const char* reason;
  };
  const Case cases[] = {
      {"no server on the port", "postgresql://slots:" + password + "@127.0.0.1:1/slots", "PostgreSQL connect"},
      {"a wrong password", WithPassword(store->Location(), password + "x"), "password authentication failed"},
      {"no such database", PostgresTestUri("no_such_database_here"), "does not exist"},
  };
  for (const Case& c : cases) {
    GameServerOptions options;
    options.database = c.uri;
    const auto started = GameServer::Start(std::move(options));
    ASSERT_FALSE(started.Ok()) << c.what;
    const std::string message = started.Error().ToString();
    EXPECT_NE(message.find(c.reason), std::string::npos) << c.what << ": " << message;
    EXPECT_EQ(message.find(password), std::string::npos) << c.what << ": " << message;
  }
}

}  // namespace
