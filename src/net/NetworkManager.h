#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/NetworkFunctionType.h"
#include "net/records/AccountRecords.h"
#include "platform/core/Component.h"
#include "platform/event/ChangeEvent.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"

class WebRequest;

// The game server's client: one routine per server function, each posting a JSON record to the
// function's URL (the base URL setting "GameManager.URL", ending with "/", + the function's
// name) and handling the answer. One per process: the first one created wins and survives scene
// changes; a later one destroys its own object.
//
// A network failure (no connection, host not found, time-out) is logged and changes nothing; an
// HTTP error status is read like any answer. Answers are logged without "password" and "token"
// values.
//
// The records live in the game manager, a layer above: this client hands what it read to the
// events below, and the game manager (and the sign-in screens) subscribe.
//
// Sign-in and registration answers carry a session token (the extra key "token", which the
// record reader ignores). It is kept here, in memory only, sent as "Authorization: Bearer" on
// every later request and never logged.
//
// UpdateUserInfo keeps one synchronisation in flight: changes that arrive meanwhile coalesce and
// the newest snapshot is sent when it ends, so the last write the server sees is the newest
// state. A synchronisation that fails (network, server error) is tried again with back-off while
// the game runs; the unsent snapshot is kept in the stored settings (without the password) and
// sent on the next start once the same member has signed in.
class NetworkManager : public Component {
public:
  static NetworkManager* Get() { return m_Instance; }

  // The stored-settings keys.
  static constexpr const char* kUrlKey = "GameManager.URL";
  static constexpr const char* kUnsentUpdateKey = "NetworkManager.UnsentUpdate";
  // Back-off of a failed synchronisation: the first wait, doubled after each failure up to the cap.
  static constexpr float kFirstRetrySeconds = 1.0f;
  static constexpr float kMaxRetrySeconds = 60.0f;

  // The server's base URL ("GameManager.URL") and the full URL of one function.
  static std::string BaseUrl();
  static std::string Url(ENetworkFunctionType function);

  // The operations. `url` is the full URL, `json` the request body. Start them on a component
  // that lives as long as the answer matters (this one, to survive a scene change).
  Routine User(std::string url, std::string json);          // sign-in, then the game record
  Routine InsertMember(std::string url, std::string json);  // registration
  Routine UpdateMember(std::string url, std::string json);
  Routine DeleteMember(std::string url, std::string json);
  Routine Game(std::string url, std::string json);
  Routine InsertGame(std::string url, std::string json);
  Routine UpdateGame(std::string url, std::string json);
  Routine Lobbyinfo(std::string url, std::string json);
  Routine InsertLobbyinfo(std::string url, std::string json);
  Routine DeleteLobbyinfo(std::string url, std::string json);
  Routine AllLobbyinfo(std::string url);  // no body, no content type
  // Functions the server does not serve yet: nothing is sent, the routine ends after 1 s.
  Routine DeleteGame(const std::string& url, const std::string& json);
  Routine Items(const std::string& url, const std::string& json);
  Routine InsertItems(const std::string& url, const std::string& json);
  Routine UpdateItems(const std::string& url, const std::string& json);
  Routine DeleteItems(const std::string& url, const std::string& json);
  Routine InsertLobby(const std::string& url, const std::string& json);
  Routine DeleteLobby(const std::string& url, const std::string& json);

  // Sends the member and game records (UpdateMember, then UpdateGame) through the one
  // synchronisation described above. Returns at once; the routine is owned by this component.
  void UpdateUserInfo(PlayerRegisterInfo playerInfo, GameInfo gameInfo);
  // A snapshot is waiting to be sent or being sent.
  bool hasUnsentUpdate() const { return pending_.has_value() || sending_.has_value(); }
  bool hasSession() const { return !token_.empty(); }

  // What the answers hand on, raised after the answer was read in full.
  ChangeEvent<const PlayerRegisterInfo&> onPlayerInfo;  // a sign-in answered with the member record
  ChangeEvent<> onSignInRefused;                        // a sign-in answered with an empty body
  ChangeEvent<> onMemberInserted;                       // a registration was answered
  // The game record a Game (sign-in included) or InsertGame answer carried.
  ChangeEvent<ENetworkFunctionType, const GameInfo&> onGameInfo;
  ChangeEvent<const std::vector<LobbyInfo>&> onLobbyInfos;  // the room list, replacing the last

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  struct Snapshot {
    PlayerRegisterInfo playerInfo;
    GameInfo gameInfo;
  };

  enum class Delivery { Sent, Retry, Refused, SessionEnded };

  // Sends a request to `url` with the body and its content type (neither for AllLobbyinfo) and
  // the session token.
  std::shared_ptr<WebRequest> Post(const std::string& url, std::string json, bool withBody = true) const;
  // Logs the outcome and hands the server's clock to the wall clock; true when the answer can be
  // read: it came, with a 2xx status.
  static bool LogAnswer(const WebRequest& request);
  static Delivery DeliveryOf(const WebRequest& request);
  // Keeps the session token an answer carries, for the member it names.
  void TakeSession(const Json& answer);
  Routine LogOnly(std::string url, std::string json);
  Routine ReceiveGameInfo(ENetworkFunctionType function, std::string url, std::string json);
  Routine Placeholder();
  Routine Synchronise();
  // Posts the snapshot's two records in turn; how far they got.
  Routine SendSnapshot(Snapshot snapshot, std::shared_ptr<Delivery> outcome);
  void StartSynchronising();
  void StoreUnsent() const;
  void LoadUnsent();

  static NetworkManager* m_Instance;

  std::string token_;
  std::string sessionMember_;        // the e-mail address the token belongs to
  std::optional<Snapshot> pending_;  // the newest change, not sent yet
  std::optional<Snapshot> sending_;  // the one being sent
  RoutineHandle sync_;
};
