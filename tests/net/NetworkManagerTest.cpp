/*
 * Drives a NetworkManager against small HTTP peers on the local machine and checks what it sends,
 * which events it raises, what it keeps in the settings and what it logs. The fixture creates the
 * manager, records its events and log lines, and steps the engine frame by frame until a request
 * and its follow-up are through. Tests prepare a peer's answers and the base URL first, since a
 * sign-in goes on to request the game record by itself. Settings outlive a manager, which lets a
 * test destroy it and create another to play a restart. The final test calls the log filter
 * directly, with no engine or peer.
 */
#include "net/NetworkManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/ServerAnswers.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/settings/Settings.h"
#include "platform/time/ServerTimeClock.h"
#include "support/LoopbackPeer.h"

using test_support::LoopbackPeer;
using test_support::RunFramesUntil;
using test_support::SilentPeer;

namespace {

// Token and password are distinctive texts, so finding either in a log line can only mean that a
// secret was written there.
constexpr const char* kToken = "tok-3f9a1c55e0d2b7";
constexpr const char* kPassword = "hunter2-secret";
const std::string kMember =
    R"({"nickname":"Ann","emailaddress":"ann@x.y","gamepoint":700,"token":")" + std::string(kToken) + R"("})";

// One network manager on the manual clock, what its events handed on and every log line.
struct NetworkManagerTest : ::testing::Test {
  Engine engine;
  // Not owned here: the pointer refers to a component of a game object, so after DestroyImmediate
  // it must not be used until CreateNetworkManager has replaced it.
  NetworkManager* network = nullptr;
  int logCallback = 0;
  std::vector<std::string> log;
  // Empty means the event has not fired, which a default-constructed record could not tell apart
  // from an empty answer.
  std::optional<PlayerRegisterInfo> playerInfo;
  // Every event is kept in order, so tests can check how many game records were handed on as well
  // as their contents.
  std::vector<std::pair<ENetworkFunctionType, GameInfo>> gameInfos;
  std::optional<std::vector<LobbyInfo>> lobbyInfos;
  int refused = 0;
  int inserted = 0;

  void SetUp() override {
    // Registered before the manager exists, so lines logged while it is created are recorded too.
    logCallback = Debug::AddLogCallback(
        [this](const std::string& message, const std::string& /*stack*/, LogType /*type*/) { log.push_back(message); });
    CreateNetworkManager();
  }
  void TearDown() override {
    // The callback captures this fixture, so it has to be gone before the fixture is destroyed.
    Debug::RemoveLogCallback(logCallback);
    // Settings are shared by the tests of one process; a base URL, timeout or unsent update left
    // behind would change the next test.
    Settings::DeleteAll();
  }

  // Also called in mid-test to play a new start. It does not reset the recorded events, so a test
  // that needs fresh ones clears them itself. The handlers are added before the first frame, so
  // nothing raised in that frame is missed.
  void CreateNetworkManager() {
    network = &GameObject::Create("NetworkManager").AddComponent<NetworkManager>();
    network->onPlayerInfo.Add([this](const PlayerRegisterInfo& info) { playerInfo = info; });
    network->onGameInfo.Add(
        [this](ENetworkFunctionType function, const GameInfo& info) { gameInfos.emplace_back(function, info); });
    network->onLobbyInfos.Add([this](const std::vector<LobbyInfo>& rooms) { lobbyInfos = rooms; });
    network->onSignInRefused.Add([this] { ++refused; });
    network->onMemberInserted.Add([this] { ++inserted; });
    engine.Frame();
  }

  // Waits in three stages: the routine ends, no web request is active, then two more frames pass
  // for the last answer to be handed on. A failed ASSERT leaves only this helper, and the calling
  // test carries on.
  void Run(Routine routine) {
    const RoutineHandle handle = network->StartRoutine(std::move(routine));
    ASSERT_TRUE(RunFramesUntil(engine, [&] { return !engine.routines().IsRunning(handle); }));
    // The sign-in continuation runs as a routine of its own.
    ASSERT_TRUE(RunFramesUntil(engine, [&] { return engine.web().activeCount() == 0; }));
    engine.RunFrames(2);
  }

  // Leaves a session, a playerInfo with 700 coins and one gameInfos entry with level 4, so later
  // checks must count that entry or clear it. The base URL stays in the settings, and later
  // updates go to this peer as well.
  void SignIn(LoopbackPeer& peer) {
    peer.Answer("/User", 200, kMember);
    peer.Answer("/Game", 200, R"([{"seq":3,"emailaddress":"ann@x.y","gamelevels":4}])");
    // Must come before the Url call below, which builds its result from this setting.
    Settings::SetString(NetworkManager::kUrlKey, peer.baseUrl());
    PlayerRegisterInfo credentials;
    credentials.emailaddress = "ann@x.y";
    credentials.password = kPassword;
    Run(network->User(NetworkManager::Url(ENetworkFunctionType::User), DumpJson(Json(credentials))));
    ASSERT_TRUE(network->hasSession());
  }

  // Looks only at the lines logged so far, so it belongs at the end of a test.
  void ExpectNoSecretInTheLog() const {
    for (const std::string& line : log) {
      EXPECT_EQ(line.find(kToken), std::string::npos) << line;
      EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
    }
  }
};

// Carries the password on purpose: the checks on logs and stored updates would prove nothing if
// the record had no secret to lose.
PlayerRegisterInfo Member(int coins) {
  PlayerRegisterInfo member;
  member.emailaddress = "ann@x.y";
  member.password = kPassword;
  member.gamepoint = coins;
  return member;
}

// No e-mail address is set, so an address found in a sent game record was put there by the
// manager. The progress stays within 0 to 99: level 7 gives 7, level 200 gives 0.
GameInfo Progress(int level) {
  GameInfo game;
  game.gamelevels = level;
  game.gamelevelprogress = static_cast<float>(level % 100);
  return game;
}

// A body that does not parse, or lacks the field, yields -1. No test uses that value, so such a
// body fails the comparison instead of passing as zero.
int Coins(const std::string& body) { return JsonValue(ParseJson(body).ValueOr(Json()), "gamepoint", -1); }
int Level(const std::string& body) { return JsonValue(ParseJson(body).ValueOr(Json()), "gamelevels", -1); }

}  // namespace

