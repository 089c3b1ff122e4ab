#pragma once

#include <string>
#include <vector>

#include "net/NetworkManager.h"
#include "net/records/AccountRecords.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/event/ChangeEvent.h"
#include "platform/routine/Routine.h"
#include "shell/GameEnums.h"

// The persistent holder of the signed-in member's records and of the free-bonus clock. One per
// process: the first one created wins and survives scene changes; a later one destroys its own
// object, so the records of the first are kept. Every scene of the game brings one, so a scene
// opened directly has one too. The wallet reads and writes the coins, level and level progress
// here.
//
// The records start as the last signed-in member's, kept in the stored settings (StoredAccount,
// without the password), and are stored again whenever a sign-in answer or the wallet changes
// them. With no member signed in the records stay empty: nothing is stored or sent.
//
// The free-bonus clock: the stored local time "TimeOffset" ("yyyyMMddHHmmss") is when the
// current wait began; every frame m_TimeSpan becomes the seconds since then and, once it is more
// than m_TimeForBonus, the free-bonus button of the scene is shown. While the bonus is taken
// (m_IsReceivedBonusPoint) the clock stands still until ResetBonusTime starts a new wait.
class GameManager : public Component {
public:
  // The address the Left Shift debug key writes a test game record for.
  static constexpr const char* kTestAccountKey = "GameManager.TestAccount";
  static constexpr const char* kDefaultTestAccount = "tester@example.com";
  static constexpr const char* kTimeFormat = "yyyyMMddHHmmss";

  // The instance, or null while none exists.
  static GameManager* Get() { return m_Instance; }

  // The server's base URL (the setting "GameManager.URL", ending with "/").
  static std::string URL() { return NetworkManager::BaseUrl(); }

  // Writes "TimeOffset" with the current local time when it is missing, empty or not a time in
  // kTimeFormat (that last one is logged), and reads the taken flag from "IsReceivedBonusPoint".
  void Initialize();
  // m_TimeSpan = seconds from the stored "TimeOffset" to now (negative when the clock was set
  // back); shows the free-bonus button once it is more than m_TimeForBonus. A stored text that
  // is no time leaves m_TimeSpan as it was.
  void GetTimeOffset();
  // Starts a new wait now: "TimeOffset" = the current local time, the bonus no longer taken.
  void ResetBonusTime();

  // A member has signed in (their records are held), as opposed to a guest.
  bool HasMember() const { return !m_PlayerInfo.emailaddress.empty(); }

  // Stores the records and hands them to the server client, which sends the newest state it was
  // given (NetworkManager::UpdateUserInfo); for a guest, or without a client, nothing is sent.
  // The routine ends at once: callers start it on themselves and do not wait for it.
  Routine UpdateUserInfo();

  // Coins the server credited to the member (store purchases) beyond what the records held:
  // raised after they were added to m_PlayerInfo.gamepoint and stored; the scene's wallet takes
  // its coins from the records again.
  ChangeEvent<int> onCoinsCredited;

  int m_TimeForBonus = 0;   // seconds to wait for the timed free bonus
  double m_TimeSpan = 0.0;  // seconds since the stored bonus start time
  bool m_IsReceivedBonusPoint = false;
  PlayerRegisterInfo m_PlayerInfo;
  // Held for the scenes; no behaviour here reads them.
  LocalizingType localizingType = LocalizingType::None;
  std::vector<Ref<Component>> m_Players;  // the avatars of a room (their controllers live above)
  int m_PlayerCount = 0;
  ENetworkType m_NetworkType = ENetworkType::None;
  LobbyInfo m_LobbyInfo;
  EGameType m_GameType = EGameType::None;
  GameInfo m_GameInfo;
  std::vector<LobbyInfo> m_LobbyInfos;

protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

private:
  static GameManager* m_Instance;

  // The Left Shift debug key: a test game record (level 100, progress 100) sent with UpdateGame.
  void SendTestGameRecord();
  void StoreAccount() const;

  // The server client's answers stored here, subscribed while both live.
  Ref<NetworkManager> network_;
  ChangeEventToken playerInfoToken_;
  ChangeEventToken gameInfoToken_;
  ChangeEventToken lobbyInfosToken_;
  ChangeEventToken creditedToken_;
};
