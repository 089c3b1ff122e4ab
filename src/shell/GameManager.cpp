/*
 * Keeps the member's records in step with the server client's answers and runs the free-bonus
 * clock. Awake claims the single instance and loads the stored account; Start prepares the clock
 * and then subscribes to the client's events, whose handlers overwrite the held records and, for
 * the member's own data, store them again. Update re-reads the clock each frame until the bonus is
 * marked as taken. The clock's start lives in the settings rather than in a field, so a wait
 * carries on across restarts.
 */
#include "shell/GameManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "net/NetworkFunctionType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Singleton.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/settings/Settings.h"
#include "platform/time/DateTime.h"
#include "shell/StoredAccount.h"
#include "shell/stage/FreeBonus.h"

GameManager* GameManager::m_Instance = nullptr;

namespace {

std::string KeyName(EKeyType key) { return std::string(EnumName(key)); }

// Gives nullopt for a missing entry as well as for text that does not parse, so callers need only
// one test.
std::optional<DateTime> StoredBonusStart() {
  return DateTime::ParseExact(Settings::GetString(KeyName(EKeyType::TimeOffset)), GameManager::kTimeFormat);
}

void StoreBonusStartNow() {
  Settings::SetString(KeyName(EKeyType::TimeOffset), DateTime::Now().ToString(GameManager::kTimeFormat));
}

}  // namespace

void GameManager::Awake() {
  // The claim comes first: an instance that loses it must neither be kept across scenes nor load
  // the account.
  if (!ClaimSingleton<SingletonPolicy::FirstWinsDestroyNewcomer>(m_Instance, this)) return;
  DontDestroyOnLoad(gameObject());
  if (std::optional<StoredAccount> account = StoredAccount::Load()) {
    m_PlayerInfo = std::move(account->playerInfo);
    m_GameInfo = std::move(account->gameInfo);
  }
}

void GameManager::Start() {
  // An instance that lost the claim in Awake stops here too, so it never subscribes and would not
  // handle an answer a second time.
  if (m_Instance != this) return;
  Initialize();
  GetTimeOffset();
  NetworkManager* network = NetworkManager::Get();
  if (network == nullptr) return;
  network_ = Ref<NetworkManager>(network);
  playerInfoToken_ = network->onPlayerInfo.Add([this](const PlayerRegisterInfo& playerInfo) {
    m_PlayerInfo = playerInfo;
    // The address is copied over so that both records name the same member before they are stored
    // as a pair.
    m_GameInfo.emailaddress = playerInfo.emailaddress;
    StoreAccount();
  });
  gameInfoToken_ = network->onGameInfo.Add([this](ENetworkFunctionType /*function*/, const GameInfo& gameInfo) {
    m_GameInfo = gameInfo;
    StoreAccount();
  });
  lobbyInfosToken_ =
      network->onLobbyInfos.Add([this](const std::vector<LobbyInfo>& lobbyInfos) { m_LobbyInfos = lobbyInfos; });
  creditedToken_ = network->onCoinsCredited.Add([this](int coins) {
    // A guest has no account to add coins to, so the credit is ignored and not announced.
    if (!HasMember()) return;
    // The sum is taken in 64 bits and capped, since int could overflow: 2147483600 + 100 gives
    // 2147483700, which is stored as 2147483647.
    const std::int64_t sum = std::int64_t{m_PlayerInfo.gamepoint} + coins;
    m_PlayerInfo.gamepoint = static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
    // Raised after the total is updated, because listeners read the coins back from m_PlayerInfo.
    onCoinsCredited.Raise(coins);
    // Sent with the credited total that now holds them (the wallet's own change coalesces with it).
    StartRoutine(UpdateUserInfo());
  });
}

void GameManager::Update() {
  if (m_Instance != this || m_IsReceivedBonusPoint) return;
  GetTimeOffset();
  if (Input::GetKeyUp(KeyCode::LeftShift)) SendTestGameRecord();
}

void GameManager::OnDestroy() {
  // network_ gives null once the client is gone, and then there is nothing left to unsubscribe
  // from.
  if (NetworkManager* network = network_.get()) {
    network->onPlayerInfo.Remove(playerInfoToken_);
    network->onGameInfo.Remove(gameInfoToken_);
    network->onLobbyInfos.Remove(lobbyInfosToken_);
    network->onCoinsCredited.Remove(creditedToken_);
  }
  ReleaseSingleton(m_Instance, this);
}

void GameManager::Initialize() {
  const std::string stored = Settings::GetString(KeyName(EKeyType::TimeOffset));
  if (stored.empty() || !StoredBonusStart()) {
    // Only this class writes the key, always in the right form: anything else is a damaged file,
    // and the wait starts over rather than never ending.
    if (!stored.empty()) Debug::LogWarning("GameManager: the stored TimeOffset '" + stored + "' is no time; reset");
    StoreBonusStartNow();
  }
  // A missing flag reads as 0, so a first run starts with the bonus not taken.
  m_IsReceivedBonusPoint = Settings::GetInt(KeyName(EKeyType::IsReceivedBonusPoint), 0) != 0;
}

void GameManager::GetTimeOffset() {
  const std::optional<DateTime> start = StoredBonusStart();
  if (!start) return;
  m_TimeSpan = DateTime::Now().SecondsSince(*start);
  // The comparison is strict: with m_TimeForBonus at 60, a span of exactly 60 seconds does not
  // enable the button, and 61 does. It is repeated every frame while the clock runs, so a button
  // that appears with a later scene is enabled as well.
  if (m_TimeSpan > static_cast<double>(m_TimeForBonus)) {
    if (FreeBonus* bonus = FreeBonus::Get()) bonus->SetButtonEnabled(true);
  }
}

void GameManager::ResetBonusTime() {
  StoreBonusStartNow();
  m_IsReceivedBonusPoint = false;
}

void GameManager::SendTestGameRecord() {
  NetworkManager* network = NetworkManager::Get();
  if (network == nullptr) {
    Debug::LogWarning("GameManager: no server client to send the test game record with");
    return;
  }
  GameInfo record;
  record.seq = 7;
  record.emailaddress = Settings::GetString(kTestAccountKey, kDefaultTestAccount);
  record.gamelevels = 100;
  record.gamelevelprogress = 100.0f;
  record.questid = 0;
  StartRoutine(network->UpdateGame(URL() + std::string(NetworkFunctionName(ENetworkFunctionType::UpdateGame)),
                                   DumpJson(Json(record))));
}

void GameManager::StoreAccount() const { StoredAccount::Store(m_PlayerInfo, m_GameInfo); }

// Nothing is awaited, so the body runs through in one go; the co_return is what makes this
// function a coroutine that StartRoutine can take.
Routine GameManager::UpdateUserInfo() {
  if (HasMember()) {
    StoreAccount();
    if (NetworkManager* network = NetworkManager::Get()) network->UpdateUserInfo(m_PlayerInfo, m_GameInfo);
  }
  co_return;
}