// Timed gifts are measured on the wall clock: after the server's first answer it runs from the
// server's Date, so a device clock moved by a day changes nothing.
TEST_F(NetworkManagerTest, TheServersClockBecomesTheWallClockOnceItHasAnswered) {
  // The wall clock is global, so the guard resets it when the test body is left, whichever way
  // that happens.
  struct RestoreWallClock {
    ~RestoreWallClock() { SetWallClock(nullptr); }
  } restore;
  auto device = std::make_shared<ManualWallClock>(DateTime{2026, 12, 26, 4, 0, 0});
  // Moved only by hand, so the frames spent on the sign-in add nothing to the measured time.
  double monotonic = 50.0;
  // The fixed offset of 3600 seconds makes the expected local time independent of the machine's
  // time zone.
  SetWallClock(std::make_shared<ServerTimeClock>(
      device, [&monotonic] { return monotonic; }, [](std::int64_t) { return std::int64_t{3600}; }));
  LoopbackPeer peer;
  // Has to be set before the sign-in, whose answers bring this date to the clock.
  peer.StateDate("Sat, 26 Dec 2026 02:30:00 GMT");
  SignIn(peer);
  device->AdvanceSeconds(25 * 3600.0);
  monotonic += 10.0;
  // 02:30:00 GMT plus the one-hour offset is 03:30:00, and the 10 monotonic seconds make it
  // 03:30:10. The device's jump of 25 hours does not show.
  EXPECT_EQ(DateTime::Now(), (DateTime{2026, 12, 26, 3, 30, 10}));
}

