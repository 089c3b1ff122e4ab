#include "server/GameServer.h"

#include <string_view>

#include "server/PostgresStorage.h"
#include "server/SqliteStorage.h"

namespace {

bool IsPostgresUri(std::string_view database) {
  return database.starts_with("postgresql://") || database.starts_with("postgres://");
}

// A PostgreSQL URI, or else an SQLite file. The URI may hold a password: an error does not
// repeat it, where a file's error names the file.
Result<std::unique_ptr<Storage>> OpenStorage(const GameServerOptions& options) {
  if (IsPostgresUri(options.database)) {
    // One connection per request served at once is all the front can use.
    SLOTS_TRY(auto storage, PostgresStorage::Open(options.database, options.http.threads));
    return std::unique_ptr<Storage>(std::move(storage));
  }
  SLOTS_TRY(auto storage, SqliteStorage::Open(options.database));
  return std::unique_ptr<Storage>(std::move(storage));
}

}  // namespace

Result<std::unique_ptr<GameServer>> GameServer::Start(GameServerOptions options) {
  std::unique_ptr<GameServer> server(new GameServer());
  SLOTS_TRY(server->storage_, OpenStorage(options));
  server->service_ = std::make_unique<GameService>(*server->storage_, std::move(options.service));
  SLOTS_TRY(server->http_, HttpServer::Start(*server->service_, options.http));
  return server;
}

// The front stops first: no request may reach the service or the store as they go.
GameServer::~GameServer() {
  if (http_) http_->Stop();
}
