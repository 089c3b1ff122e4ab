#include "app/EmbeddedServer.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "platform/log/Debug.h"
#include "server/GameServer.h"

EmbeddedServer::EmbeddedServer(std::unique_ptr<GameServer> server) : server_(std::move(server)) {}

EmbeddedServer::~EmbeddedServer() = default;

Result<std::unique_ptr<EmbeddedServer>> EmbeddedServer::Start(const std::filesystem::path& database) {
  GameServerOptions options;
  options.database = database.string();
  options.http.host = "127.0.0.1";  // this machine's player only
  options.http.port = 0;
  // One player: a few connections and one password hash at a time are plenty, and each hash
  // holds 64 MiB while it runs.
  options.http.threads = 4;
  options.service.hashConcurrency = 1;
  // The log is thread-safe; the server's threads write to it directly.
  options.http.accessLog = [](const std::string& line) { Debug::Log("server: " + line); };
  options.service.log = [](const std::string& line) { Debug::LogError("server: " + line); };
  auto started = GameServer::Start(std::move(options));
  if (!started) return std::move(started).Error().WithSource(database.string());
  return std::unique_ptr<EmbeddedServer>(new EmbeddedServer(std::move(started).Value()));
}

std::string EmbeddedServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(server_->Port()) + "/"; }
