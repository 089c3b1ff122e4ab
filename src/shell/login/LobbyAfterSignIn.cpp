#include "shell/login/LobbyAfterSignIn.h"

#include <utility>

#include "net/NetworkManager.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Debug.h"

void LobbyAfterSignIn::Start(NetworkManager& network, std::string lobbySceneName) {
  Stop();
  network_ = &network;
  token_ = network.onGameInfo.Add(
      [scene = std::move(lobbySceneName)](ENetworkFunctionType function, const GameInfo& /*gameInfo*/) {
        // The game manager takes the record from the same answer; the load takes effect at the
        // end of the frame, so the lobby opens with it.
        if (function != ENetworkFunctionType::Game) return;
        if (scene.empty()) {
          Debug::LogError("The sign-in screen names no lobby scene; the game stays on it.");
          return;
        }
        SceneManager::LoadScene(scene);
      });
}

void LobbyAfterSignIn::Stop() {
  if (NetworkManager* network = network_.get()) network->onGameInfo.Remove(token_);
  network_.reset();
  token_ = {};
}
