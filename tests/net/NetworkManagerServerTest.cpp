// The server client against the real slots-server on loopback: every operation's round trip,
// the registration's order, the answers that are no record, and the wallet's synchronisation
// through a burst and through the server going away and coming back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/NetworkManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/fs/ScratchDir.h"
#include "platform/log/Debug.h"
#include "platform/settings/Settings.h"
#include "support/LoopbackPeer.h"
#include "support/ServerProcess.h"

using test_support::RunFramesUntil;
using test_support::ServerProcess;
using Op = ENetworkFunctionType;

namespace {

constexpr const char* kServerTestPassword = "correct horse battery";

PlayerRegisterInfo Member(const std::string& email, int coins = 0) {
  PlayerRegisterInfo member;
  member.emailaddress = email;
  member.password = kServerTestPassword;
  member.nickname = "Ann";
  member.gamepoint = coins;
  return member;
}

GameInfo Progress(const std::string& email, int level) {
  GameInfo game;
  game.emailaddress = email;
  game.gamelevels = level;
  game.gamelevelprogress = static_cast<float>(level % 100);
  return game;
}

std::string Written(const auto& record) { return DumpJson(Json(record)); }

// What the server holds for a member, read past the client with the HTTP library: the member
// record of a fresh sign-in and the game record it leads to.
struct Stored {
  int status = 0;
  PlayerRegisterInfo member;
  GameInfo game;
};

Stored ReadStored(int port, const std::string& email) {
  httplib::Client client("127.0.0.1", port);
  Stored stored;
  const std::string credentials = Written(Json{{"emailaddress", email}, {"password", kServerTestPassword}});
  const auto signedIn = client.Post("/User", credentials, "application/json");
  if (!signedIn) return stored;
  stored.status = signedIn->status;
  if (signedIn->status != 200) return stored;
  const Json answer = ParseJson(signedIn->body).ValueOr(Json::object());
  stored.member = answer.get<PlayerRegisterInfo>();
  const httplib::Headers bearer = {{"Authorization", "Bearer " + JsonValue(answer, "token", "")}};
  const auto game = client.Post("/Game", bearer, Written(Json{{"emailaddress", email}}), "application/json");
  if (game && game->status == 200) {
    const Json list = ParseJson(game->body).ValueOr(Json::array());
    if (list.is_array() && !list.empty()) stored.game = list[0].get<GameInfo>();
  }
  return stored;
}

// A network manager on the manual clock pointed at a real server, what its events handed on (in
// order) and every log line.
struct NetworkManagerServerTest : ::testing::Test {
  ScratchDir folder;
  std::unique_ptr<ServerProcess> server;
  Engine engine;
  NetworkManager* network = nullptr;
  int logCallback = 0;
  std::vector<std::string> log;
  std::vector<std::string> events;  // "member", "game InsertGame", ... in the order raised
  std::vector<PlayerRegisterInfo> playerInfos;
  std::vector<std::pair<Op, GameInfo>> gameInfos;
  std::optional<std::vector<LobbyInfo>> lobbyInfos;
  int refused = 0;

  void SetUp() override {
    server = std::make_unique<ServerProcess>(Database());
    logCallback = Debug::AddLogCallback(
        [this](const std::string& message, const std::string& /*stack*/, LogType /*type*/) { log.push_back(message); });
    Settings::SetString(NetworkManager::kUrlKey, server->BaseUrl());
    CreateNetworkManager();
  }
  void TearDown() override {
    Debug::RemoveLogCallback(logCallback);
    Settings::DeleteAll();
  }

  std::filesystem::path Database() const { return folder / "server.db"; }

  void CreateNetworkManager() {
    network = &GameObject::Create("NetworkManager").AddComponent<NetworkManager>();
    network->onPlayerInfo.Add([this](const PlayerRegisterInfo& info) {
      playerInfos.push_back(info);
      events.emplace_back("member");
    });
    network->onGameInfo.Add([this](Op function, const GameInfo& info) {
      gameInfos.emplace_back(function, info);
      events.push_back("game " + std::string(NetworkFunctionName(function)));
    });
    network->onLobbyInfos.Add([this](const std::vector<LobbyInfo>& rooms) { lobbyInfos = rooms; });
    network->onSignInRefused.Add([this] {
      ++refused;
      events.emplace_back("refused");
    });
    network->onMemberInserted.Add([this] { events.emplace_back("inserted"); });
    engine.Frame();
  }

