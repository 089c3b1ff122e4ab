#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "base/Result.h"

class GameServer;

// The game server run inside the game's own process, so a fresh machine with nothing else
// running still signs in, registers and keeps its records. It listens on 127.0.0.1 alone, on a
// port the system picks, and keeps its SQLite file where the caller says (the data directory).
// The game still reaches it over HTTP, through the same client as a remote server.
//
// Its request lines go to the game's log as debug lines, its store failures as errors.
// Destroying it finishes the requests in flight and closes the database.
class EmbeddedServer {
public:
  static Result<std::unique_ptr<EmbeddedServer>> Start(const std::filesystem::path& database);
  EmbeddedServer(const EmbeddedServer&) = delete;
  EmbeddedServer& operator=(const EmbeddedServer&) = delete;
  ~EmbeddedServer();

  // "http://127.0.0.1:PORT/": the base URL the client appends the operation names to.
  std::string BaseUrl() const;

private:
  explicit EmbeddedServer(std::unique_ptr<GameServer> server);
  std::unique_ptr<GameServer> server_;
};
