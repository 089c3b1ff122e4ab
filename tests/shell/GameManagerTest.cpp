/*
 * Exercises the game manager as the one holder of the player, game and lobby records. The fixture
 * tests load scenes that each build a manager, to see which instance stays and when the place is
 * free again. The others raise the network client's events by hand in place of server answers,
 * then run UpdateUserInfo and look at what the client holds unsent and what the settings hold. The
 * account tests also start a manager on settings that already hold records, so there the stored
 * text must be in place before the manager is created.
 */
#include "shell/GameManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/settings/Settings.h"
#include "shell/StoredAccount.h"

namespace {

struct GameManagerTest : ::testing::Test {
  Engine engine;

  void SetUp() override {
    // Every scene brings its own game manager, as each scene of the game does.
    for (const char* name : {"First", "Second"}) {
      // The builder runs when a scene is loaded, so loading "Second" after "First" creates a rival
      // manager.
      SceneManager::Register(name,
                             [](Scene& scene) { scene.CreateGameObject("GameManager").AddComponent<GameManager>(); });
    }
  }
};

}  // namespace

TEST_F(GameManagerTest, TheFirstInstanceWinsAndKeepsItsRecordsAcrossScenes) {
  SceneManager::LoadScene("First");
  engine.Frame();
  GameManager* first = GameManager::Get();
  ASSERT_NE(first, nullptr);
  // Values that a newly created manager would not hold, so a swapped instance shows up in the
  // records too.
  first->m_PlayerInfo.gamepoint = 1234;
  first->m_GameInfo.gamelevels = 5;
  // The raw pointer cannot tell whether its object still lives; the Ref is checked before the
  // pointer is compared.
  Ref<GameManager> firstRef(first);

  SceneManager::LoadScene("Second");
  engine.Frame();
  engine.Frame();
  ASSERT_TRUE(firstRef);
  EXPECT_EQ(GameManager::Get(), first);
  EXPECT_EQ(GameManager::Get()->m_PlayerInfo.gamepoint, 1234);
  EXPECT_EQ(GameManager::Get()->m_GameInfo.gamelevels, 5);

  // Get() would return the first manager even if the second one lived on beside it, so the objects
  // in the loaded scenes are counted as well.
  int managers = 0;
  for (Scene* scene : engine.loadedScenes()) {
    managers += static_cast<int>(scene->FindObjectsOfType<GameManager>().size());
  }
  EXPECT_EQ(managers, 1);
}

TEST_F(GameManagerTest, TheSlotIsFreeAgainOnceTheInstanceIsDestroyed) {
  SceneManager::LoadScene("First");
  engine.Frame();
  ASSERT_NE(GameManager::Get(), nullptr);
  // No frame runs between this and the next check: the place must be free as soon as the object is
  // destroyed.
  DestroyImmediate(GameManager::Get()->gameObject());
  EXPECT_EQ(GameManager::Get(), nullptr);

  SceneManager::LoadScene("Second");
  engine.Frame();
  EXPECT_NE(GameManager::Get(), nullptr);
}

// The server client's answers land in the game manager's records, and its wallet updates go to
// the client as one snapshot of both records.
TEST(GameManagerNetworkTest, AnswersAreStoredAndUpdatesReachTheServerClient) {
  Engine engine;
  auto& network = GameObject::Create("NetworkManager").AddComponent<NetworkManager>();
  auto& manager = GameObject::Create("GameManager").AddComponent<GameManager>();
  engine.Frame();

  PlayerRegisterInfo member;
  member.emailaddress = "ann@x.y";
  member.gamepoint = 42;
  network.onPlayerInfo.Raise(member);
  EXPECT_EQ(manager.m_PlayerInfo.gamepoint, 42);
  // The member's answer also sets the address in the game record, although no game record has
  // arrived yet.
  EXPECT_EQ(manager.m_GameInfo.emailaddress, "ann@x.y");
  GameInfo game;
  game.gamelevels = 8;
  network.onGameInfo.Raise(ENetworkFunctionType::Game, game);
  EXPECT_EQ(manager.m_GameInfo.gamelevels, 8);
  network.onLobbyInfos.Raise({LobbyInfo{"Room", "o@x.y", 1, {}}});
  ASSERT_EQ(manager.m_LobbyInfos.size(), 1u);
  EXPECT_EQ(manager.m_LobbyInfos[0].roomname, "Room");

  // Taking in answers must not by itself queue anything to be sent back.
  EXPECT_FALSE(network.hasUnsentUpdate());
  // No frame follows before the check, so the routine has to hand its update to the client within
  // StartRoutine.
  manager.StartRoutine(manager.UpdateUserInfo());
  EXPECT_TRUE(network.hasUnsentUpdate());  // kept until a session lets it be sent

  // The client outlives the manager here. A handler left behind would be called on a destroyed
  // object at the next event.
  DestroyImmediate(manager.gameObject());
  EXPECT_FALSE(network.onPlayerInfo.HasSubscribers());
  EXPECT_FALSE(network.onGameInfo.HasSubscribers());
  Settings::DeleteAll();
}