TEST_F(NetworkManagerTest, AFunctionsUrlIsTheBaseUrlFollowedByItsName) {
  // The base URL brings its own trailing slash; the name is simply appended.
  Settings::SetString(NetworkManager::kUrlKey, "https://games.example/api/");
  EXPECT_EQ(NetworkManager::Url(ENetworkFunctionType::UpdateGame), "https://games.example/api/UpdateGame");
  EXPECT_EQ(NetworkManager::Url(ENetworkFunctionType::AllLobbyinfo), "https://games.example/api/AllLobbyinfo");
  // The two marker values at the ends of the enumeration name no function on the server.
  EXPECT_EQ(NetworkFunctionName(ENetworkFunctionType::None), "");
  EXPECT_EQ(NetworkFunctionName(ENetworkFunctionType::MAX), "");
}

// A sign-in stores the member, keeps the token (sent on the game-record request that follows,
// never logged) and reads the game record out of its array, brackets inside a text included.
TEST_F(NetworkManagerTest, SignInContinuesToTheGameRecordWithTheSessionToken) {
  LoopbackPeer peer;
  SignIn(peer);
  // Replaces the answer prepared by SignIn, so the record fetched by the sign-in (level 4) and the
  // one fetched here (seq 9) can be told apart.
  peer.Answer("/Game", 200, R"([{"seq":9,"emailaddress":"ann@x.y","gamelevels":12,"regdate":"[2026]-01"}])");
  Run(network->Game(NetworkManager::Url(ENetworkFunctionType::Game), R"({"emailaddress":"ann@x.y"})"));

  ASSERT_TRUE(playerInfo);
  EXPECT_EQ(playerInfo->nickname, "Ann");
  EXPECT_EQ(playerInfo->gamepoint, 700);
  ASSERT_EQ(gameInfos.size(), 2u);
  EXPECT_EQ(gameInfos[0].first, ENetworkFunctionType::Game);
  EXPECT_EQ(gameInfos[0].second.gamelevels, 4);
  EXPECT_EQ(gameInfos[1].second.seq, 9);
  // Square brackets are dropped inside texts as well as around the array: "[2026]-01" arrives as
  // "2026-01".
  EXPECT_EQ(gameInfos[1].second.regdate, "2026-01");

  const auto users = peer.receivedOn("/User");
  ASSERT_EQ(users.size(), 1u);
  // No token exists yet when the sign-in is sent, so it goes out without an authorization header.
  EXPECT_EQ(users[0].authorization, "");
  EXPECT_EQ(users[0].contentType, "application/json");
  const auto games = peer.receivedOn("/Game");
  ASSERT_EQ(games.size(), 2u);
  // games[0] is the request the manager built by itself after the sign-in, games[1] the one this
  // test started.
  EXPECT_EQ(JsonValue(ParseJson(games[0].body).ValueOr(Json()), "emailaddress", ""), "ann@x.y");
  EXPECT_EQ(games[0].authorization, std::string("Bearer ") + kToken);
  ExpectNoSecretInTheLog();
}

