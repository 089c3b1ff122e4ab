/*
 * Checks that the NetworkExample component turns debug keys and TempAddUser into the right
 * requests. The fixture points the network manager's URL setting at a loopback peer, creates both
 * components and runs a frame; the tests then trigger requests and compare what the peer received
 * with the AddUser table. Log lines are collected along the way so that a test can search them for
 * passwords.
 */
#include "net/NetworkExample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "net/NetworkManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSimulator.h"
#include "platform/log/Debug.h"
#include "platform/resources/Resources.h"
#include "platform/settings/Settings.h"
#include "support/LoopbackPeer.h"
#include "tables/DataTables.h"

using test_support::LoopbackPeer;
using test_support::RunFramesUntil;

namespace {

struct NetworkExampleTest : ::testing::Test {
  Engine engine;
  LoopbackPeer peer;
  NetworkExample* example = nullptr;
  // Filled when the fixture is constructed, before SetUp replaces the roots, so TearDown can put
  // the old ones back.
  std::vector<std::filesystem::path> savedRoots = Resources::Roots();
  std::vector<std::string> log;
  int logCallback = 0;

  void SetUp() override {
    Resources::SetRoots({SLOTS_BUILT_ASSETS_DIR});
    // The table is process-wide: loaded once.
    ASSERT_TRUE(AddUserTable::GetAll().Size() > 0 || AddUserTable::InitTable());
    // Keeps messages of every log type, so the password search covers warnings and errors too.
    logCallback = Debug::AddLogCallback(
        [this](const std::string& message, const std::string& /*stack*/, LogType /*type*/) { log.push_back(message); });
    // The settings are written before the components are created, so both start with the test
    // values.
    Settings::SetString(NetworkManager::kUrlKey, peer.baseUrl());
    Settings::SetString(NetworkExample::kTestAddressAKey, "a@test.example");
    Settings::SetString(NetworkExample::kTestAddressBKey, "b@test.example");
    GameObject::Create("NetworkManager").AddComponent<NetworkManager>();
    example = &GameObject::Create("NetworkExample").AddComponent<NetworkExample>();
    engine.Frame();
  }
  void TearDown() override {
    Debug::RemoveLogCallback(logCallback);
    Resources::SetRoots(savedRoots);
  }

  // Taps the key and waits until the peer has one more request than before, so received().back()
  // is then that key's request. The count must be taken before the tap.
  void Release(KeyCode key) {
    const size_t before = peer.received().size();
    InputSimulator::TapKey(key);
    engine.Frame();
    ASSERT_TRUE(RunFramesUntil(engine, [&] { return peer.received().size() > before; }));
  }
  // Reads back(), so at least one request must have arrived; calling Release first ensures that.
  Json LastBody() const { return ParseJson(peer.received().back().body).ValueOr(Json()); }
};

}  // namespace

// Each key posts its test record to its function; the lobby keys use the test addresses.
TEST_F(NetworkExampleTest, DebugKeysPostTheirTestRecords) {
  // Keys A, B, C and F use the table's first record; D uses index 8, so the table needs at least
  // nine.
  const AddUserInfo& first = *AddUserTable::GetByIndex(0);
  struct Case {
    KeyCode key;
    std::string path;
    std::string emailaddress;
    std::string field;  // one more field the record carries, and its value
    Json value;
  };
  // The order matters: the exact body check after the loop takes received()[1], which is the
  // request of the second case, key B.
  const std::vector<Case> cases = {
      {KeyCode::A, "/User", first.m_emailaddress, "password", ""},
      {KeyCode::B, "/InsertMember", first.m_emailaddress, "nickname", first.m_nickname},
      {KeyCode::C, "/UpdateMember", first.m_emailaddress, "vip", 1000},
      {KeyCode::F, "/UpdateMember", first.m_emailaddress, "vip", 1000},
      {KeyCode::D, "/DeleteMember", AddUserTable::GetByIndex(8)->m_emailaddress, "vip", 0},
      {KeyCode::M, "/Lobbyinfo", "a@test.example", "roomname", ""},
      {KeyCode::N, "/InsertLobbyinfo", "a@test.example", "roomname", "아싸 가자!!"},
      {KeyCode::O, "/DeleteLobbyinfo", "b@test.example", "lobbyno", 1},
  };
  for (const Case& c : cases) {
    Release(c.key);
    EXPECT_EQ(peer.received().back().path, c.path);
    const Json body = LastBody();
    EXPECT_EQ(JsonValue(body, "emailaddress", ""), c.emailaddress) << c.path;
    // The fallback is a null value, which equals neither "" nor 0, so a field missing from the
    // body fails even where the expected value is empty.
    EXPECT_EQ(body.value(c.field, Json()), c.value) << c.path;
  }
  EXPECT_EQ(peer.received()[1].body, DumpJson(Json(NetworkExample::MemberOf(first))));
  Release(KeyCode::P);
  EXPECT_EQ(peer.received().back().path, "/AllLobbyinfo");
  const size_t sent = peer.received().size();
  // E must send nothing. Release would wait for a request that never comes, so the key is tapped
  // directly and the count compared after three frames.
  InputSimulator::TapKey(KeyCode::E);
  engine.RunFrames(3);
  EXPECT_EQ(peer.received().size(), sent);
}

TEST_F(NetworkExampleTest, TempAddUserRegistersEveryTestUserWithoutLoggingPasswords) {
  example->TempAddUser();
  const size_t users = AddUserTable::GetAll().Size();
  ASSERT_TRUE(RunFramesUntil(engine, [&] { return peer.receivedOn("/InsertMember").size() == users; }));
  std::vector<std::string> sent;
  for (const auto& received : peer.receivedOn("/InsertMember")) {
    // A body that does not parse adds an empty address, which then shows up as a difference in the
    // comparison.
    sent.push_back(JsonValue(ParseJson(received.body).ValueOr(Json()), "emailaddress", ""));
  }
  std::vector<std::string> expected;
  for (const AddUserInfo* user : AddUserTable::GetAllList()) expected.push_back(user->m_emailaddress);
  std::sort(sent.begin(), sent.end());  // sent at once: they may arrive in any order
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(sent, expected);
  for (const std::string& line : log) {
    for (const AddUserInfo* user : AddUserTable::GetAllList()) {
      // Empty passwords are skipped because find("") matches at position 0 of any line and would
      // report a leak.
      EXPECT_TRUE(user->m_password.empty() || line.find(user->m_password) == std::string::npos) << line;
    }
  }
}