  // Runs until every routine of the manager and every request has ended.
  void Settle() {
    ASSERT_TRUE(RunFramesUntil(
        engine, [&] { return engine.web().activeCount() == 0 && engine.routines().runningCount() == 0; }));
    engine.RunFrames(2);
  }
  void Run(Routine routine) {
    network->StartRoutine(std::move(routine));
    Settle();
  }

  // Registration as the sign-in screen makes it: InsertMember and InsertGame started at once.
  void Register(const std::string& email, int coins = 0) {
    network->StartRoutine(network->InsertMember(NetworkManager::Url(Op::InsertMember), Written(Member(email, coins))));
    network->StartRoutine(network->InsertGame(NetworkManager::Url(Op::InsertGame), Written(Progress(email, 0))));
    Settle();
  }
  void SignIn(const std::string& email) {
    PlayerRegisterInfo credentials;
    credentials.emailaddress = email;
    credentials.password = kServerTestPassword;
    Run(network->User(NetworkManager::Url(Op::User), Written(credentials)));
  }

  void ExpectNoSecretInTheLog() const {
    for (const std::string& line : log) {
      EXPECT_EQ(line.find(kServerTestPassword), std::string::npos) << line;
      EXPECT_EQ(line.find("\"token\""), std::string::npos) << line;
    }
  }
};

}  // namespace

// Every operation the server serves, through the client and back: registration keeps the
// session, updates are stored, the sign-in continues to the game record (its brackets taken out,
// those inside a text too), rooms are listed in order, and a deleted member no longer signs in.
TEST_F(NetworkManagerServerTest, EveryOperationRoundTripsThroughTheServer) {
  const std::string email = "[vip]ann@example.org";  // brackets inside a text of the game record
  Register(email, 250);
  ASSERT_TRUE(network->hasSession());

  PlayerRegisterInfo renamed = Member(email, 480);
  renamed.nickname = "Annie";
  Run(network->UpdateMember(NetworkManager::Url(Op::UpdateMember), Written(renamed)));
  Run(network->UpdateGame(NetworkManager::Url(Op::UpdateGame), Written(Progress(email, 7))));
  gameInfos.clear();
  SignIn(email);
  ASSERT_EQ(playerInfos.size(), 1u);
  EXPECT_EQ(playerInfos[0].emailaddress, email);
  EXPECT_EQ(playerInfos[0].nickname, "Annie");
  EXPECT_EQ(playerInfos[0].gamepoint, 480);
  EXPECT_EQ(playerInfos[0].password, "") << "the server never answers a password";
  ASSERT_EQ(gameInfos.size(), 1u);
  EXPECT_EQ(gameInfos[0].first, Op::Game);
  EXPECT_EQ(gameInfos[0].second.emailaddress, "vipann@example.org");
  EXPECT_EQ(gameInfos[0].second.gamelevels, 7);
  EXPECT_GT(gameInfos[0].second.seq, 0);
  EXPECT_TRUE(gameInfos[0].second.regdate.starts_with("20")) << gameInfos[0].second.regdate;

  Run(network->AllLobbyinfo(NetworkManager::Url(Op::AllLobbyinfo)));
  ASSERT_TRUE(lobbyInfos);
  EXPECT_TRUE(lobbyInfos->empty()) << "an answer of [] is no room";
  for (const char* name : {"First room", "아싸 가자!!"}) {
    LobbyInfo room;
    room.roomname = name;
    room.emailaddress = email;
    Run(network->InsertLobbyinfo(NetworkManager::Url(Op::InsertLobbyinfo), Written(room)));
  }
  Run(network->AllLobbyinfo(NetworkManager::Url(Op::AllLobbyinfo)));
  ASSERT_EQ(lobbyInfos->size(), 2u);
  EXPECT_EQ((*lobbyInfos)[0].roomname, "First room");
  EXPECT_EQ((*lobbyInfos)[1].roomname, "아싸 가자!!");
  EXPECT_EQ((*lobbyInfos)[1].emailaddress, email);

  LobbyInfo query;
  query.emailaddress = email;
  log.clear();
  Run(network->Lobbyinfo(NetworkManager::Url(Op::Lobbyinfo), Written(query)));
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
    return line.starts_with("[{") && line.find("First room") != std::string::npos;
  })) << "the room query's answer is logged";
  LobbyInfo first;
  first.emailaddress = email;
  first.lobbyno = (*lobbyInfos)[0].lobbyno;
  Run(network->DeleteLobbyinfo(NetworkManager::Url(Op::DeleteLobbyinfo), Written(first)));
  Run(network->AllLobbyinfo(NetworkManager::Url(Op::AllLobbyinfo)));
  ASSERT_EQ(lobbyInfos->size(), 1u);
  EXPECT_EQ((*lobbyInfos)[0].roomname, "아싸 가자!!");

  PlayerRegisterInfo leaving;
  leaving.emailaddress = email;
  Run(network->DeleteMember(NetworkManager::Url(Op::DeleteMember), Written(leaving)));
  EXPECT_EQ(ReadStored(server->Port(), email).status, 401);
  ExpectNoSecretInTheLog();
}

