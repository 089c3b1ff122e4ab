#include "support/ServerFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

std::string HttpAnswer::Header(const std::string& name) const {
  const auto found = headers.find(name);
  return found == headers.end() ? std::string() : found->second;
}

std::filesystem::path MakeTemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "slots-server-XXXXXX").string();
  const char* made = mkdtemp(pattern.data());
  EXPECT_NE(made, nullptr);
  return pattern;
}

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

std::string EmailBody(const std::string& email) { return DumpJson(Json{{"emailaddress", email}}); }

ServerFixture::ServerFixture(const std::function<void(GameServerOptions&)>& adjust) : folder_(MakeTemporaryFolder()) {
  GameServerOptions options;
  options.database = Database().string();
  options.service.hashCost = PasswordHashCost::Minimum;
  options.service.hashConcurrency = 2;
  options.service.now = [this] { return now_.load(); };
  const auto keep = [this](const std::string& line) {
    const std::lock_guard lock(logMutex_);
    log_.push_back(line);
  };
  options.service.log = keep;
  options.http.accessLog = keep;
  options.http.threads = 4;
  options.http.readTimeout = std::chrono::milliseconds(300);
  options.http.writeTimeout = std::chrono::milliseconds(300);
  options.http.keepAliveTimeout = std::chrono::seconds(1);
  if (adjust) adjust(options);
  auto started = GameServer::Start(std::move(options));
  if (!started) ADD_FAILURE() << started.Error().ToString();
  server_ = std::move(*started);
}

ServerFixture::~ServerFixture() {
  server_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::vector<std::string> ServerFixture::LogLines() const {
  const std::lock_guard lock(logMutex_);
  return log_;
}

namespace {

HttpAnswer FromResult(const httplib::Result& result) {
  HttpAnswer answer;
  if (!result) return answer;
  answer.status = result->status;
  answer.body = result->body;
  for (const auto& [name, value] : result->headers) answer.headers.emplace(name, value);
  return answer;
}

}  // namespace

HttpAnswer ServerFixture::Post(std::string_view operation, std::string_view body, std::string_view token) const {
  return PostTo(Port(), operation, body, token);
}

HttpAnswer PostTo(int port, std::string_view operation, std::string_view body, std::string_view token) {
  httplib::Client client("127.0.0.1", port);
  client.set_read_timeout(std::chrono::seconds(5));
  httplib::Headers headers;
  if (!token.empty()) headers.emplace("Authorization", "Bearer " + std::string(token));
  return FromResult(client.Post("/" + std::string(operation), headers, body.data(), body.size(), "application/json"));
}

HttpAnswer ServerFixture::Get(const std::string& path) const {
  httplib::Client client("127.0.0.1", Port());
  return FromResult(client.Get(path));
}

std::string ServerFixture::Register(const std::string& email, const std::string& password) {
  const HttpAnswer answer =
      Post("InsertMember", DumpJson(Json{{"emailaddress", email}, {"password", password}, {"nickname", "n"}}));
  EXPECT_EQ(answer.status, 200) << answer.Header("X-Error");
  auto parsed = ParseJson(answer.body);
  return parsed ? JsonValue(*parsed, "token", "") : std::string();
}

RawExchange SendRaw(int port, std::string_view bytes, std::chrono::milliseconds wait) {
  RawExchange exchange;
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(socket);
    return exchange;
  }
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;  // the server may close before it has read everything
    sent += static_cast<std::size_t>(n);
  }
  for (;;) {
    pollfd ready{socket, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(wait.count())) <= 0) break;
    char buffer[4096];
    const ssize_t n = recv(socket, buffer, sizeof buffer, 0);
    if (n <= 0) {
      exchange.closedByServer = true;
      break;
    }
    exchange.received.append(buffer, static_cast<std::size_t>(n));
  }
  close(socket);
  return exchange;
}
