#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

// The stores slots-server runs on. Every server suite runs on each of them.
enum class StoreKind { Sqlite, Postgres };

// The PostgreSQL server the tests may use: the URI in SLOTS_TEST_POSTGRES_URL (a user allowed to
// create databases, without a database name), or empty when there is none. scripts/test starts a
// throwaway cluster (scripts/pg-cluster) and sets it.
std::string PostgresTestServer();

// A PostgreSQL URI of `database` on the test server.
std::string PostgresTestUri(const std::string& database);

// A fresh, empty store of one test, removed with the last owner: an SQLite file in a fresh
// folder, or a database of its own on the test server, so tests run side by side.
class TestStore {
public:
  static std::shared_ptr<TestStore> Create(StoreKind kind);
  TestStore(const TestStore&) = delete;
  TestStore& operator=(const TestStore&) = delete;
  ~TestStore();

  StoreKind Kind() const { return kind_; }
  // What slots-server takes as --db.
  const std::string& Location() const { return location_; }
  // The name of the PostgreSQL database.
  const std::string& DatabaseName() const { return database_; }
  // Everything the store keeps, to search for what must never be kept: the bytes of the SQLite
  // file and its write-ahead log, or every row of every table of the database as text.
  std::string StoredBytes() const;

private:
  TestStore(StoreKind kind, std::filesystem::path folder, std::string database, std::string location)
      : kind_(kind), folder_(std::move(folder)), database_(std::move(database)), location_(std::move(location)) {}

  StoreKind kind_;
  std::filesystem::path folder_;  // SQLite
  std::string database_;          // PostgreSQL
  std::string location_;
};

// The base of a suite that runs on every store: its cases on PostgreSQL are skipped, saying so,
// when no test server is set.
class OnEveryStore : public ::testing::TestWithParam<StoreKind> {
protected:
  void SetUp() override;
  std::shared_ptr<TestStore> NewStore() const { return TestStore::Create(GetParam()); }
};

std::string StoreName(const ::testing::TestParamInfo<StoreKind>& info);
// How GoogleTest (and so ctest's test names) shows a store: by its name, not its bytes.
void PrintTo(StoreKind kind, std::ostream* out);

// Runs the TEST_P cases of `suite` (derived from OnEveryStore) on every store:
// Store/ServerOperations.RoundTripOfEveryOperation/Sqlite, .../Postgres.
#define SLOTS_ON_EVERY_STORE(suite) \
  INSTANTIATE_TEST_SUITE_P(Store, suite, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres), StoreName)

// Skips the rest of a PostgreSQL-only test when there is no test server.
#define SLOTS_NEED_POSTGRES()                                                                         \
  do {                                                                                                \
    if (PostgresTestServer().empty()) {                                                               \
      GTEST_SKIP() << "no PostgreSQL server: set SLOTS_TEST_POSTGRES_URL (scripts/pg-cluster start)"; \
    }                                                                                                 \
  } while (false)
