// The game server over loopback HTTP, in-process, with its SQLite store on the temporary folder:
// UpdateGame (each answered write on disk first; concurrent ones share a commit) from 1 and 4
// connections, with each request's latency kept for the median and the 99th percentile; sign-in
// and registration at the password hash's interactive cost, which is what bounds them; and one
// such hash alone, the unit of bench/server_load.sh's sign-in bound.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "server/GameServer.h"
#include "server/PasswordHasher.h"

namespace {

// One server for the whole program (benchmarks of several threads share it), on a fresh file.
class BenchServer {
public:
  BenchServer() : folder_(std::filesystem::temp_directory_path() / ("server_bench_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
    GameServerOptions options;
    options.database = (folder_ / "bench.db").string();
    options.service.hashConcurrency = std::max(1u, std::thread::hardware_concurrency());
    // No limit on failed sign-ins here: the benchmark signs in from one address many times.
    options.service.failuresPerAddress = 1 << 30;
    options.http.threads = 16;
    auto started = GameServer::Start(std::move(options));
    if (!started) std::abort();
    server_ = std::move(*started);
  }
  ~BenchServer() {
    server_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  int Port() const { return server_->Port(); }

  static BenchServer& Get() {
    static BenchServer server;
    return server;
  }

private:
  std::filesystem::path folder_;
  std::unique_ptr<GameServer> server_;
};

std::atomic<int> accounts{0};

// A new account and its token.
std::pair<std::string, std::string> NewAccount(httplib::Client& client) {
  const std::string email = "bench" + std::to_string(accounts++) + "@example.org";
  const auto answer = client.Post("/InsertMember", R"({"emailaddress":")" + email + R"(","password":"bench password"})",
                                  "application/json");
  if (!answer || answer->status != 200) std::abort();
  return {email, JsonValue(*ParseJson(answer->body), "token", "")};
}

void ReportLatencies(benchmark::State& state, std::vector<double>& micros) {
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  state.counters["p50_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}

void BM_UpdateGame(benchmark::State& state) {
  httplib::Client client("127.0.0.1", BenchServer::Get().Port());
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  const auto [email, token] = NewAccount(client);
  const httplib::Headers headers = {{"Authorization", "Bearer " + token}};
  std::vector<double> micros;
  int level = 0;
  for (auto _ : state) {
    const std::string body = R"({"emailaddress":")" + email + R"(","gamelevels":)" + std::to_string(++level) + "}";
    const auto start = std::chrono::steady_clock::now();
    const auto answer = client.Post("/UpdateGame", headers, body, "application/json");
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    if (!answer || answer->status != 200) state.SkipWithError("UpdateGame failed");
  }
  state.SetItemsProcessed(state.iterations());
  ReportLatencies(state, micros);
}
BENCHMARK(BM_UpdateGame)->Threads(1)->Threads(4)->UseRealTime()->MinTime(2.0);

void BM_SignIn(benchmark::State& state) {
  httplib::Client client("127.0.0.1", BenchServer::Get().Port());
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  const auto account = NewAccount(client);
  const std::string body = R"({"emailaddress":")" + account.first + R"(","password":"bench password"})";
  for (auto _ : state) {
    const auto answer = client.Post("/User", body, "application/json");
    if (!answer || answer->status != 200) state.SkipWithError("sign-in failed");
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SignIn)->ThreadRange(1, 8)->UseRealTime()->MinTime(2.0);

void BM_Register(benchmark::State& state) {
  httplib::Client client("127.0.0.1", BenchServer::Get().Port());
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  for (auto _ : state) benchmark::DoNotOptimize(NewAccount(client));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Register)->ThreadRange(1, 8)->UseRealTime()->MinTime(2.0);

// One interactive argon2id hash on one thread, without the server.
void BM_PasswordHash(benchmark::State& state) {
  PasswordHasher hasher(PasswordHashCost::Interactive, 1);
  for (auto _ : state) {
    auto hash = hasher.Hash("bench password");
    if (!hash) state.SkipWithError("hash failed");
    benchmark::DoNotOptimize(hash);
  }
}
BENCHMARK(BM_PasswordHash)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

}  // namespace
BENCHMARK_MAIN();