// Answers that are no record change nothing: an empty sign-in (the sign-in screen's popup), a
// refused one, a game record that does not read, an error status, a peer that never answers.
TEST_F(NetworkManagerTest, AnswersThatAreNoRecordChangeNothing) {
  struct Case {
    const char* name;
    ENetworkFunctionType function;
    int status;
    std::string body;
    int refusedSignIns;
  };
  // An empty 200 answer and a 401 count as refusals, while a server fault or unreadable text does
  // not. The 500 and 404 rows carry well-formed records, so the status alone must rule them out.
  // In the last row one broken room rejects the whole list, although the second room is well
  // formed.
  const std::vector<Case> cases = {
      {"empty sign-in", ENetworkFunctionType::User, 200, "", 1},
      {"refused sign-in", ENetworkFunctionType::User, 401, R"({"error":"unknown"})", 1},
      {"server fault", ENetworkFunctionType::User, 500, kMember, 0},
      {"sign-in not JSON", ENetworkFunctionType::User, 200, "<html>", 0},
      {"empty game array", ENetworkFunctionType::Game, 200, "[]", 0},
      {"game error status", ENetworkFunctionType::Game, 404, R"([{"gamelevels":1}])", 0},
      {"room list not JSON", ENetworkFunctionType::AllLobbyinfo, 200, R"([{"roomname":},{"lobbyno":2}])", 0},
  };
  LoopbackPeer peer;
  Settings::SetString(NetworkManager::kUrlKey, peer.baseUrl());
  for (const Case& c : cases) {
    // Only this counter starts afresh for each case; the other results must stay empty through the
    // whole table.
    refused = 0;
    const std::string path = "/" + std::string(NetworkFunctionName(c.function));
    peer.Answer(path, c.status, c.body);
    const std::string url = NetworkManager::Url(c.function);
    if (c.function == ENetworkFunctionType::User) Run(network->User(url, R"({"emailaddress":"ann@x.y"})"));
    if (c.function == ENetworkFunctionType::Game) Run(network->Game(url, "{}"));
    if (c.function == ENetworkFunctionType::AllLobbyinfo) Run(network->AllLobbyinfo(url));
    EXPECT_EQ(refused, c.refusedSignIns) << c.name;
    EXPECT_FALSE(playerInfo) << c.name;
    EXPECT_TRUE(gameInfos.empty()) << c.name;
    EXPECT_FALSE(lobbyInfos) << c.name;
    EXPECT_FALSE(network->hasSession()) << c.name;
  }
  // The two requests are those of the two game rows, so none of the four sign-in rows added one.
  EXPECT_TRUE(peer.receivedOn("/Game").size() == 2u) << "no sign-in went on to the game record";

  SilentPeer silent;
  // Such a request can end only by its timeout, which is shortened here to keep the test quick.
  Settings::SetFloat("WebRequest.Timeout", 0.3f);
  Run(network->User(silent.baseUrl() + "User", "{}"));
  EXPECT_EQ(refused, 0);
  EXPECT_FALSE(playerInfo);
  // Searching backwards from position 0 can match only at the start, so the line must begin with
  // the full URL followed by a colon.
  const auto failure = std::find_if(
      log.begin(), log.end(), [&](const std::string& line) { return line.rfind(silent.baseUrl() + "User: ", 0) == 0; });
  EXPECT_NE(failure, log.end());
}

TEST_F(NetworkManagerTest, TheRoomListIsSplitIntoRoomsInAnswerOrder) {
  struct Case {
    std::string answer;
    std::vector<std::string> rooms;
  };
  // An empty array must still raise the event, with an empty list. The second answer has an array
  // nested in a room and a name with non-ASCII letters, a space and punctuation, none of which may
  // disturb the splitting.
  const std::vector<Case> cases = {
      {"[]", {}},
      {R"([{"roomname":"A","lobbyno":1,"followerid":["f"]},{"roomname":"아싸 가자!!","lobbyno":2}])",
       {"A", "아싸 가자!!"}},
  };
  LoopbackPeer peer;
  for (const Case& c : cases) {
    peer.Answer("/AllLobbyinfo", 200, c.answer);
    Run(network->AllLobbyinfo(peer.baseUrl() + "AllLobbyinfo"));
    ASSERT_TRUE(lobbyInfos) << c.answer;
    std::vector<std::string> names;
    for (const LobbyInfo& room : *lobbyInfos) names.push_back(room.roomname);
    EXPECT_EQ(names, c.rooms);
  }
  // Reads what the last case left behind, so that case must be one with rooms.
  EXPECT_EQ((*lobbyInfos)[0].followerid, std::vector<std::string>{"f"});
  // The room list is requested without a record, hence neither body nor content type.
  for (const auto& received : peer.received()) {
    EXPECT_EQ(received.body, "");
    EXPECT_EQ(received.contentType, "");
  }
}

