#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "base/Result.h"
#include "server/GameService.h"

struct HttpOptions {
  std::string host = "127.0.0.1";
  int port = 0;  // 0: a free port, see HttpServer::Port
  // TLS when both are given (PEM files).
  std::string certFile;
  std::string keyFile;
  std::size_t threads = 8;
  std::chrono::milliseconds readTimeout{5000};
  std::chrono::milliseconds writeTimeout{5000};
  // How long a connection may wait idle for its next request, and after a refused one.
  std::chrono::seconds keepAliveTimeout{5};
  std::size_t payloadLimit = 64 * 1024;
  // One line per request: address, method, path, status, answer size, and why a request was
  // refused. Never a body, a header or a token.
  std::function<void(const std::string&)> accessLog;
};

// Serves a GameService over HTTP(S): POST /<operation> with a JSON body, and GET /health for
// probes. It answers bodies only with a Content-Length up to the payload limit (413 above); a
// chunked, compressed or length-less body is refused before it is read and the connection
// closed, so no body grows past the limit. A fixed pool of threads serves the connections, each
// read and write bounded by its time-out, and every answer carries the server's clock in a Date
// header.
class HttpServer {
public:
  // Listening and serving on threads of its own once this returns.
  static Result<std::unique_ptr<HttpServer>> Start(GameService& service, const HttpOptions& options);
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;
  ~HttpServer();

  int Port() const;
  // Stops taking connections, lets the requests in flight finish and returns when all are
  // answered. Safe to call more than once.
  void Stop();

private:
  struct Impl;
  explicit HttpServer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};