// The sign-in screen starts InsertMember and InsertGame together; the game record is asked for
// only with the token of the registration's answer, or not at all when it was refused.
TEST_F(NetworkManagerServerTest, RegistrationSendsTheGameRecordOnlyAfterTheMemberIsIn) {
  struct Case {
    const char* name;
    std::string email;
    bool gameFirst;  // InsertGame made and started before InsertMember starts
    std::vector<std::string> events;
  };
  const std::vector<Case> cases = {
      {"a new member", "new@example.org", false, {"inserted", "game InsertGame"}},
      {"InsertGame started first", "first@example.org", true, {"inserted", "game InsertGame"}},
      {"a taken address", "new@example.org", false, {}},
      {"no valid address", "nobody", false, {}},
  };
  for (const Case& c : cases) {
    events.clear();
    gameInfos.clear();
    log.clear();
    Routine member = network->InsertMember(NetworkManager::Url(Op::InsertMember), Written(Member(c.email)));
    Routine game = network->InsertGame(NetworkManager::Url(Op::InsertGame), Written(Progress(c.email, 0)));
    if (c.gameFirst) network->StartRoutine(std::move(game));
    network->StartRoutine(std::move(member));
    if (!c.gameFirst) network->StartRoutine(std::move(game));
    Settle();
    EXPECT_EQ(events, c.events) << c.name;
    if (!c.events.empty()) {
      ASSERT_EQ(gameInfos.size(), 1u) << c.name;
      EXPECT_EQ(gameInfos[0].second.emailaddress, c.email) << c.name;
      EXPECT_GT(gameInfos[0].second.seq, 0) << c.name;
      continue;
    }
    const bool dropped = std::any_of(log.begin(), log.end(), [&](const std::string& line) {
      return line.find("InsertGame of " + c.email + " is dropped") != std::string::npos;
    });
    EXPECT_TRUE(dropped) << c.name << ": the held game record request is dropped with a log line";
    EXPECT_FALSE(
        std::any_of(log.begin(), log.end(),
                    [](const std::string& line) { return line.find("/InsertGame answered") != std::string::npos; }))
        << c.name << ": nothing was sent for it";
  }
  ExpectNoSecretInTheLog();
}

// A sign-in the server refuses (its answer has an empty body) shows the popup and hands on no
// record; the continuation to the game record does not start.
TEST_F(NetworkManagerServerTest, ARefusedSignInChangesNoRecord) {
  Register("ann@example.org");
  playerInfos.clear();
  gameInfos.clear();
  events.clear();
  for (const auto& [email, password] :
       std::vector<std::pair<std::string, std::string>>{{"ann@example.org", "not the password"},
                                                        {"nobody@example.org", kServerTestPassword},
                                                        {"ann@example.org", ""}}) {
    PlayerRegisterInfo credentials;
    credentials.emailaddress = email;
    credentials.password = password;
    Run(network->User(NetworkManager::Url(Op::User), Written(credentials)));
  }
  EXPECT_EQ(events, (std::vector<std::string>{"refused", "refused", "refused"}));
  EXPECT_TRUE(playerInfos.empty());
  EXPECT_TRUE(gameInfos.empty());
}