// The operations that only log post their body to their own URL; registration hands the sign-in
// screen its call back and keeps the session; the game record it creates is stored.
TEST_F(NetworkManagerTest, EveryOperationPostsItsRecordToItsFunction) {
  LoopbackPeer peer;
  Settings::SetString(NetworkManager::kUrlKey, peer.baseUrl());
  peer.Answer("/InsertMember", 200, R"({"emailaddress":"ann@x.y","token":")" + std::string(kToken) + R"("})");
  peer.Answer("/InsertGame", 200, R"([{"seq":1,"emailaddress":"ann@x.y"}])");
  using F = ENetworkFunctionType;
  using Operation = Routine (NetworkManager::*)(std::string, std::string);
  // InsertMember has to stay first: its answer brings the token that each later request is
  // expected to carry.
  const std::vector<std::pair<F, Operation>> operations = {
      {F::InsertMember, &NetworkManager::InsertMember},       {F::UpdateMember, &NetworkManager::UpdateMember},
      {F::DeleteMember, &NetworkManager::DeleteMember},       {F::InsertGame, &NetworkManager::InsertGame},
      {F::UpdateGame, &NetworkManager::UpdateGame},           {F::Lobbyinfo, &NetworkManager::Lobbyinfo},
      {F::InsertLobbyinfo, &NetworkManager::InsertLobbyinfo}, {F::DeleteLobbyinfo, &NetworkManager::DeleteLobbyinfo},
  };
  NetworkManager& manager = *network;
  for (const auto& [function, operation] : operations) {
    // Each body contains the name of its own function, so a record posted to the wrong URL would
    // show up in the comparison.
    const std::string body = R"({"emailaddress":")" + std::string(NetworkFunctionName(function)) + R"("})";
    Routine routine = (manager.*operation)(NetworkManager::Url(function), body);
    Run(std::move(routine));
  }
  const auto received = peer.received();
  // Equal counts also prove that no operation sent a second request; registration, unlike a
  // sign-in, does not go on to fetch the game record.
  ASSERT_EQ(received.size(), operations.size());
  for (size_t i = 0; i < operations.size(); ++i) {
    const std::string name(NetworkFunctionName(operations[i].first));
    EXPECT_EQ(received[i].path, "/" + name);
    EXPECT_EQ(received[i].body, R"({"emailaddress":")" + name + R"("})");
    EXPECT_EQ(received[i].authorization, i == 0 ? "" : std::string("Bearer ") + kToken) << name;
  }
  EXPECT_EQ(inserted, 1);
  // Of the eight operations only InsertGame may hand on a game record.
  ASSERT_EQ(gameInfos.size(), 1u);
  EXPECT_EQ(gameInfos[0].first, F::InsertGame);
  EXPECT_EQ(gameInfos[0].second.seq, 1);
  ExpectNoSecretInTheLog();
}

TEST_F(NetworkManagerTest, PlaceholderOperationsSendNothingAndEndAfterOneSecond) {
  LoopbackPeer peer;
  using Operation = Routine (NetworkManager::*)(const std::string&, const std::string&);
  for (Operation operation :
       {&NetworkManager::DeleteGame, &NetworkManager::Items, &NetworkManager::InsertItems, &NetworkManager::UpdateItems,
        &NetworkManager::DeleteItems, &NetworkManager::InsertLobby, &NetworkManager::DeleteLobby}) {
    NetworkManager& manager = *network;
    Routine routine = (manager.*operation)(peer.baseUrl() + "Items", "{}");
    const RoutineHandle handle = network->StartRoutine(std::move(routine));
    // The two steps enclose the one-second mark: still running at 0.95 seconds, ended at 1.05.
    engine.Step(0.95);
    EXPECT_TRUE(engine.routines().IsRunning(handle));
    engine.Step(0.1);
    EXPECT_FALSE(engine.routines().IsRunning(handle));
  }
  EXPECT_TRUE(peer.received().empty());
}

