#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "server/GameServer.h"
#include "support/TestStore.h"

// An answer as the test's client received it. status 0: no answer (the connection failed or
// was closed before one).
struct HttpAnswer {
  int status = 0;
  std::string body;
  std::multimap<std::string, std::string> headers;
  std::string Header(const std::string& name) const;
};

// POST /<operation> to a server on loopback, with the token as a bearer when there is one.
HttpAnswer PostTo(int port, std::string_view operation, std::string_view body, std::string_view token = {});

// The same over HTTPS, trusting only the certificate file `trusted`.
HttpAnswer PostOverTls(int port, const std::filesystem::path& trusted, std::string_view operation,
                       std::string_view body);

// Writes a new private key and a self-signed certificate for 127.0.0.1 (PEM) to the two files.
void WriteSelfSignedCertificate(const std::filesystem::path& certificate, const std::filesystem::path& key);

// A real server on a free loopback port, over a store of its own (or one it shares with other
// servers), with the cheapest password hash, short time-outs and a manual clock; every log line
// it writes is kept.
class ServerFixture {
public:
  explicit ServerFixture(StoreKind kind, const std::function<void(GameServerOptions&)>& adjust = {});
  explicit ServerFixture(std::shared_ptr<TestStore> store, const std::function<void(GameServerOptions&)>& adjust = {});
  ~ServerFixture();

  int Port() const { return server_->Port(); }
  const TestStore& Store() const { return *store_; }
  std::vector<std::string> LogLines() const;
  void Advance(std::int64_t seconds) { now_ += seconds; }
  void Stop() { server_->Stop(); }

  HttpAnswer Post(std::string_view operation, std::string_view body, std::string_view token = {}) const;
  HttpAnswer Get(const std::string& path) const;
  // Registers a member and answers its session token.
  std::string Register(const std::string& email, const std::string& password = "correct horse battery");

private:
  std::shared_ptr<TestStore> store_;
  std::atomic<std::int64_t> now_{1'700'000'000};
  mutable std::mutex logMutex_;
  std::vector<std::string> log_;
  std::unique_ptr<GameServer> server_;
};

// Talks to a server below HTTP: sends `bytes` on a fresh connection, then, when there is a
// `rest`, calls `between` and sends the rest; and answers what came back until the server closed
// the connection or `wait` passed without a byte.
struct RawExchange {
  std::string received;
  bool closedByServer = false;
};
RawExchange SendRaw(int port, std::string_view bytes, std::chrono::milliseconds wait,
                    const std::function<void()>& between = {}, std::string_view rest = {});

// A fresh folder under the system's temporary folder, removed by its owner.
std::filesystem::path MakeTemporaryFolder();

// Every byte of a file (and its write-ahead log beside it, for a database).
std::string ReadFileBytes(const std::filesystem::path& path);

// A JSON object of one text field.
std::string EmailBody(const std::string& email);
