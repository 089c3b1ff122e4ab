#include <gtest/gtest.h>

#include <thread>

#include "support/ServerFixture.h"

namespace {

class ServerOperations : public OnEveryStore {};
SLOTS_ON_EVERY_STORE(ServerOperations);

Json Parsed(const HttpAnswer& answer) {
  auto parsed = ParseJson(answer.body);
  EXPECT_TRUE(parsed.Ok()) << answer.body;
  return parsed ? *parsed : Json();
}

// Every operation of the protocol, in the order a member's life takes them, with the shapes the
// game reads: records as objects, game records and rooms inside arrays.
TEST_P(ServerOperations, RoundTripOfEveryOperation) {
  ServerFixture server(GetParam());
  PlayerRegisterInfo profile;
  profile.emailaddress = "Ann@Example.org";
  profile.password = "a long enough secret";
  profile.nickname = "ann";
  profile.gamepoint = 1500;
  profile.animaltype = 3;
  const HttpAnswer registered = server.Post("InsertMember", DumpJson(Json(profile)));
  ASSERT_EQ(registered.status, 200) << registered.Header("X-Error");
  const Json member = Parsed(registered);
  EXPECT_EQ(JsonValue(member, "emailaddress", ""), "ann@example.org");
  EXPECT_EQ(JsonValue(member, "password", "?"), "");
  EXPECT_EQ(JsonValue(member, "gamepoint", 0), 1500);
  EXPECT_EQ(JsonValue(member, "token", "").size(), 64u);

  const HttpAnswer signedIn =
      server.Post("User", R"({"emailaddress":"ann@example.org","password":"a long enough secret"})");
  ASSERT_EQ(signedIn.status, 200);
  const Json session = Parsed(signedIn);
  const std::string token = JsonValue(session, "token", "");
  EXPECT_EQ(JsonValue(session, "nickname", ""), "ann");
  EXPECT_EQ(JsonValue(session, "animaltype", 0), 3);
  EXPECT_EQ(JsonValue(session, "password", "?"), "");
  EXPECT_EQ(session.size(), 20u) << "the 18 keys of the record, the credited total and the token";
  EXPECT_EQ(JsonValue(session, "credited", std::int64_t{-1}), 0);

  // Registration made the game record; InsertGame answers it again instead of a second one.
  const Json game = Parsed(server.Post("Game", EmailBody("ann@example.org"), token));
  ASSERT_TRUE(game.is_array() && game.size() == 1) << game;
  EXPECT_EQ(JsonValue(game[0], "emailaddress", ""), "ann@example.org");
  EXPECT_FALSE(JsonValue(game[0], "regdate", "").empty());
  const Json inserted = Parsed(server.Post("InsertGame", EmailBody("ann@example.org"), token));
  EXPECT_EQ(inserted, game);

  GameInfo progress = *ParseJsonRecord<GameInfo>(DumpJson(game[0]));
  progress.gamelevels = 7;
  progress.gamelevelprogress = 42.5f;
  progress.rankings = 3;
  progress.seq = 999;  // the server's numbers are not the client's to change
  const HttpAnswer updated = server.Post("UpdateGame", DumpJson(Json(progress)), token);
  ASSERT_EQ(updated.status, 200) << updated.Header("X-Error");
  const Json stored = Parsed(server.Post("Game", EmailBody("ann@example.org"), token));
  EXPECT_EQ(JsonValue(stored[0], "gamelevels", 0), 7);
  EXPECT_EQ(JsonValue(stored[0], "gamelevelprogress", 0.0f), 42.5f);
  EXPECT_EQ(JsonValue(stored[0], "seq", 0), JsonValue(game[0], "seq", 0));

  profile.gamepoint = 900;
  profile.vip = 1000;
  profile.emailaddress = "ann@example.org";
  ASSERT_EQ(server.Post("UpdateMember", DumpJson(Json(profile)), token).status, 200);
  const Json again =
      Parsed(server.Post("User", R"({"emailaddress":"ann@example.org","password":"a long enough secret"})"));
  EXPECT_EQ(JsonValue(again, "gamepoint", 0), 900);
  EXPECT_EQ(JsonValue(again, "vip", 0), 1000);

  const Json none = Parsed(server.Post("AllLobbyinfo", ""));
  EXPECT_EQ(none, Json::array());
  const HttpAnswer room1 =
      server.Post("InsertLobbyinfo", R"({"roomname":"아싸 가자!!","emailaddress":"ann@example.org"})", token);
  ASSERT_EQ(room1.status, 200) << room1.Header("X-Error");
  const Json first = Parsed(room1);
  const Json second = Parsed(server.Post(
      "InsertLobbyinfo", R"({"roomname":"two","emailaddress":"ann@example.org","followerid":["b","c"]})", token));
  const Json rooms = Parsed(server.Post("AllLobbyinfo", ""));
  ASSERT_EQ(rooms.size(), 2u);
  EXPECT_EQ(rooms[0], first[0]);
  EXPECT_EQ(rooms[1], second[0]);
  EXPECT_EQ(JsonValue(rooms[0], "roomname", ""), "아싸 가자!!");
  EXPECT_EQ(JsonAs<std::vector<std::string>>(rooms[1]["followerid"], {}), (std::vector<std::string>{"b", "c"}));
  const int number = JsonValue(first[0], "lobbyno", 0);
  EXPECT_EQ(Parsed(server.Post("Lobbyinfo", DumpJson(Json{{"lobbyno", number}}))), Json::array({first[0]}));
  EXPECT_EQ(Parsed(server.Post("Lobbyinfo", EmailBody("ann@example.org"))).size(), 2u);
  ASSERT_EQ(
      server.Post("DeleteLobbyinfo", DumpJson(Json{{"lobbyno", number}, {"emailaddress", "ann@example.org"}}), token)
          .status,
      200);
  EXPECT_EQ(Parsed(server.Post("AllLobbyinfo", "")), Json::array({second[0]}));

  ASSERT_EQ(server.Post("DeleteMember", EmailBody("ann@example.org"), token).status, 200);
  EXPECT_EQ(server.Post("User", R"({"emailaddress":"ann@example.org","password":"a long enough secret"})").status, 401);
  EXPECT_EQ(Parsed(server.Post("AllLobbyinfo", "")), Json::array()) << "the member's rooms go with it";
}

// Every answer states the server's clock, refusals and unknown paths included.
TEST_P(ServerOperations, EveryAnswerCarriesTheDate) {
  ServerFixture server(GetParam());
  const HttpAnswer answers[] = {
      server.Get("/health"),
      server.Post("AllLobbyinfo", ""),
      server.Post("Game", EmailBody("x@y.z")),
      server.Post("NoSuchOperation", "{}"),
      server.Get("/User"),
  };
  for (const HttpAnswer& answer : answers) {
    EXPECT_NE(answer.status, 0);
    // The fixture's clock stands at 1'700'000'000 s: 14 Nov 2023 22:13:20 UTC.
    EXPECT_EQ(answer.Header("Date"), "Tue, 14 Nov 2023 22:13:20 GMT") << answer.status;
  }
  EXPECT_EQ(answers[0].status, 200);
  EXPECT_EQ(answers[0].body, "ok\n");
}

TEST_P(ServerOperations, RegistrationRefusals) {
  ServerFixture server(GetParam());
  server.Register("taken@example.org");
  struct Case {
    const char* body;
    int status;
  };
  const Case cases[] = {
      {R"({"emailaddress":"taken@example.org","password":"long enough pw"})", 409},
      {R"({"emailaddress":"TAKEN@example.org","password":"long enough pw"})", 409},
      {R"({"emailaddress":"new@example.org","password":"short"})", 400},
      {R"({"emailaddress":"new@example.org"})", 400},
      {R"({"password":"long enough pw"})", 400},
      {R"({"emailaddress":"no-at-sign","password":"long enough pw"})", 400},
      {R"({"emailaddress":"new@example.org","password":"long enough pw","gamepoint":-5})", 400},
  };
  for (const Case& c : cases) {
    const HttpAnswer answer = server.Post("InsertMember", c.body);
    EXPECT_EQ(answer.status, c.status) << c.body;
    EXPECT_TRUE(answer.body.empty()) << c.body;
  }
  EXPECT_EQ(server.Post("User", R"({"emailaddress":"new@example.org","password":"long enough pw"})").status, 401);
}

// The server holds on to every record over a restart, and opening the store again is no migration.
TEST_P(ServerOperations, RecordsOutliveARestart) {
  const std::shared_ptr<TestStore> store = NewStore();
  std::string token;
  {
    ServerFixture server(store);
    token = server.Register("kept@example.org");
    ASSERT_EQ(server.Post("UpdateGame", R"({"emailaddress":"kept@example.org","gamelevels":12})", token).status, 200);
  }
  ServerFixture server(store);
  const HttpAnswer game = server.Post("Game", EmailBody("kept@example.org"), token);
  ASSERT_EQ(game.status, 200) << "sessions are stored too";
  EXPECT_EQ(JsonValue((*ParseJson(game.body))[0], "gamelevels", 0), 12);
}

// Stopping lets a request in flight finish: its body, sent after the stop began, is still read,
// stored and answered; then the port takes no more connections.
TEST_P(ServerOperations, StopFinishesTheRequestsInFlight) {
  ServerFixture server(GetParam());
  const std::string token = server.Register("late@example.org");
  const std::string body = R"({"emailaddress":"late@example.org","gamelevels":31})";
  const std::string head = "POST /UpdateGame HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " + token +
                           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n";
  std::thread stopper;
  const RawExchange exchange = SendRaw(
      server.Port(), head + body.substr(0, 10), std::chrono::seconds(5),
      [&] {
        // Ordering only: the server has the head before the stop begins, and the stop has
        // begun before the rest of the body goes out.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        stopper = std::thread([&] { server.Stop(); });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      },
      body.substr(10));
  stopper.join();
  EXPECT_TRUE(exchange.received.starts_with("HTTP/1.1 200")) << exchange.received;
  EXPECT_NE(exchange.received.find("\"gamelevels\":31"), std::string::npos) << exchange.received;
  EXPECT_EQ(server.Get("/health").status, 0);
}

// With a certificate and key the server speaks HTTPS only, and a client that trusts the
// certificate talks to it as over plain HTTP.
TEST_P(ServerOperations, ServesHttpsWithItsCertificate) {
  const std::filesystem::path folder = MakeTemporaryFolder();
  WriteSelfSignedCertificate(folder / "cert.pem", folder / "key.pem");
  ServerFixture server(GetParam(), [&](GameServerOptions& options) {
    options.http.certFile = (folder / "cert.pem").string();
    options.http.keyFile = (folder / "key.pem").string();
  });
  const HttpAnswer rooms = PostOverTls(server.Port(), folder / "cert.pem", "AllLobbyinfo", "");
  EXPECT_EQ(rooms.status, 200);
  EXPECT_EQ(rooms.body, "[]");
  EXPECT_FALSE(rooms.Header("Date").empty());
  EXPECT_EQ(server.Post("AllLobbyinfo", "").status, 0) << "no plain HTTP on the TLS port";

  GameServerOptions missing;
  missing.database = server.Store().Location();
  missing.http.certFile = (folder / "no-such.pem").string();
  missing.http.keyFile = (folder / "key.pem").string();
  EXPECT_FALSE(GameServer::Start(std::move(missing)).Ok());
  std::filesystem::remove_all(folder);
}

}  // namespace
