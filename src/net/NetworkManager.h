#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/NetworkFunctionType.h"
#include "net/records/AccountRecords.h"
#include "net/records/PurchaseRecords.h"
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
// Registration: the sign-in screen starts InsertMember and InsertGame at once, but the game
// record may be asked for only with the session token the InsertMember answer carries. So an
// InsertGame of a member whose registration is still unanswered waits for that answer (made with
// InsertMember, before the InsertGame routine starts) and is then sent with the new token, or
// dropped, with a log line, when the registration was refused or did not get through.
//
// UpdateUserInfo keeps one synchronisation in flight: changes that arrive meanwhile coalesce and
// the newest snapshot is sent when it ends, so the last write the server sees is the newest
// state. A synchronisation that fails (network, server error) is tried again with back-off while
// the game runs; the unsent snapshot is kept in the stored settings (without the password) and
// sent on the next start once the same member has signed in.
//
// The newest state handed to UpdateUserInfo is the client's own and newer than anything the
// server answers before it got there: a sign-in or game-record answer to a request sent while a
// newer state of that member was not yet delivered (or that arrives once the player changed it
// again) hands on that state instead of the server's, keeping only the server's own fields of the
// game record (seq, userid, regdate). So an answer arriving while an update is under way, or
// before the unsent update of an earlier start went out, never rolls the wallet back.
//
// Store purchases: SendReceipt posts a purchase to the server's "Receipt" function, which credits
// its coins to the signed-in member once per purchase id and answers the member's credited total
// (the coins of every purchase credited so far). The client keeps the total its state holds,
// learnt from sign-in answers and receipt answers; an answer with a higher total hands the
// difference to onCoinsCredited, whose subscriber (the game manager) adds it to the member's
// coins. So a credit reaches the wallet once, whichever answer brings it first: a receipt
// answered twice, or one whose answer was lost and whose credit the next sign-in brings, adds
// nothing more. Every UpdateMember carries the total its balance holds (the key "credited"), and
// the server adds what it credited beyond it: a balance written before a credit, and sent after
// it, never takes the credit back.
class NetworkManager : public Component {
public:
  static NetworkManager* Get() { return m_Instance; }

  // The stored-settings keys.
  static constexpr const char* kUrlKey = "GameManager.URL";
  static constexpr const char* kUnsentUpdateKey = "NetworkManager.UnsentUpdate";
  // The credited total the last signed-in member's state holds, for the states given before the
  // next sign-in (a scene opened directly plays the stored account).
  static constexpr const char* kCreditedTotalKey = "NetworkManager.Credited";
  // Back-off of a failed synchronisation: the first wait, doubled after each failure up to the cap.
  static constexpr float kFirstRetrySeconds = 1.0f;
  static constexpr float kMaxRetrySeconds = 60.0f;

  // The server's function that credits store purchases.
  static constexpr const char* kReceiptFunction = "Receipt";

  // The server's base URL ("GameManager.URL") and the full URL of one function.
  static std::string BaseUrl();
  static std::string Url(ENetworkFunctionType function);

  // The operations. `url` is the full URL, `json` the request body. Start them on a component
  // that lives as long as the answer matters (this one, to survive a scene change).
  Routine User(std::string url, std::string json);          // sign-in, then the game record
  Routine InsertMember(std::string url, std::string json);  // registration, see above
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
  // How a receipt ended: credited (now or before) to the signed-in member, credited to another
  // account before, or refused for good (the server will not take it however often it is sent).
  enum class ReceiptOutcome { Credited, CreditedElsewhere, Refused };
  using ReceiptAnswered = std::function<void(ReceiptOutcome, const PurchaseReceiptAnswer&)>;
  // Sends the receipt for the signed-in member (its emailaddress is filled in here), once there
  // is a session; network and server failures are tried again with back-off while the game runs.
  // `answered` runs once, when the server answered for good. Returns at once; the routine is
  // owned by this component.
  void SendReceipt(PurchaseReceipt receipt, ReceiptAnswered answered);
  // The credited total the client's state holds for the signed-in member, once an answer told it.
  std::optional<std::int64_t> credited() const { return credited_; }
  // Coins the server credited beyond what the client's state held, for the signed-in member.
  ChangeEvent<int> onCoinsCredited;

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
    std::uint64_t revision = 0;            // the count of UpdateUserInfo calls when it was given
    std::optional<std::int64_t> credited;  // the credited total its coins hold, when known
  };

  // A registration between its start and its answer, which an InsertGame of its member awaits.
  struct Registration {
    std::string member;  // the e-mail address registered
    bool answered = false;
    bool accepted = false;  // answered with a 2xx status
  };
  // Marks the registration answered when the InsertMember routine ends, however it ends (also
  // when it is stopped or never started), so no InsertGame waits for it for ever.
  class RegistrationGuard {
  public:
    explicit RegistrationGuard(std::shared_ptr<Registration> registration) : registration_(std::move(registration)) {}
    RegistrationGuard(RegistrationGuard&& other) noexcept = default;
    RegistrationGuard& operator=(RegistrationGuard&&) = delete;
    RegistrationGuard(const RegistrationGuard&) = delete;
    RegistrationGuard& operator=(const RegistrationGuard&) = delete;
    ~RegistrationGuard() {
      if (registration_) registration_->answered = true;
    }
    Registration& operator*() const { return *registration_; }

  private:
    std::shared_ptr<Registration> registration_;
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
  Routine Register(std::string url, std::string json, RegistrationGuard registration);
  // The member's state newer than an answer to a request sent when `delivered` was the newest
  // revision the server had: null when the answer is as new as the client.
  const Snapshot* NewerThanAnswer(const std::string& member, std::uint64_t delivered) const;
  // Game and InsertGame; the latter waits for the registration `after` first, when it has one.
  Routine ReceiveGameInfo(ENetworkFunctionType function, std::string url, std::string json,
                          std::shared_ptr<const Registration> after);
  Routine Placeholder();
  Routine Receipt(PurchaseReceipt receipt, ReceiptAnswered answered);
  // Takes a credited total an answer for `member` told; more than the state holds is credited.
  void ObserveCredited(const std::string& member, std::int64_t total);
  void SetCredited(std::optional<std::int64_t> credited);
  // The credited total stored for `member`, when it is the one stored.
  static std::optional<std::int64_t> StoredCredited(const std::string& member);
  Routine Synchronise();
  // Posts the snapshot's two records in turn; how far they got.
  Routine SendSnapshot(Snapshot snapshot, std::shared_ptr<Delivery> outcome);
  void StartSynchronising();
  void StoreUnsent() const;
  void LoadUnsent();

  static NetworkManager* m_Instance;

  std::string token_;
  std::string sessionMember_;                   // the e-mail address the token belongs to
  std::optional<Snapshot> pending_;             // the newest change, not sent yet
  std::optional<Snapshot> sending_;             // the one being sent
  std::optional<Snapshot> newest_;              // the newest state given this run (or left unsent before)
  std::uint64_t revision_ = 0;                  // UpdateUserInfo calls so far
  std::uint64_t delivered_ = 0;                 // the newest revision the server took or refused
  std::shared_ptr<Registration> registration_;  // the newest registration started
  std::optional<std::int64_t> credited_;        // the credited total the state of sessionMember_ holds
  RoutineHandle sync_;
};
