// slots-server: the game server on its own. See README.md, "slots-server".
#include <sched.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

#include <CLI/CLI.hpp>

#include "server/GameServer.h"

namespace {

// "HOST:PORT", the port last (an IPv6 host keeps its colons).
bool SplitListen(const std::string& listen, HttpOptions& http) {
  const auto colon = listen.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  try {
    std::size_t used = 0;
    const int port = std::stoi(listen.substr(colon + 1), &used);
    if (used != listen.size() - colon - 1 || port < 0 || port > 65535) return false;
    http.port = port;
  } catch (const std::exception&) {
    return false;
  }
  http.host = listen.substr(0, colon);
  if (http.host.size() > 2 && http.host.front() == '[' && http.host.back() == ']') {
    http.host = http.host.substr(1, http.host.size() - 2);
  }
  return true;
}

// The cores this process may run on (taskset, a container's share), which may be fewer than the
// machine's: more hashes at once than cores only makes each sign-in slower and holds more memory.
unsigned UsableCores() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) return static_cast<unsigned>(std::max(1, CPU_COUNT(&cores)));
  return std::max(1u, std::thread::hardware_concurrency());
}

int RunServer(int argc, char** argv) {
  GameServerOptions options;
  options.database = "slots-server.db";
  std::string listen = "127.0.0.1:8080";
  options.service.hashConcurrency = UsableCores();

  CLI::App app{"slots-server: the game server (accounts, game records, lobby rooms)", "slots-server"};
  app.add_option("--db", options.database,
                 "SQLite database file (created when missing), or a postgresql:// URI of an existing database")
      ->capture_default_str();
  app.add_option("--listen", listen, "Address and port to listen on, HOST:PORT (port 0: any free port)")
      ->capture_default_str();
  app.add_option("--cert", options.http.certFile, "TLS certificate chain (PEM); needs --key")->check(CLI::ExistingFile);
  app.add_option("--key", options.http.keyFile, "TLS private key (PEM); needs --cert")->check(CLI::ExistingFile);
  app.add_option("--threads", options.http.threads, "Connections served at once")
      ->check(CLI::Range(1, 1024))
      ->capture_default_str();
  app.add_option("--hash-concurrency", options.service.hashConcurrency,
                 "Password hashes computed at once (each takes 64 MiB)")
      ->check(CLI::Range(1, 256))
      ->capture_default_str();
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // app.exit prints the help or the error; a bad flag exits 2 whatever its kind.
    return app.exit(e) == 0 ? 0 : 2;
  }
  if (options.http.certFile.empty() != options.http.keyFile.empty()) {
    std::cerr << "slots-server: --cert and --key go together\n";
    return 2;
  }
  if (!SplitListen(listen, options.http)) {
    std::cerr << "slots-server: --listen wants HOST:PORT, not " << listen << "\n";
    return 2;
  }

  static std::mutex logMutex;
  // One write per line (standard error is unbuffered): a line costs one system call, and lines
  // of other writers to the same stream never cut into it.
  const auto log = [](const std::string& line) {
    const std::string text = line + '\n';
    const std::lock_guard lock(logMutex);
    std::cerr.write(text.data(), static_cast<std::streamsize>(text.size()));
  };
  options.service.log = log;
  options.http.accessLog = log;

  // The signals wait for the main thread alone: every thread started from here on inherits the
  // block, so a SIGTERM never lands in a worker in the middle of a request.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const std::string host = options.http.host;
  const bool tls = !options.http.certFile.empty();
  auto server = GameServer::Start(std::move(options));
  if (!server) {
    std::cerr << "slots-server: " << server.Error().ToString() << '\n';
    return 1;
  }
  std::cout << "slots-server: listening on " << (tls ? "https://" : "http://") << host << ":" << (*server)->Port()
            << std::endl;

  int received = 0;
  sigwait(&stopSignals, &received);
  log(std::string("slots-server: ") + (received == SIGTERM ? "SIGTERM" : "SIGINT") +
      ", finishing the requests in flight");
  (*server)->Stop();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The last line of defence: the libraries below (the command line's, the standard library's
  // allocation) report by exception, and an exit with a message beats a terminate.
  try {
    return RunServer(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "slots-server: " << e.what() << '\n';
    return 1;
  }
}
