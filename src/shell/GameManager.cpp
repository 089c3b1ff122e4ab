#include "shell/GameManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Singleton.h"

GameManager* GameManager::m_Instance = nullptr;

void GameManager::Awake() {
  if (!ClaimSingleton<SingletonPolicy::FirstWinsDestroyNewcomer>(m_Instance, this)) return;
  DontDestroyOnLoad(gameObject());
}

void GameManager::Start() {
  NetworkManager* network = NetworkManager::Get();
  if (m_Instance != this || network == nullptr) return;
  network_ = Ref<NetworkManager>(network);
  playerInfoToken_ = network->onPlayerInfo.Add([this](const PlayerRegisterInfo& playerInfo) {
    m_PlayerInfo = playerInfo;
    m_GameInfo.emailaddress = playerInfo.emailaddress;
  });
  gameInfoToken_ = network->onGameInfo.Add(
      [this](ENetworkFunctionType /*function*/, const GameInfo& gameInfo) { m_GameInfo = gameInfo; });
  lobbyInfosToken_ =
      network->onLobbyInfos.Add([this](const std::vector<LobbyInfo>& lobbyInfos) { m_LobbyInfos = lobbyInfos; });
}

void GameManager::OnDestroy() {
  if (NetworkManager* network = network_.get()) {
    network->onPlayerInfo.Remove(playerInfoToken_);
    network->onGameInfo.Remove(gameInfoToken_);
    network->onLobbyInfos.Remove(lobbyInfosToken_);
  }
  ReleaseSingleton(m_Instance, this);
}

Routine GameManager::UpdateUserInfo() {
  if (NetworkManager* network = NetworkManager::Get()) network->UpdateUserInfo(m_PlayerInfo, m_GameInfo);
  co_return;
}
