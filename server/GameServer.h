#pragma once

#include <memory>
#include <string>

#include "base/Result.h"
#include "server/GameService.h"
#include "server/HttpServer.h"
#include "server/Storage.h"

struct GameServerOptions {
  std::string database;  // a postgres:// or postgresql:// URI, else the SQLite file
  ServiceOptions service;
  HttpOptions http;
};

// The whole server: the store, the operations over it and the HTTP front, started together and
// stopped in the reverse order. slots-server runs one; the game starts one in-process when no
// server address is given.
class GameServer {
public:
  static Result<std::unique_ptr<GameServer>> Start(GameServerOptions options);
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;
  ~GameServer();

  int Port() const { return http_->Port(); }
  // Finishes the requests in flight and closes the store's use; see HttpServer::Stop.
  void Stop() { http_->Stop(); }

private:
  GameServer() = default;

  std::unique_ptr<Storage> storage_;
  std::unique_ptr<GameService> service_;
  std::unique_ptr<HttpServer> http_;
};