// 200 wallet changes in a burst: the server ends with the final state, member and game record.
TEST_F(NetworkManagerServerTest, ABurstOfWalletChangesLeavesTheFinalStateStored) {
  const std::string email = "burst@example.org";
  Register(email);
  for (int i = 1; i <= 200; ++i) network->UpdateUserInfo(Member(email, 1000 + i), Progress(email, i));
  ASSERT_TRUE(RunFramesUntil(engine, [&] { return !network->hasUnsentUpdate(); }));
  const Stored stored = ReadStored(server->Port(), email);
  ASSERT_EQ(stored.status, 200);
  EXPECT_EQ(stored.member.gamepoint, 1200);
  EXPECT_EQ(stored.game.gamelevels, 200);
  EXPECT_FLOAT_EQ(stored.game.gamelevelprogress, 0.0f);  // 200 % 100
  EXPECT_FALSE(Settings::HasKey(NetworkManager::kUnsentUpdateKey));
  ExpectNoSecretInTheLog();
}

// The server goes away while the wallet changes and comes back on the same port and file: the
// newest state waits, is tried again, and is what the server finally stores.
TEST_F(NetworkManagerServerTest, TheFinalStateArrivesAfterTheServerComesBack) {
  const std::string email = "away@example.org";
  Register(email);
  const int port = server->Port();
  server.reset();  // killed: no answer, connections refused

  for (int i = 1; i <= 3; ++i) network->UpdateUserInfo(Member(email, 10 * i), Progress(email, i));
  engine.Step(5.0);  // several failed tries
  ASSERT_TRUE(network->hasUnsentUpdate());
  network->UpdateUserInfo(Member(email, 40), Progress(email, 4));

  server = std::make_unique<ServerProcess>(Database(), port);
  ASSERT_EQ(server->Port(), port);
  ASSERT_TRUE(RunFramesUntil(engine, [&] { return !network->hasUnsentUpdate(); }));
  const Stored stored = ReadStored(port, email);
  ASSERT_EQ(stored.status, 200);
  EXPECT_EQ(stored.member.gamepoint, 40);
  EXPECT_EQ(stored.game.gamelevels, 4);
  ExpectNoSecretInTheLog();
}

// A state that never reached the server before the game ended is newer than what the next
// sign-in answers: the client keeps it (the wallet is not rolled back) and sends it.
TEST_F(NetworkManagerServerTest, ASignInAnswerNeverRollsAnUnsentStateBack) {
  const std::string email = "later@example.org";
  Register(email, 100);
  DestroyImmediate(network->gameObject());
  CreateNetworkManager();  // a new start: no session
  network->UpdateUserInfo(Member(email, 900), Progress(email, 12));
  DestroyImmediate(network->gameObject());
  CreateNetworkManager();  // and the next one, which finds the update unsent
  ASSERT_TRUE(network->hasUnsentUpdate());

  playerInfos.clear();
  gameInfos.clear();
  SignIn(email);
  ASSERT_TRUE(RunFramesUntil(engine, [&] { return !network->hasUnsentUpdate(); }));
  ASSERT_EQ(playerInfos.size(), 1u);
  EXPECT_EQ(playerInfos[0].gamepoint, 900) << "the server's older 100 would roll the wallet back";
  ASSERT_EQ(gameInfos.size(), 1u);
  EXPECT_EQ(gameInfos[0].second.gamelevels, 12);
  EXPECT_GT(gameInfos[0].second.seq, 0) << "the record's own fields stay the server's";
  const Stored stored = ReadStored(server->Port(), email);
  EXPECT_EQ(stored.member.gamepoint, 900);
  EXPECT_EQ(stored.game.gamelevels, 12);
}

namespace {

// A purchase credited from another device of the member, past the client.
int CreditElsewhere(int port, const std::string& email, const std::string& purchase, int coins) {
  httplib::Client client("127.0.0.1", port);
  const auto signedIn = client.Post("/User", Written(Json{{"emailaddress", email}, {"password", kServerTestPassword}}),
                                    "application/json");
  if (!signedIn || signedIn->status != 200) return 0;
  const std::string token = JsonValue(ParseJson(signedIn->body).ValueOr(Json::object()), "token", "");
  const httplib::Headers bearer = {{"Authorization", "Bearer " + token}};
  const auto credited = client.Post(
      "/Receipt", bearer,
      Written(Json{{"emailaddress", email}, {"purchaseid", purchase}, {"productid", "p"}, {"coins", coins}}),
      "application/json");
  return credited ? credited->status : 0;
}

}  // namespace

