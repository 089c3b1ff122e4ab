/*
 * Switches between the login and register panels and sends the typed credentials to the server
 * client. The answer does not come back through the button handler: lobbyAfterSignIn_, started in
 * Start, listens for the game record and opens the lobby. It is stopped in OnDestroy, so a late
 * answer changes no scene.
 */
#include "shell/login/GameLogin.h"

#include "net/NetworkManager.h"
#include "net/records/AccountRecords.h"
#include "platform/core/GameObject.h"
#include "platform/core/Singleton.h"
#include "platform/log/Debug.h"
#include "platform/ui/InputField.h"

GameLogin* GameLogin::m_Instance = nullptr;

void GameLogin::Awake() { ClaimSingleton<SingletonPolicy::MostRecentWins>(m_Instance, this); }

void GameLogin::Start() {
  // Without a client there is nothing to listen to, and the panels still work.
  if (NetworkManager* network = NetworkManager::Get()) lobbyAfterSignIn_.Start(*network, m_LobbySceneName);
}

void GameLogin::OnDestroy() {
  lobbyAfterSignIn_.Stop();
  ReleaseSingleton(m_Instance, this);
}

void GameLogin::SetPanelLoginEnabled(bool enabled) {
  // The two panels get opposite states, so one call both shows one and hides the other; an
  // unassigned panel is skipped.
  if (GameObject* login = m_Login.get()) login->SetActive(enabled);
  if (GameObject* reg = m_Register.get()) reg->SetActive(!enabled);
}

void GameLogin::ButtonLoginRegister() { SetPanelLoginEnabled(false); }

void GameLogin::ButtonRegisterLoginBack() { SetPanelLoginEnabled(true); }

void GameLogin::ButtonRegisterOK() { SetPanelLoginEnabled(true); }

void GameLogin::ButtonLoginOK() {
  NetworkManager* network = NetworkManager::Get();
  if (network == nullptr) {
    Debug::LogError("GameLogin: there is no server client; the sign-in is not sent.");
    return;
  }
  PlayerRegisterInfo credentials;
  // An unassigned field counts as empty text, and the request is still sent; the server decides on
  // it.
  credentials.emailaddress = m_InputLoginEmail ? m_InputLoginEmail->text() : std::string();
  credentials.password = m_InputLoginPassword ? m_InputLoginPassword->text() : std::string();
  StartRoutine(network->User(NetworkManager::Url(ENetworkFunctionType::User), DumpJson(Json(credentials))));
}
