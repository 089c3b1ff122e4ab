#include <gtest/gtest.h>

#include <future>
#include <latch>
#include <set>
#include <thread>

#include "support/ServerFixture.h"

namespace {

class ServerSharedStore : public OnEveryStore {};
SLOTS_ON_EVERY_STORE(ServerSharedStore);

constexpr const char* kStorePassword = "shared store password";

std::string Credentials(const std::string& email, const std::string& password = kStorePassword) {
  return DumpJson(Json{{"emailaddress", email}, {"password", password}});
}

std::string TokenOf(const HttpAnswer& answer) {
  auto parsed = ParseJson(answer.body);
  return parsed ? JsonValue(*parsed, "token", "") : std::string();
}

// Two servers on one store, each with its own connections to it, started together: each sees what the other wrote, a
// session of one is good on the other, writes through both at once all land, and of two
// registrations of one address at once exactly one wins.
TEST_P(ServerSharedStore, TwoServersSeeEachOthersWrites) {
  const std::shared_ptr<TestStore> store = NewStore();
  // Started at once, they bring the fresh store to its schema together.
  auto startA = std::async(std::launch::async, [&] { return std::make_unique<ServerFixture>(store); });
  auto startB = std::async(std::launch::async, [&] { return std::make_unique<ServerFixture>(store); });
  const auto a = startA.get();
  const auto b = startB.get();

  const HttpAnswer ann = PostTo(a->Port(), "InsertMember", Credentials("ann@example.org"));
  ASSERT_EQ(ann.status, 200);
  const HttpAnswer bob = PostTo(b->Port(), "InsertMember", Credentials("bob@example.org"));
  ASSERT_EQ(bob.status, 200);
  const std::string annToken = TokenOf(ann);
  const std::string bobToken = TokenOf(bob);

  // A member and a session made on one server are known to the other.
  EXPECT_EQ(PostTo(b->Port(), "User", Credentials("ann@example.org")).status, 200);
  EXPECT_EQ(PostTo(b->Port(), "Game", EmailBody("ann@example.org"), annToken).status, 200);
  ASSERT_EQ(PostTo(a->Port(), "UpdateGame", R"({"emailaddress":"ann@example.org","gamelevels":5})", annToken).status,
            200);
  const HttpAnswer game = PostTo(b->Port(), "Game", EmailBody("ann@example.org"), annToken);
  ASSERT_EQ(game.status, 200);
  EXPECT_EQ(JsonValue((*ParseJson(game.body))[0], "gamelevels", 0), 5);
  ASSERT_EQ(PostTo(a->Port(), "UpdateMember", R"({"emailaddress":"bob@example.org","gamepoint":777})", bobToken).status,
            200);
  EXPECT_EQ(JsonValue(*ParseJson(PostTo(b->Port(), "User", Credentials("bob@example.org")).body), "gamepoint", 0), 777);

  // Rooms made through both servers at once: every one stored, each with a number of its own,
  // and both servers list the same rooms in the same order.
  constexpr int kWriters = 4;
  constexpr int kRoomsEach = 10;
  std::vector<std::thread> writers;
  std::vector<int> failures(kWriters, 0);
  for (int writer = 0; writer < kWriters; ++writer) {
    writers.emplace_back([&, writer] {
      const int port = writer % 2 == 0 ? a->Port() : b->Port();
      for (int i = 0; i < kRoomsEach; ++i) {
        const std::string room = "room " + std::to_string(writer) + "-" + std::to_string(i);
        const Json body{{"roomname", room}, {"emailaddress", "ann@example.org"}};
        if (PostTo(port, "InsertLobbyinfo", DumpJson(body), annToken).status != 200) ++failures[writer];
      }
    });
  }
  for (auto& writer : writers) writer.join();
  for (const int failed : failures) EXPECT_EQ(failed, 0);
  const HttpAnswer listedByA = PostTo(a->Port(), "AllLobbyinfo", "");
  const HttpAnswer listedByB = PostTo(b->Port(), "AllLobbyinfo", "");
  EXPECT_EQ(listedByA.body, listedByB.body);
  const Json rooms = *ParseJson(listedByA.body);
  ASSERT_EQ(rooms.size(), std::size_t{kWriters * kRoomsEach});
  std::set<std::string> names;
  int previous = 0;
  for (const Json& room : rooms) {
    names.insert(JsonValue(room, "roomname", ""));
    EXPECT_GT(JsonValue(room, "lobbyno", 0), previous);
    previous = JsonValue(room, "lobbyno", 0);
  }
  EXPECT_EQ(names.size(), rooms.size());

  // One address registered through both servers at once, in two spellings and each time with
  // another password: one registration wins, the rest find the address taken, and only the
  // winner's password signs in.
  constexpr int kRacers = 6;
  std::latch ready(kRacers);
  std::vector<std::future<int>> racers;
  for (int i = 0; i < kRacers; ++i) {
    racers.push_back(std::async(std::launch::async, [&, i] {
      const std::string email = i % 3 == 0 ? "Race@Example.org" : "race@example.org";
      ready.arrive_and_wait();
      return PostTo(i % 2 == 0 ? a->Port() : b->Port(), "InsertMember",
                    Credentials(email, "racer password " + std::to_string(i)))
          .status;
    }));
  }
  std::vector<int> winners;
  for (int i = 0; i < kRacers; ++i) {
    const int status = racers[static_cast<std::size_t>(i)].get();
    if (status == 200) {
      winners.push_back(i);
    } else {
      EXPECT_EQ(status, 409) << "racer " << i;
    }
  }
  ASSERT_EQ(winners.size(), 1u);
  for (int i = 0; i < kRacers; ++i) {
    const int expected = i == winners[0] ? 200 : 401;
    const int port = i % 2 == 0 ? b->Port() : a->Port();  // the other server than the one it registered on
    EXPECT_EQ(PostTo(port, "User", Credentials("race@example.org", "racer password " + std::to_string(i))).status,
              expected)
        << "racer " << i;
  }
}

}  // namespace
