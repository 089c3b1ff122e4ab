#pragma once

#include <vector>

#include "net/NetworkManager.h"
#include "net/records/AccountRecords.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/event/ChangeEvent.h"
#include "platform/routine/Routine.h"

// The persistent holder of the signed-in member's records. One per process: the first one
// created wins and survives scene changes; a later one destroys its own object, so the
// records of the first are kept. The wallet reads and writes the coins, level and level
// progress here.
class GameManager : public Component {
public:
  // The instance, or null while none exists.
  static GameManager* Get() { return m_Instance; }

  // Hands m_PlayerInfo and m_GameInfo to the server client, which sends the newest state it was
  // given (NetworkManager::UpdateUserInfo); without a client nothing is sent. The routine ends at
  // once: callers start it on themselves and do not wait for it.
  Routine UpdateUserInfo();

  PlayerRegisterInfo m_PlayerInfo;
  GameInfo m_GameInfo;
  std::vector<LobbyInfo> m_LobbyInfos;

protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

private:
  static GameManager* m_Instance;

  // The server client's answers stored here, subscribed while both live.
  Ref<NetworkManager> network_;
  ChangeEventToken playerInfoToken_;
  ChangeEventToken gameInfoToken_;
  ChangeEventToken lobbyInfosToken_;
};