// A receipt sent while the server is away is tried again until it is answered; its coins reach
// the client once, and sending it again (its answer lost, the game started anew) adds nothing.
TEST_F(NetworkManagerServerTest, AReceiptIsCreditedOnceHoweverOftenItIsSent) {
  const std::string email = "buyer@example.org";
  Register(email, 100);
  SignIn(email);
  ASSERT_EQ(network->credited(), std::optional<std::int64_t>(0));
  std::vector<int> credits;
  network->onCoinsCredited.Add([&credits](int coins) { credits.push_back(coins); });
  std::vector<NetworkManager::ReceiptOutcome> outcomes;
  const auto answered = [&outcomes](NetworkManager::ReceiptOutcome outcome, const PurchaseReceiptAnswer& /*answer*/) {
    outcomes.push_back(outcome);
  };
  const int port = server->Port();
  server.reset();
  network->SendReceipt(PurchaseReceipt{"", "store-7", "coins_bag", 5000}, answered);
  engine.Step(4.0);  // several failed tries
  EXPECT_TRUE(outcomes.empty());
  server = std::make_unique<ServerProcess>(Database(), port);
  ASSERT_TRUE(RunFramesUntil(engine, [&] { return !outcomes.empty(); }));
  network->SendReceipt(PurchaseReceipt{"", "store-7", "coins_bag", 5000}, answered);
  Settle();

  EXPECT_EQ(outcomes, std::vector(2, NetworkManager::ReceiptOutcome::Credited));
  EXPECT_EQ(credits, std::vector<int>{5000});
  EXPECT_EQ(network->credited(), std::optional<std::int64_t>(5000));
  EXPECT_EQ(ReadStored(port, email).member.gamepoint, 5100);
}

// The wallet's balance written before a credit it did not know of, and arriving after it, keeps
// the credit: the update says what it held, and the server adds the rest.
TEST_F(NetworkManagerServerTest, ABalanceSentAfterACreditKeepsIt) {
  const std::string email = "late@example.org";
  Register(email, 100);
  SignIn(email);
  const int port = server->Port();
  server.reset();
  network->UpdateUserInfo(Member(email, 900), Progress(email, 3));
  engine.Step(2.0);
  ASSERT_TRUE(network->hasUnsentUpdate());
  server = std::make_unique<ServerProcess>(Database(), port);
  ASSERT_EQ(CreditElsewhere(port, email, "other-device-1", 5000), 200);
  ASSERT_TRUE(RunFramesUntil(engine, [&] { return !network->hasUnsentUpdate(); }));
  EXPECT_EQ(ReadStored(port, email).member.gamepoint, 5900) << "900 would take the credit back";
}

// A later start changes the stored member's balance before signing in (a scene opened directly)
// while a credit was made elsewhere: the state says what its balance held, so neither the
// sign-in nor the update takes the credit back.
TEST_F(NetworkManagerServerTest, AStateOfALaterStartKeepsTheCreditsMadeMeanwhile) {
  const std::string email = "offline@example.org";
  Register(email, 100);
  SignIn(email);
  DestroyImmediate(network->gameObject());
  CreateNetworkManager();  // a new start: no session
  network->UpdateUserInfo(Member(email, 900), Progress(email, 2));
  ASSERT_EQ(CreditElsewhere(server->Port(), email, "other-device-2", 5000), 200);
  DestroyImmediate(network->gameObject());
  CreateNetworkManager();

  playerInfos.clear();
  SignIn(email);
  ASSERT_TRUE(RunFramesUntil(engine, [&] { return !network->hasUnsentUpdate(); }));
  ASSERT_EQ(playerInfos.size(), 1u);
  EXPECT_EQ(playerInfos[0].gamepoint, 5900);
  EXPECT_EQ(network->credited(), std::optional<std::int64_t>(5000));
  EXPECT_EQ(ReadStored(server->Port(), email).member.gamepoint, 5900);
}
