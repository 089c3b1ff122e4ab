#include "server/GameServer.h"

#include "server/SqliteStorage.h"

Result<std::unique_ptr<GameServer>> GameServer::Start(GameServerOptions options) {
  std::unique_ptr<GameServer> server(new GameServer());
  SLOTS_TRY(server->storage_, SqliteStorage::Open(options.database));
  server->service_ = std::make_unique<GameService>(*server->storage_, std::move(options.service));
  SLOTS_TRY(server->http_, HttpServer::Start(*server->service_, options.http));
  return server;
}

// The front stops first: no request may reach the service or the store as they go.
GameServer::~GameServer() {
  if (http_) http_->Stop();
}
