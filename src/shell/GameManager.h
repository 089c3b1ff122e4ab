#pragma once

#include "net/records/AccountRecords.h"
#include "platform/core/Component.h"
#include "platform/routine/Routine.h"

// The persistent holder of the signed-in member's records. One per process: the first one
// created wins and survives scene changes; a later one destroys its own object, so the
// records of the first are kept. The wallet reads and writes the coins, level and level
// progress here.
class GameManager : public Component {
public:
  // The instance, or null while none exists.
  static GameManager* Get() { return m_Instance; }

  // Sends m_PlayerInfo and then m_GameInfo to the game server. The server client does not
  // exist yet, so for now the routine ends at once without sending; the network layer fills
  // it in. Callers start it on themselves and do not wait for it.
  Routine UpdateUserInfo();

  PlayerRegisterInfo m_PlayerInfo;
  GameInfo m_GameInfo;

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  static GameManager* m_Instance;
};
