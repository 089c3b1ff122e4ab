/*
 * Starts a game server inside the test process and talks to it as a client over loopback, through
 * httplib, TLS or a bare socket. The fixture's constructor fills the server options with test
 * values and callbacks into its own clock and log, so the server's threads and the test share
 * those two members. HTTP requests open a client for the one call and pass its result through
 * FromResult, which gives tests a plain HttpAnswer. The remaining helpers make temporary folders,
 * read files back and write a throwaway certificate for the TLS calls.
 */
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
  // The lookup is case-sensitive, so the name must be spelled as the server sent it; an absent
  // header and an empty one both give an empty string.
  const auto found = headers.find(name);
  return found == headers.end() ? std::string() : found->second;
}

std::filesystem::path MakeTemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "slots-server-XXXXXX").string();
  // mkdtemp replaces the six X's inside the pattern itself, which is why the pattern is returned
  // as the folder's path.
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

ServerFixture::ServerFixture(StoreKind kind, const std::function<void(GameServerOptions&)>& adjust)
    : ServerFixture(TestStore::Create(kind), adjust) {}

ServerFixture::ServerFixture(std::shared_ptr<TestStore> store, const std::function<void(GameServerOptions&)>& adjust)
    : store_(std::move(store)) {
  GameServerOptions options;
  options.database = store_->Location();
  options.service.hashCost = PasswordHashCost::Minimum;
  options.service.hashConcurrency = 2;
  // The server reads time through this callback, so Advance can move it past a window or expiry
  // without sleeping. It captures the fixture, which therefore must outlive the server.
  options.service.now = [this] { return now_.load(); };
  // One sink serves both the service log and the access log; the lock is needed because server
  // threads may append while a test reads.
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
  // Runs after the defaults are set, so a test can override each of them, but before Start takes
  // the options.
  if (adjust) adjust(options);
  auto started = GameServer::Start(std::move(options));
  if (!started) ADD_FAILURE() << started.Error().ToString();
  server_ = std::move(*started);
}

// The server goes before its store.
ServerFixture::~ServerFixture() { server_.reset(); }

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
  // An empty token sends no Authorization header at all, rather than an empty bearer.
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
  // EXPECT rather than ASSERT, because gtest's fatal assertions can't be used in a function that
  // returns a value.
  EXPECT_EQ(answer.status, 200) << answer.Header("X-Error");
  auto parsed = ParseJson(answer.body);
  return parsed ? JsonValue(*parsed, "token", "") : std::string();
}

namespace {

void SendAll(int socket, std::string_view bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise SIGPIPE
    // could end the whole test process. A send may accept only part of the bytes, hence the loop.
    const ssize_t n = send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;  // the server may close before it has read everything
    sent += static_cast<std::size_t>(n);
  }
}

}  // namespace

RawExchange SendRaw(int port, std::string_view bytes, std::chrono::milliseconds wait,
                    const std::function<void()>& between, std::string_view rest) {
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
  SendAll(socket, bytes);
  if (!rest.empty()) {
    if (between) between();
    SendAll(socket, rest);
  }
  for (;;) {
    pollfd ready{socket, POLLIN, 0};
    // The wait starts anew after each chunk: with 300 ms, a server sending something every 200 ms
    // keeps the loop going. A timeout leaves closedByServer false.
    if (poll(&ready, 1, static_cast<int>(wait.count())) <= 0) break;
    char buffer[4096];
    const ssize_t n = recv(socket, buffer, sizeof buffer, 0);
    // Zero is an orderly close and a negative result an error such as a reset; both count as
    // closed by the server.
    if (n <= 0) {
      exchange.closedByServer = true;
      break;
    }
    exchange.received.append(buffer, static_cast<std::size_t>(n));
  }
  close(socket);
  return exchange;
}

HttpAnswer PostOverTls(int port, const std::filesystem::path& trusted, std::string_view operation,
                       std::string_view body) {
  httplib::SSLClient client("127.0.0.1", port);
  client.set_ca_cert_path(trusted.c_str());
  client.enable_server_certificate_verification(true);
  return FromResult(client.Post("/" + std::string(operation), body.data(), body.size(), "application/json"));
}

void WriteSelfSignedCertificate(const std::filesystem::path& certificate, const std::filesystem::path& key) {
  EVP_PKEY* pair = EVP_EC_gen("P-256");
  ASSERT_NE(pair, nullptr);
  X509* cert = X509_new();
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_set_pubkey(cert, pair);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer and subject are the same name, as a self-signed certificate requires.
  X509_set_issuer_name(cert, name);
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
  // The client connects by address, so the alternative name is an IP entry rather than a DNS one.
  X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
  // The certificate stores its own copy of the extension, so this one is freed right after.
  X509_add_ext(cert, names, -1);
  X509_EXTENSION_free(names);
  // The signature covers the fields set above, so signing has to come last.
  X509_sign(cert, pair, EVP_sha256());
  FILE* out = fopen(certificate.c_str(), "w");
  PEM_write_X509(out, cert);
  fclose(out);
  out = fopen(key.c_str(), "w");
  PEM_write_PrivateKey(out, pair, nullptr, nullptr, 0, nullptr, nullptr);
  fclose(out);
  X509_free(cert);
  EVP_PKEY_free(pair);
}