// The last signed-in member's records outlive the run (a machine opened directly plays them),
// never with the password; a guest's records are not kept, and nothing of them is sent.
TEST(GameManagerAccountTest, TheSignedInMembersRecordsAreKeptForTheNextStartWithoutThePassword) {
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "gm-account-settings.json";
  // Records left in the file by an earlier run would break the check below that a guest stores
  // nothing; removing a file that does not exist is no error.
  std::filesystem::remove(file);
  {
    // The block is the first run of the game. Its engine is gone before the second one opens the
    // same file, so what is read back has to come from that file.
    Engine engine;
    engine.settings().Open(file);
    auto& network = GameObject::Create("NetworkManager").AddComponent<NetworkManager>();
    auto& manager = GameObject::Create("GameManager").AddComponent<GameManager>();
    engine.Frame();
    manager.m_PlayerInfo.gamepoint = 55;  // a guest's change
    manager.StartRoutine(manager.UpdateUserInfo());
    EXPECT_FALSE(Settings::HasKey(StoredAccount::kKey));
    EXPECT_FALSE(network.hasUnsentUpdate());

    PlayerRegisterInfo member;
    member.emailaddress = "ann@x.y";
    member.nickname = "Ann";
    member.password = "secret1";
    member.gamepoint = 300;
    network.onPlayerInfo.Raise(member);
    GameInfo game;
    game.gamelevels = 3;
    game.gamelevelprogress = 12.5f;
    network.onGameInfo.Raise(ENetworkFunctionType::Game, game);
    // Replaces the 300 from the server before the update, so the 420 expected in the second run
    // shows that the records are kept as they stand at the update, not as they were answered.
    manager.m_PlayerInfo.gamepoint = 420;  // as the wallet writes it
    manager.StartRoutine(manager.UpdateUserInfo());
    EXPECT_TRUE(network.hasUnsentUpdate());
    // This search would also pass on an empty text; the records read back in the second run show
    // that something was stored.
    EXPECT_EQ(Settings::GetString(StoredAccount::kKey).find("secret1"), std::string::npos);
  }
  Engine engine;
  engine.settings().Open(file);
  // There is no network client in this run, so the stored text is the only source of the member's
  // records.
  auto& manager = GameObject::Create("GameManager").AddComponent<GameManager>();
  engine.Frame();
  EXPECT_EQ(manager.m_PlayerInfo.emailaddress, "ann@x.y");
  EXPECT_EQ(manager.m_PlayerInfo.nickname, "Ann");
  EXPECT_EQ(manager.m_PlayerInfo.gamepoint, 420);
  EXPECT_EQ(manager.m_PlayerInfo.password, "");
  EXPECT_EQ(manager.m_GameInfo.gamelevels, 3);
  EXPECT_EQ(manager.m_GameInfo.gamelevelprogress, 12.5f);
  EXPECT_TRUE(manager.HasMember());
}

TEST(GameManagerAccountTest, UnreadableStoredRecordsAreDroppedAndTheManagerStartsEmpty) {
  // Each text fails at a different depth: no JSON at all, JSON that is not an object, a member of
  // the wrong type, and two well-formed but empty records that name no member.
  for (const char* stored : {"not json", "[1,2]", R"({"member":3,"game":{}})", R"({"member":{},"game":{}})"}) {
    SCOPED_TRACE(stored);
    Engine engine;
    Settings::SetString(StoredAccount::kKey, stored);
    auto& manager = GameObject::Create("GameManager").AddComponent<GameManager>();
    engine.Frame();
    EXPECT_FALSE(manager.HasMember());
    EXPECT_EQ(manager.m_PlayerInfo.gamepoint, 0);
  }
}
