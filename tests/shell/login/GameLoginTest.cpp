/*
 * Drives the login screen through its button methods, with a local peer answering in place of the
 * server. The panel switches come first and must send nothing; then the login fields are filled
 * and the sign-in runs over real requests until the lobby scene loads. The peer's answers and
 * address are set up before the network client is created.
 */
#include "shell/login/GameLogin.h"

#include <gtest/gtest.h>

#include "net/NetworkManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/settings/Settings.h"
#include "platform/ui/InputField.h"
#include "support/LoopbackPeer.h"

using test_support::LoopbackPeer;
using test_support::RunFramesUntil;

// The register panel's buttons only switch panels; the login OK signs in with the two login
// fields and the lobby opens once the server has accepted them and sent the game record.
TEST(GameLogin, SwitchesItsPanelsAndSignsInWithTheLoginFields) {
  Engine engine;
  LoopbackPeer peer;
  peer.Answer("/User", 200, R"({"nickname":"Cy","emailaddress":"cy@x.com","token":"t-9"})");
  peer.Answer("/Game", 200, R"([{"seq":2,"emailaddress":"cy@x.com"}])");
  Settings::SetString(NetworkManager::kUrlKey, peer.baseUrl());
  GameObject::Create("NetworkManager").AddComponent<NetworkManager>();
  bool lobbyLoaded = false;
  // Stands in for the lobby: its builder only sets a flag, which tells the test that the scene was
  // loaded.
  SceneManager::Register("LobbyUnderTest", [&lobbyLoaded](Scene&) { lobbyLoaded = true; });

  GameLogin& screen = GameObject::Create("GameLogin").AddComponent<GameLogin>();
  GameObject& login = GameObject::Create("Login");
  GameObject& reg = GameObject::Create("Register");
  screen.m_Login = &login;
  screen.m_Register = &reg;
  screen.m_InputLoginEmail = &GameObject::Create("Email").AddComponent<InputField>();
  screen.m_InputLoginPassword = &GameObject::Create("Password").AddComponent<InputField>();
  screen.m_InputRegisterEMail = &GameObject::Create("RegisterEMail").AddComponent<InputField>();
  screen.m_LobbySceneName = "LobbyUnderTest";
  engine.Frame();
  EXPECT_EQ(GameLogin::Get(), &screen);

  screen.ButtonLoginRegister();
  EXPECT_FALSE(login.activeSelf());
  EXPECT_TRUE(reg.activeSelf());
  // An address unlike the login one, typed in so that there is something the register panel could
  // wrongly send.
  screen.m_InputRegisterEMail->SetText("other@x.com");
  screen.ButtonRegisterOK();
  EXPECT_TRUE(login.activeSelf());
  EXPECT_FALSE(reg.activeSelf());
  screen.ButtonLoginRegister();
  screen.ButtonRegisterLoginBack();
  EXPECT_TRUE(login.activeSelf());
  // A request started by mistake would not reach the peer at once, so a few frames pass before its
  // list is checked.
  engine.RunFrames(5);
  EXPECT_TRUE(peer.received().empty()) << "the register inputs are not sent";

  screen.m_InputLoginEmail->SetText("cy@x.com");
  screen.m_InputLoginPassword->SetText("pass-word-1");
  screen.ButtonLoginOK();
  // The answers take an unknown number of frames, so the test runs until the lobby loads instead
  // of counting them.
  ASSERT_TRUE(RunFramesUntil(engine, [&] { return lobbyLoaded; }));
  const auto users = peer.receivedOn("/User");
  // Exactly one sign-in request is expected, and the ASSERT also guards the access to users[0]
  // below.
  ASSERT_EQ(users.size(), 1u);
  // A body that is not JSON becomes an empty value, so the comparisons below fail with a message.
  const Json sent = ParseJson(users[0].body).ValueOr(Json());
  EXPECT_EQ(JsonValue(sent, "emailaddress", ""), "cy@x.com");
  EXPECT_EQ(JsonValue(sent, "password", ""), "pass-word-1");
  Settings::DeleteAll();
}
