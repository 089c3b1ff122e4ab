#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "support/ServerFixture.h"
#include "support/ServerProcess.h"

using test_support::ServerProcess;

namespace {

class ServerDurability : public OnEveryStore {};
SLOTS_ON_EVERY_STORE(ServerDurability);

// Counts a writer out however it ends.
struct StopCount {
  explicit StopCount(std::atomic<int>& count) : count_(count) {}
  StopCount(const StopCount&) = delete;
  StopCount& operator=(const StopCount&) = delete;
  ~StopCount() { ++count_; }
  std::atomic<int>& count_;
};

// Killed without warning in the middle of a burst of writes, the server loses none that it
// answered 2xx: each was committed before its answer.
TEST_P(ServerDurability, EveryAnsweredWriteSurvivesAKill) {
  const std::shared_ptr<TestStore> store = NewStore();
  const std::string database = store->Location();
  std::string token;
  std::set<std::string> acknowledgedRooms;
  int acknowledgedLevel = 0;
  {
    ServerProcess server(database);
    const HttpAnswer registered =
        PostTo(server.Port(), "InsertMember", R"({"emailaddress":"d@example.org","password":"durable password"})", "");
    ASSERT_EQ(registered.status, 200);
    token = JsonValue(*ParseJson(registered.body), "token", "");

    std::mutex mutex;
    std::atomic<int> answered{0};
    std::atomic<int> stopped{0};
    std::vector<std::thread> writers;
    for (int writer = 0; writer < 3; ++writer) {
      writers.emplace_back([&, writer] {
        const StopCount stop(stopped);
        for (int i = 0;; ++i) {
          const std::string name = "room " + std::to_string(writer) + "-" + std::to_string(i);
          const HttpAnswer answer =
              PostTo(server.Port(), "InsertLobbyinfo",
                     DumpJson(Json{{"roomname", name}, {"emailaddress", "d@example.org"}}), token);
          if (answer.status == 0) return;
          ASSERT_EQ(answer.status, 200);
          const std::lock_guard lock(mutex);
          acknowledgedRooms.insert(name);
          ++answered;
        }
      });
    }
    writers.emplace_back([&] {
      const StopCount stop(stopped);
      for (int level = 1;; ++level) {
        const HttpAnswer answer =
            PostTo(server.Port(), "UpdateGame",
                   DumpJson(Json{{"emailaddress", "d@example.org"}, {"gamelevels", level}}), token);
        if (answer.status == 0) return;
        ASSERT_EQ(answer.status, 200);
        const std::lock_guard lock(mutex);
        acknowledgedLevel = level;
        ++answered;
      }
    });
    while (answered < 60 && stopped == 0) std::this_thread::yield();
    const int status = server.Signal(SIGKILL);
    EXPECT_TRUE(WIFSIGNALED(status));
    for (auto& writer : writers) writer.join();
  }

  ServerProcess restarted(database);
  const HttpAnswer rooms = PostTo(restarted.Port(), "AllLobbyinfo", "", "");
  ASSERT_EQ(rooms.status, 200);
  std::set<std::string> stored;
  const Json list = *ParseJson(rooms.body);
  for (const Json& room : list) stored.insert(JsonValue(room, "roomname", ""));
  for (const std::string& name : acknowledgedRooms) EXPECT_TRUE(stored.count(name)) << name << " was lost";
  const HttpAnswer game = PostTo(restarted.Port(), "Game", EmailBody("d@example.org"), token);
  ASSERT_EQ(game.status, 200);
  EXPECT_GE(JsonValue((*ParseJson(game.body))[0], "gamelevels", 0), acknowledgedLevel);
  EXPECT_GT(acknowledgedLevel, 0);

  // SIGTERM is a clean stop.
  const int status = restarted.Signal(SIGTERM);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
