#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "support/ServerFixture.h"

namespace {

class ServerBadInput : public OnEveryStore {};
SLOTS_ON_EVERY_STORE(ServerBadInput);

std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// What the store holds of the one member, read back through the protocol.
std::pair<Json, Json> MemberAndGame(const ServerFixture& server, const std::string& token) {
  const HttpAnswer game = server.Post("Game", EmailBody("bad@example.org"), token);
  const HttpAnswer member =
      server.Post("User", R"({"emailaddress":"bad@example.org","password":"correct horse battery"})");
  Json record = *ParseJson(member.body);
  record.erase("token");
  return {record, *ParseJson(game.body)};
}

// Bodies that are no record, or a record the server must not take: a 4xx answer, nothing stored,
// and the server goes on serving.
TEST_P(ServerBadInput, RefusedBodiesChangeNothing) {
  ServerFixture server(GetParam());
  const std::string token = server.Register("bad@example.org");
  const auto before = MemberAndGame(server, token);
  struct Case {
    const char* operation;
    std::string body;
  };
  const Case cases[] = {
      {"UpdateGame", R"({"emailaddress":"bad@example.org","gamelevels":5)"},
      {"UpdateGame", "not json at all"},
      {"UpdateGame", ""},
      {"UpdateGame", R"(["emailaddress","bad@example.org"])"},
      {"UpdateGame", Nested(100000)},
      {"UpdateMember", R"({"emailaddress":"bad@example.org","gamepoint":)" + Nested(100000) + "}"},
      {"UpdateMember", R"({"emailaddress":"bad@example.org","gamepoint":4294967296})"},
      {"UpdateMember", R"({"emailaddress":"bad@example.org","gamepoint":-2147483649})"},
      {"UpdateMember", R"({"emailaddress":"bad@example.org","kavucoin":1e10})"},
      {"UpdateMember", R"({"emailaddress":"bad@example.org","gamepoint":-1})"},
      {"UpdateMember", R"({"emailaddress":"bad@example.org","gamepoint":12.5})"},
      {"UpdateMember", R"({"emailaddress":"bad@example.org","gamepoint":"500"})"},
      {"UpdateMember", R"({"emailaddress":"bad@example.org","nickname":17})"},
      {"UpdateMember", "{\"emailaddress\":\"bad@example.org\",\"nickname\":\"\xff\xfe\"}"},
      {"UpdateMember", "{\"emailaddress\":\"bad@example.org\",\"nickname\":\"\xc3\"}"},
      {"UpdateGame", R"({"emailaddress":"bad@example.org","gamelevels":-3})"},
      {"UpdateGame", R"({"emailaddress":"bad@example.org","gamelevels":99999999999})"},
      {"UpdateGame", R"({"emailaddress":"bad@example.org","gamelevelprogress":100})"},
      {"UpdateGame", R"({"emailaddress":"bad@example.org","gamelevelprogress":-0.5})"},
      {"UpdateGame", R"({"emailaddress":"bad@example.org","gamelevelprogress":1e300})"},
      {"UpdateGame", R"({"gamelevels":5})"},                         // no e-mail address: not the token's record
      {"InsertLobbyinfo", R"({"emailaddress":"bad@example.org"})"},  // no room name
      {"InsertLobbyinfo", R"({"roomname":"r","emailaddress":"bad@example.org","followerid":[1,2]})"},
      {"InsertLobbyinfo", R"({"roomname":"r","emailaddress":"bad@example.org","lobbyno":2147483648})"},
  };
  for (const Case& c : cases) {
    const HttpAnswer answer = server.Post(c.operation, c.body, token);
    EXPECT_GE(answer.status, 400) << c.operation << " " << c.body.substr(0, 80);
    EXPECT_LT(answer.status, 500) << c.operation << " " << c.body.substr(0, 80);
  }
  EXPECT_EQ(MemberAndGame(server, token), before);
  EXPECT_EQ(*ParseJson(server.Post("AllLobbyinfo", "").body), Json::array());
}

// Bodies the server refuses before reading them: too long, chunked (no length to hold it to),
// compressed, or without a length. The connection is closed after the answer, so no left-over
// byte is read as a request.
TEST_P(ServerBadInput, BodiesBeyondTheLimitAreNotRead) {
  ServerFixture server(GetParam());
  const std::string token = server.Register("bad@example.org");
  const auto before = MemberAndGame(server, token);
  const std::string big =
      R"({"emailaddress":"bad@example.org","gamelevels":5,"pad":")" + std::string(1 << 20, 'x') + "\"}";
  const std::string head = "POST /UpdateGame HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " + token + "\r\n";
  const std::string small = R"({"emailaddress":"bad@example.org","gamelevels":5})";
  struct Case {
    std::string request;
    const char* status;
  };
  const Case cases[] = {
      {head + "Content-Length: " + std::to_string(big.size()) + "\r\n\r\n" + big, "413"},
      {head + "Transfer-Encoding: chunked\r\n\r\n10\r\n" + small.substr(0, 16) + "\r\n" +
           "POST /UpdateGame HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}",
       "411"},
      {head + "Content-Length: " + std::to_string(small.size()) + "\r\nContent-Encoding: gzip\r\n\r\n" + small, "415"},
      {head + "\r\n" + small, "411"},
      {head + "Content-Length: 12abc\r\n\r\n" + small, "400"},
  };
  for (const Case& c : cases) {
    const RawExchange exchange = SendRaw(server.Port(), c.request, std::chrono::seconds(5));
    EXPECT_EQ(exchange.received.substr(0, 12), std::string("HTTP/1.1 ") + c.status) << exchange.received;
    EXPECT_TRUE(exchange.closedByServer) << c.status;
    EXPECT_EQ(exchange.received.find("HTTP/1.1", 1), std::string::npos) << "one answer only: " << exchange.received;
    EXPECT_NE(exchange.received.find("\r\nDate: "), std::string::npos);
  }
  // Through the HTTP library too: a 413, or the connection closed while the client still sends.
  const int status = server.Post("UpdateGame", big, token).status;
  EXPECT_TRUE(status == 413 || status == 0) << status;
  EXPECT_EQ(MemberAndGame(server, token), before);
}

// A client that starts a request and never finishes it is cut off after the read time-out,
// and holds no one else up meanwhile.
TEST_P(ServerBadInput, SlowClientsAreCutOffAndOthersServed) {
  ServerFixture server(GetParam());
  const std::string token = server.Register("bad@example.org");
  const auto before = MemberAndGame(server, token);
  const std::string unfinished[] = {
      "POST /UpdateGame HTTP/1.1\r\nHost: x\r\nContent-Le",
      "POST /UpdateGame HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " + token +
          "\r\nContent-Length: 100\r\n\r\n{\"emailaddress\":\"bad@example.org\",\"gamelevels\":9",
  };
  std::vector<std::future<RawExchange>> slow;
  for (const std::string& request : unfinished) {
    slow.push_back(std::async(
        std::launch::async, [&server, request] { return SendRaw(server.Port(), request, std::chrono::seconds(10)); }));
  }
  for (int i = 0; i < 5; ++i) EXPECT_EQ(server.Get("/health").status, 200);
  for (auto& exchange : slow) {
    const RawExchange cut = exchange.get();
    EXPECT_TRUE(cut.closedByServer);
    EXPECT_TRUE(cut.received.empty() || cut.received.starts_with("HTTP/1.1 4")) << cut.received;
  }
  EXPECT_EQ(MemberAndGame(server, token), before);
}

}  // namespace
