#include <gtest/gtest.h>

#include <thread>

#include "support/ServerFixture.h"

namespace {

class ServerSecurity : public OnEveryStore {};
SLOTS_ON_EVERY_STORE(ServerSecurity);

constexpr const char* kPassword = "Zq7-unusual-passphrase";

// The password reaches the store only as its hash: not in the database (nor its log), not in
// any answer, not in any log line, and an update does not touch it.
TEST_P(ServerSecurity, ThePasswordIsNeverKeptAnsweredOrLogged) {
  ServerFixture server(GetParam());
  const std::string token = server.Register("pw@example.org", kPassword);
  std::vector<HttpAnswer> answers;
  answers.push_back(server.Post("User", DumpJson(Json{{"emailaddress", "pw@example.org"}, {"password", kPassword}})));
  answers.push_back(
      server.Post("User", DumpJson(Json{{"emailaddress", "pw@example.org"}, {"password", "wrong one!"}})));
  // Malformed JSON holding the password: the parser's message would quote it.
  answers.push_back(server.Post("User", std::string(R"({"emailaddress":"pw@example.org","password":")") + kPassword));
  answers.push_back(server.Post(
      "UpdateMember", DumpJson(Json{{"emailaddress", "pw@example.org"}, {"password", "replaced-password"}}), token));
  answers.push_back(server.Post("Game", EmailBody("pw@example.org"), token));
  for (const HttpAnswer& answer : answers) {
    EXPECT_EQ(answer.body.find(kPassword), std::string::npos) << answer.body;
    EXPECT_EQ(answer.body.find("replaced-password"), std::string::npos) << answer.body;
  }
  EXPECT_EQ(answers[0].status, 200);
  EXPECT_EQ(answers[3].status, 200);

  // The update left the password as it was.
  EXPECT_EQ(server.Post("User", DumpJson(Json{{"emailaddress", "pw@example.org"}, {"password", kPassword}})).status,
            200);
  EXPECT_EQ(
      server.Post("User", DumpJson(Json{{"emailaddress", "pw@example.org"}, {"password", "replaced-password"}})).status,
      401);

  for (const std::string& line : server.LogLines()) {
    EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
    EXPECT_EQ(line.find(token), std::string::npos) << line;
  }
  EXPECT_FALSE(server.LogLines().empty());
  server.Stop();
  const std::string bytes = server.Store().StoredBytes();
  EXPECT_EQ(bytes.find(kPassword), std::string::npos) << "in the store";
  EXPECT_EQ(bytes.find(token), std::string::npos) << "the token itself is not kept, only its hash";
  EXPECT_NE(bytes.find("$argon2id$"), std::string::npos);
}

// An unknown address and a wrong password get the same answer, so the answer tells no one which
// addresses have accounts.
TEST_P(ServerSecurity, UnknownAddressAndWrongPasswordAnswerAlike) {
  ServerFixture server(GetParam());
  server.Register("known@example.org", kPassword);
  const HttpAnswer wrong = server.Post("User", R"({"emailaddress":"known@example.org","password":"not it at all"})");
  const HttpAnswer unknown = server.Post("User", R"({"emailaddress":"nobody@example.org","password":"not it at all"})");
  EXPECT_EQ(wrong.status, 401);
  EXPECT_EQ(unknown.status, wrong.status);
  EXPECT_EQ(unknown.body, wrong.body);
  EXPECT_TRUE(wrong.body.empty()) << "the game takes an empty answer for a failed sign-in";
  EXPECT_EQ(unknown.Header("X-Error"), wrong.Header("X-Error"));
}

// Failed sign-ins are limited per account and per address; a blocked one answers 429 with the
// seconds to wait, even with the right password, until its window is over.
TEST_P(ServerSecurity, FailedSignInsAreRateLimited) {
  ServerFixture server(GetParam(), [](GameServerOptions& options) {
    options.service.failuresPerAccount = 3;
    options.service.failuresPerAddress = 5;
    options.service.failureWindowSeconds = 60;
  });
  server.Register("limited@example.org", kPassword);
  const std::string right = DumpJson(Json{{"emailaddress", "limited@example.org"}, {"password", kPassword}});
  const std::string wrong = R"({"emailaddress":"limited@example.org","password":"guess guess"})";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(server.Post("User", wrong).status, 401);
  HttpAnswer blocked = server.Post("User", right);
  EXPECT_EQ(blocked.status, 429);
  EXPECT_EQ(blocked.Header("Retry-After"), "60");
  server.Advance(45);
  blocked = server.Post("User", right);
  EXPECT_EQ(blocked.status, 429);
  EXPECT_EQ(blocked.Header("Retry-After"), "15");
  server.Advance(15);
  EXPECT_EQ(server.Post("User", right).status, 200);

  // Guesses spread over many accounts from one address meet the address's limit.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(server
                  .Post("User", DumpJson(Json{{"emailaddress", "x" + std::to_string(i) + "@example.org"},
                                              {"password", "guess guess"}}))
                  .status,
              401);
  }
  EXPECT_EQ(server.Post("User", right).status, 429);
}

// Every operation that reads or changes an account wants the session of that account.
TEST_P(ServerSecurity, AccountOperationsWantTheAccountsOwnSession) {
  ServerFixture server(GetParam(), [](GameServerOptions& options) { options.service.sessionSeconds = 3600; });
  const std::string owner = server.Register("owner@example.org");
  const std::string other = server.Register("other@example.org");
  server.Advance(1800);
  const std::string fresh = JsonValue(
      *ParseJson(
          server.Post("User", R"({"emailaddress":"owner@example.org","password":"correct horse battery"})").body),
      "token", "");
  server.Advance(1800);  // the registration's sessions have now lived their hour; `fresh` has not

  const std::string room = R"({"roomname":"r","emailaddress":"owner@example.org","lobbyno":1})";
  const std::pair<const char*, std::string> operations[] = {
      {"UpdateMember", R"({"emailaddress":"owner@example.org","gamepoint":999999})"},
      {"DeleteMember", EmailBody("owner@example.org")},
      {"Game", EmailBody("owner@example.org")},
      {"InsertGame", EmailBody("owner@example.org")},
      {"UpdateGame", R"({"emailaddress":"owner@example.org","gamelevels":99})"},
      {"InsertLobbyinfo", room},
      {"DeleteLobbyinfo", room},
  };
  struct Case {
    const char* what;
    std::string token;
    int status;
  };
  const Case cases[] = {
      {"no token", "", 401},
      {"not a token", "abc", 401},
      {"a made-up token", std::string(64, 'a'), 401},
      {"an expired token", owner, 401},
      {"another account's token", other, 401},  // also expired by now
  };
  for (const auto& [operation, body] : operations) {
    for (const Case& c : cases) {
      const HttpAnswer answer = server.Post(operation, body, c.token);
      EXPECT_EQ(answer.status, c.status) << operation << " with " << c.what;
      EXPECT_TRUE(answer.body.empty()) << operation << " with " << c.what;
    }
  }
  const std::string otherFresh = JsonValue(
      *ParseJson(
          server.Post("User", R"({"emailaddress":"other@example.org","password":"correct horse battery"})").body),
      "token", "");
  for (const auto& [operation, body] : operations) {
    EXPECT_EQ(server.Post(operation, body, otherFresh).status, 403) << operation << " with a live token of another";
  }

  // Nothing of the above changed the owner's records; the owner's live session still works.
  const HttpAnswer game = server.Post("Game", EmailBody("owner@example.org"), fresh);
  ASSERT_EQ(game.status, 200);
  EXPECT_EQ(JsonValue((*ParseJson(game.body))[0], "gamelevels", -1), 0);
  EXPECT_EQ(*ParseJson(server.Post("AllLobbyinfo", "").body), Json::array());

  // Deleting the member ends its sessions.
  ASSERT_EQ(server.Post("DeleteMember", EmailBody("owner@example.org"), fresh).status, 200);
  EXPECT_EQ(server.Post("Game", EmailBody("owner@example.org"), fresh).status, 401);
}

// Text that looks like SQL is stored and answered as the text it is, in every text field.
TEST_P(ServerSecurity, InjectionAttemptsAreStoredAsText) {
  ServerFixture server(GetParam());
  const std::string attack = "x'); DROP TABLE members; --\" OR 1=1 --";
  const std::string email = "o'hara\"--@example.org";
  PlayerRegisterInfo profile;
  profile.emailaddress = email;
  profile.password = attack;
  for (std::string* field :
       {&profile.firstname, &profile.lastname, &profile.nickname, &profile.googleid, &profile.facebookid,
        &profile.country, &profile.phonenumber, &profile.homeaddress, &profile.recommender}) {
    *field = attack;
  }
  const HttpAnswer registered = server.Post("InsertMember", DumpJson(Json(profile)));
  ASSERT_EQ(registered.status, 200) << registered.Header("X-Error");
  const std::string token = JsonValue(*ParseJson(registered.body), "token", "");
  const HttpAnswer room = server.Post(
      "InsertLobbyinfo",
      DumpJson(Json{{"roomname", attack}, {"emailaddress", email}, {"followerid", Json::array({attack})}}), token);
  ASSERT_EQ(room.status, 200);
  server.Register("bystander@example.org");

  const HttpAnswer signedIn = server.Post("User", DumpJson(Json{{"emailaddress", email}, {"password", attack}}));
  ASSERT_EQ(signedIn.status, 200);
  PlayerRegisterInfo expected = profile;
  expected.password.clear();
  Json answered = *ParseJson(signedIn.body);
  answered.erase("token");
  EXPECT_EQ(JsonValue(answered, "credited", std::int64_t{-1}), 0);
  answered.erase("credited");
  EXPECT_EQ(answered, Json(expected));
  const Json rooms = *ParseJson(server.Post("Lobbyinfo", EmailBody(email)).body);
  ASSERT_EQ(rooms.size(), 1u);
  EXPECT_EQ(JsonValue(rooms[0], "roomname", ""), attack);
  EXPECT_EQ(JsonAs<std::vector<std::string>>(rooms[0]["followerid"], {}), std::vector<std::string>{attack});
  EXPECT_EQ(
      server.Post("User", R"({"emailaddress":"bystander@example.org","password":"correct horse battery"})").status,
      200);
}

// Many sign-ins at once wait for their turn at the hash rather than failing.
TEST_P(ServerSecurity, ConcurrentSignInsAllSucceed) {
  ServerFixture server(GetParam());
  server.Register("busy@example.org", kPassword);
  const std::string right = DumpJson(Json{{"emailaddress", "busy@example.org"}, {"password", kPassword}});
  std::vector<int> statuses(8, 0);
  std::vector<std::thread> clients;
  for (std::size_t i = 0; i < statuses.size(); ++i) {
    clients.emplace_back([&, i] { statuses[i] = server.Post("User", right).status; });
  }
  for (auto& client : clients) client.join();
  for (const int status : statuses) EXPECT_EQ(status, 200);
}

}  // namespace