// 200 wallet changes in a burst: one synchronisation at a time, the server never sees an older
// state after a newer one, and the last state it stores is the final one.
TEST_F(NetworkManagerTest, ABurstOfChangesReachesTheServerInOrderWithTheFinalStateLast) {
  LoopbackPeer peer;
  SignIn(peer);
  // No frame runs between the calls, so the whole burst is waiting before the engine moves on.
  // Coins and level share the number i, which lets the checks below tell which member record and
  // game record belong together.
  for (int i = 1; i <= 200; ++i) network->UpdateUserInfo(Member(i), Progress(i));
  ASSERT_TRUE(RunFramesUntil(engine, [&] { return !network->hasUnsentUpdate(); }));

  std::vector<std::string> order;
  int lastCoins = 0;
  int lastLevel = 0;
  for (const auto& received : peer.received()) {
    if (received.path == "/UpdateMember") {
      // Intermediate states may be skipped and one may be repeated, but none may go back: 1, 1,
      // 200 passes, 1, 200, 199 does not.
      EXPECT_GE(Coins(received.body), lastCoins);
      lastCoins = Coins(received.body);
    } else if (received.path == "/UpdateGame") {
      EXPECT_EQ(Level(received.body), lastCoins) << "each game record follows its own member record";
      EXPECT_EQ(JsonValue(ParseJson(received.body).ValueOr(Json()), "emailaddress", ""), "ann@x.y");
      lastLevel = Level(received.body);
    } else {
      // The sign-in's own requests are not part of the synchronisation.
      continue;
    }
    EXPECT_EQ(received.authorization, std::string("Bearer ") + kToken);
    order.push_back(received.path);
  }
  EXPECT_EQ(lastCoins, 200);
  EXPECT_EQ(lastLevel, 200);
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(order.back(), "/UpdateGame");
  EXPECT_FALSE(Settings::HasKey(NetworkManager::kUnsentUpdateKey));
  // At least one logged body must exist, otherwise the search for secrets below would pass on a
  // log that holds no records.
  bool logged = false;
  for (const std::string& line : log) logged |= line.rfind("json : {", 0) == 0;
  EXPECT_TRUE(logged);
  ExpectNoSecretInTheLog();
}

// With the server down the newest state waits in the settings (without the password) and is
// tried again with back-off; once the server is back it arrives, and nothing stays unsent.
TEST_F(NetworkManagerTest, TheFinalStateArrivesOnceTheServerIsBack) {
  // Held by pointer so the server can be shut down in mid-test; its port is kept because the
  // manager goes on using the URL from the settings.
  auto peer = std::make_unique<LoopbackPeer>();
  SignIn(*peer);
  const int port = peer->port();
  peer.reset();

  network->UpdateUserInfo(Member(10), Progress(1));
  network->UpdateUserInfo(Member(20), Progress(2));
  engine.Step(5.0);  // several failed tries
  ASSERT_TRUE(network->hasUnsentUpdate());
  // Only the newest state is stored, 20 coins and not 10.
  const std::string stored = Settings::GetString(NetworkManager::kUnsentUpdateKey);
  EXPECT_NE(stored.find(R"("gamepoint":20)"), std::string::npos) << stored;
  EXPECT_EQ(stored.find(kPassword), std::string::npos) << stored;

  // Replaces the waiting state while retries are still under way, so the state that finally
  // arrives must be 30 coins and level 3, not the stored 20.
  network->UpdateUserInfo(Member(30), Progress(3));
  LoopbackPeer back(port);
  // On another port the retries would never reach this peer, and the wait below would fail for the
  // wrong reason.
  ASSERT_EQ(back.port(), port);
  ASSERT_TRUE(RunFramesUntil(engine, [&] { return !network->hasUnsentUpdate(); }));
  const auto members = back.receivedOn("/UpdateMember");
  const auto games = back.receivedOn("/UpdateGame");
  ASSERT_FALSE(members.empty());
  ASSERT_FALSE(games.empty());
  EXPECT_EQ(Coins(members.back().body), 30);
  EXPECT_EQ(Level(games.back().body), 3);
  EXPECT_FALSE(Settings::HasKey(NetworkManager::kUnsentUpdateKey));
  ExpectNoSecretInTheLog();
}

