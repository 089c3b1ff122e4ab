#include "support/TestStore.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <random>

#include "server/PostgresConnection.h"
#include "support/ServerFixture.h"

std::string PostgresTestServer() {
  const char* url = std::getenv("SLOTS_TEST_POSTGRES_URL");
  return url != nullptr ? url : "";
}

std::string PostgresTestUri(const std::string& database) {
  // postgresql://user:password@host:port[/database][?options]: the database is replaced, the
  // options stay.
  std::string base = PostgresTestServer();
  std::string options;
  if (const auto query = base.find('?'); query != std::string::npos) {
    options = base.substr(query);
    base.resize(query);
  }
  const auto authority = base.find("://");
  if (const auto path = base.find('/', authority == std::string::npos ? 0 : authority + 3); path != std::string::npos) {
    base.resize(path);
  }
  return base + "/" + database + options;
}

namespace {

// A name no other test process of this or an earlier run has taken.
std::string FreshDatabaseName() {
  static std::atomic<int> counter{0};
  std::random_device random;
  return "slots_test_" + std::to_string(getpid()) + "_" + std::to_string(counter++) + "_" +
         std::to_string(random() % 1'000'000);
}

// Runs one administrative statement in the server's maintenance database.
void Administer(const std::string& sql) {
  auto admin = PostgresConnection::Open(PostgresTestUri("postgres"));
  ASSERT_TRUE(admin.Ok()) << admin.Error().ToString();
  auto done = (*admin)->Execute(sql.c_str());
  ASSERT_TRUE(done.Ok()) << sql << ": " << done.Error().ToString();
}

}  // namespace

std::shared_ptr<TestStore> TestStore::Create(StoreKind kind) {
  if (kind == StoreKind::Sqlite) {
    std::filesystem::path folder = MakeTemporaryFolder();
    std::string location = (folder / "server.db").string();
    return std::shared_ptr<TestStore>(new TestStore(kind, std::move(folder), {}, std::move(location)));
  }
  std::string database = FreshDatabaseName();
  Administer("CREATE DATABASE " + database);
  std::string location = PostgresTestUri(database);
  return std::shared_ptr<TestStore>(new TestStore(kind, {}, std::move(database), std::move(location)));
}

TestStore::~TestStore() {
  if (kind_ == StoreKind::Sqlite) {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  } else {
    Administer("DROP DATABASE IF EXISTS " + database_ + " WITH (FORCE)");
  }
}

std::string TestStore::StoredBytes() const {
  if (kind_ == StoreKind::Sqlite) return ReadFileBytes(location_) + ReadFileBytes(location_ + "-wal");
  auto connection = PostgresConnection::Open(location_);
  EXPECT_TRUE(connection.Ok()) << connection.Error().ToString();
  if (!connection) return {};
  auto tables = (*connection)->Run("SELECT quote_ident(tablename) FROM pg_tables WHERE schemaname = 'public'");
  EXPECT_TRUE(tables.Ok()) << tables.Error().ToString();
  if (!tables) return {};
  std::string bytes;
  for (int row = 0; row < tables->Count(); ++row) {
    const std::string sql = "SELECT t::text FROM " + tables->Text(row, 0) + " t";
    auto rows = (*connection)->Run(sql.c_str());
    EXPECT_TRUE(rows.Ok()) << rows.Error().ToString();
    if (!rows) continue;
    for (int i = 0; i < rows->Count(); ++i) bytes += rows->Text(i, 0) + "\n";
  }
  return bytes;
}

void OnEveryStore::SetUp() {
  if (GetParam() == StoreKind::Postgres) SLOTS_NEED_POSTGRES();
}

namespace {

const char* NameOf(StoreKind kind) { return kind == StoreKind::Sqlite ? "Sqlite" : "Postgres"; }

}  // namespace

std::string StoreName(const ::testing::TestParamInfo<StoreKind>& info) { return NameOf(info.param); }

void PrintTo(StoreKind kind, std::ostream* out) { *out << NameOf(kind); }
