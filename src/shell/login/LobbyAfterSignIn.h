#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/event/ChangeEvent.h"

class NetworkManager;

// The last step of a sign-in for the screen it was made from: once the server client has the
// member's game record (the answer that follows an accepted sign-in), the lobby scene is loaded.
// A sign-in screen holds one while it lives, so a game record that arrives after the screen is
// gone moves nothing.
class LobbyAfterSignIn {
public:
  LobbyAfterSignIn() = default;
  LobbyAfterSignIn(const LobbyAfterSignIn&) = delete;
  LobbyAfterSignIn& operator=(const LobbyAfterSignIn&) = delete;
  ~LobbyAfterSignIn() { Stop(); }

  // Listens to the client from now on; an empty scene name is reported when a record comes.
  void Start(NetworkManager& network, std::string lobbySceneName);
  void Stop();

private:
  Ref<NetworkManager> network_;
  ChangeEventToken token_;
};