// An update that never got through is sent on the next start, once the same member has signed
// in; a stored update of another member is dropped.
TEST_F(NetworkManagerTest, AnUnsentUpdateIsSentAfterTheNextSignIn) {
  network->UpdateUserInfo(Member(55), Progress(7));
  // No frame has run since the update, so it must be written to the settings within the call
  // itself, even with no one signed in.
  ASSERT_TRUE(Settings::HasKey(NetworkManager::kUnsentUpdateKey));
  DestroyImmediate(network->gameObject());
  CreateNetworkManager();
  // This manager has been given no update of its own; what it reports as unsent can only come from
  // the settings.
  ASSERT_TRUE(network->hasUnsentUpdate());

  LoopbackPeer peer;
  SignIn(peer);
  ASSERT_TRUE(RunFramesUntil(engine, [&] { return !network->hasUnsentUpdate(); }));
  const auto members = peer.receivedOn("/UpdateMember");
  ASSERT_EQ(members.size(), 1u);
  EXPECT_EQ(Coins(members[0].body), 55);
  EXPECT_EQ(Level(peer.receivedOn("/UpdateGame").at(0).body), 7);

  DestroyImmediate(network->gameObject());
  CreateNetworkManager();  // a new start, no one signed in
  PlayerRegisterInfo other = Member(99);
  other.emailaddress = "bob@x.y";
  network->UpdateUserInfo(other, Progress(1));
  DestroyImmediate(network->gameObject());
  CreateNetworkManager();
  SignIn(peer);
  engine.RunFrames(2);
  EXPECT_FALSE(network->hasUnsentUpdate());
  EXPECT_FALSE(Settings::HasKey(NetworkManager::kUnsentUpdateKey));
  // The peer still holds the requests of the first half, so a count of 1 means that the other
  // member's update was not sent.
  EXPECT_EQ(peer.receivedOn("/UpdateMember").size(), 1u);
}

// A sign-in answered while a newer state is on its way to the server carries the server's older
// records; the client hands on its own state instead (the game record's own fields stay the
// server's). Once everything it had got through, a sign-in takes the server's records again.
TEST_F(NetworkManagerTest, ASignInAnswerDuringAnUpdateNeverRollsTheWalletBack) {
  LoopbackPeer peer;
  SignIn(peer);                           // the peer answers 700 coins and level 4 on every sign-in
  peer.Answer("/UpdateMember", 503, "");  // the update stays on its way until the sign-in is through
  network->UpdateUserInfo(Member(900), Progress(9));
  ASSERT_TRUE(network->hasUnsentUpdate()) << "the update is in flight while the sign-in is answered";
  // Removes what the first sign-in handed on, so the checks below see only the second.
  playerInfo.reset();
  gameInfos.clear();
  // Zero coins differ from both the server's 700 and the waiting 900, so the result shows which
  // record was used.
  PlayerRegisterInfo credentials = Member(0);
  Run(network->User(NetworkManager::Url(ENetworkFunctionType::User), DumpJson(Json(credentials))));
  EXPECT_TRUE(network->hasUnsentUpdate());
  peer.Answer("/UpdateMember", 200, "");
  ASSERT_TRUE(RunFramesUntil(engine, [&] { return !network->hasUnsentUpdate(); }));
  ASSERT_TRUE(playerInfo);
  EXPECT_EQ(playerInfo->gamepoint, 900);
  ASSERT_EQ(gameInfos.size(), 1u);
  EXPECT_EQ(gameInfos[0].second.gamelevels, 9);
  // The seq of 3 comes from the server's answer, since Progress sets none, while level 9 is the
  // client's: the two records are merged.
  EXPECT_EQ(gameInfos[0].second.seq, 3);

  playerInfo.reset();
  gameInfos.clear();
  // The peer's answer is fixed at 700 coins and level 4 and does not reflect the update, which
  // makes it visible that the server's record is taken.
  Run(network->User(NetworkManager::Url(ENetworkFunctionType::User), DumpJson(Json(credentials))));
  ASSERT_TRUE(playerInfo);
  EXPECT_EQ(playerInfo->gamepoint, 700) << "nothing newer was waiting: the server's record is taken";
  ASSERT_EQ(gameInfos.size(), 1u);
  EXPECT_EQ(gameInfos[0].second.gamelevels, 4);
}

TEST(ServerAnswersTest, LoggedAnswersLeaveSecretsOut) {
  struct Case {
    std::string body;
    std::string logged;
  };
  // Secret fields are removed at any depth shown here, at the top level and in an object nested
  // inside an array, while their neighbours stay. Text that is not JSON, and an empty answer, come
  // back unchanged.
  const std::vector<Case> cases = {
      {R"({"nickname":"A","password":"p","token":"t"})", R"({"nickname":"A"})"},
      {R"([{"m":{"token":"t","x":1}}])", R"([{"m":{"x":1}}])"},
      {"not json", "not json"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(AnswerForLog(c.body), c.logged) << c.body;
}
