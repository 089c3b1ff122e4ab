#include "content/login/LoginScreen.h"

#include <string>

#include "content/SceneNames.h"
#include "content/login/LoginPanels.h"
#include "platform/core/GameObject.h"
#include "shell/login/Main_Login_Screen.h"
#include "tables/Tables.h"

Main_Login_Screen& BuildLoginScreen(GameObject& root) {
  // The registration reads the base coins from the PlayerInfo table; the first one alive keeps
  // the tables for the whole run.
  GameObject::Create("Tables").AddComponent<Tables>();
  Main_Login_Screen& screen = root.AddComponent<Main_Login_Screen>();
  screen.m_LobbySceneName = std::string(SceneName(ESceneType::Lobby));
  LoginPanels::BuildSignInPanel(root, screen);
  LoginPanels::BuildRegistrationPanel(root, screen);
  LoginPanels::BuildMessagePopup(root, screen);
  return screen;
}
