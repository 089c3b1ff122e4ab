/*
 * Posts requests to the game server as routines, hands the answers on through events and keeps the
 * player's latest state on its way to the server. A sign-in or registration answer brings the
 * token that lets Synchronise run; UpdateUserInfo puts a state in pending_, Synchronise moves it
 * to sending_, and a copy stays in the settings until it is delivered or dropped. Revision numbers
 * show whether an answer may be older than the newest state. Purchase receipts run in a loop of
 * their own and raise the credited coin total that goes out with a state.
 */
#include "net/NetworkManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "net/ServerAnswers.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Singleton.h"
#include "platform/log/Debug.h"
#include "platform/routine/Waits.h"
#include "platform/settings/Settings.h"
#include "platform/time/HttpDate.h"
#include "platform/time/WallClock.h"
#include "platform/web/WebRequest.h"

NetworkManager* NetworkManager::m_Instance = nullptr;

namespace {

// The password is erased from a JSON copy made for the log; the record itself keeps it.
std::string WithoutPassword(const PlayerRegisterInfo& playerInfo) {
  Json shown(playerInfo);
  shown.erase("password");
  return DumpJson(shown);
}

bool IsSuccess(long status) { return status >= 200 && status < 300; }

// Every answer of the game server states its clock; the wall clock that follows it (the timed
// gifts are measured on it) takes it from there.
void TakeServerTime(const WebRequest& request) {
  // A missing or unreadable Date header leaves the wall clock as it was.
  if (const auto date = request.responseHeader("Date")) {
    if (const auto utc = ParseHttpDate(*date)) CurrentWallClock()->ObserveServerTime(*utc);
  }
}

}  // namespace

void NetworkManager::Awake() {
  // A newcomer that loses the claim stops here, so the stored update is loaded only by the manager
  // that holds the instance.
  if (!ClaimSingleton<SingletonPolicy::FirstWinsDestroyNewcomer>(m_Instance, this)) return;
  DontDestroyOnLoad(gameObject());
  LoadUnsent();
}

void NetworkManager::OnDestroy() { ReleaseSingleton(m_Instance, this); }

std::string NetworkManager::BaseUrl() { return Settings::GetString(kUrlKey, ""); }

std::string NetworkManager::Url(ENetworkFunctionType function) {
  return BaseUrl() + std::string(NetworkFunctionName(function));
}

// Sends at once and returns the request for the caller to wait on. The token is read at the time
// of the call, so a repeated request carries the token of the latest sign-in, and a request made
// before the first sign-in carries none.
std::shared_ptr<WebRequest> NetworkManager::Post(const std::string& url, std::string json, bool withBody) const {
  auto request = withBody ? WebRequest::Post(url, std::move(json), "application/json") : WebRequest::Post(url, "", "");
  if (!token_.empty()) request->SetRequestHeader("Authorization", "Bearer " + token_);
  Engine::Current()->web().Send(request);
  return request;
}

// Returns true only for an answer with a 2xx status, which callers take as leave to read the body.
bool NetworkManager::LogAnswer(const WebRequest& request) {
  if (request.isNetworkError()) {
    Debug::LogWarning(request.url() + ": " + request.error());
    return false;
  }
  // Stands before the status check, so an error answer sets the clock too.
  TakeServerTime(request);
  const std::string shown = AnswerForLog(request.text());
  if (!IsSuccess(request.responseCode())) {
    // An error answer is no record: read as one, it would replace the held record with defaults.
    Debug::LogWarning(request.url() + " answered " + std::to_string(request.responseCode()) + ": " + shown);
    return false;
  }
  Debug::Log(shown);
  return true;
}

// Sorts an answer by what sending again could achieve. Network errors, 408, 429 and 5xx may pass,
// 401 needs a new sign-in, and what is left outside 2xx would be refused again. So 503 gives
// Retry, 404 gives Refused and 204 gives Sent.
NetworkManager::Delivery NetworkManager::DeliveryOf(const WebRequest& request) {
  const long status = request.responseCode();
  if (request.isNetworkError() || status >= 500 || status == 408 || status == 429) return Delivery::Retry;
  if (status == 401) return Delivery::SessionEnded;
  return IsSuccess(status) ? Delivery::Sent : Delivery::Refused;
}

// An answer without a token leaves the present session untouched.
void NetworkManager::TakeSession(const Json& answer) {
  std::string token = JsonValue(answer, "token", "");
  if (token.empty()) return;
  token_ = std::move(token);
  std::string member = JsonValue(answer, "emailaddress", "");
  // The credited total belongs to one member. It is forgotten when another signs in and kept when
  // the same member signs in again, for example after a 401.
  if (member != sessionMember_) credited_.reset();
  sessionMember_ = std::move(member);
  // Comes last because Synchronise needs the token and compares the pending state's address with
  // sessionMember_.
  StartSynchronising();
}

// Returns the member's newest state if it had not been delivered when the request was made, else
// null. With delivered 3 and a newest revision of 4 the state is returned, even if it got through
// in the meantime. The pointer looks into newest_, so it must not be held across a co_await,
// during which UpdateUserInfo may replace the state.
const NetworkManager::Snapshot* NetworkManager::NewerThanAnswer(const std::string& member,
                                                                std::uint64_t delivered) const {
  if (!newest_ || newest_->playerInfo.emailaddress != member || newest_->revision <= delivered) return nullptr;
  return &*newest_;
}

Routine NetworkManager::User(std::string url, std::string json) {
  // Read before posting: a state delivered while the request is under way may not be in the
  // answer.
  const std::uint64_t delivered = delivered_;
  const auto request = Post(url, std::move(json));
  co_await WaitForWebRequest(request);
  if (request->isNetworkError()) {
    LogAnswer(*request);
    co_return;
  }
  // A refused sign-in (an empty answer, or an error status for the request) is the player's to
  // correct; a server fault is only logged.
  const long status = request->responseCode();
  if (request->text().empty() || (status >= 400 && status < 500 && status != 429)) {
    LogAnswer(*request);
    onSignInRefused.Raise();
    co_return;
  }
  // Stops on the remaining error statuses, such as 429 or a 5xx with a text; they raise no event.
  if (!LogAnswer(*request)) co_return;
  const Result<Json> answer = ParseJson(request->text());
  if (!answer || !answer->is_object()) {
    Debug::LogError("Sign-in answer: " + (answer ? std::string("expected a JSON object") : answer.Error().ToString()));
    co_return;
  }
  auto playerInfo = answer->get<PlayerRegisterInfo>();
  // The credited total the answered coins hold; absent from a server that credits no purchases.
  const std::optional<std::int64_t> credited =
      answer->contains(kCreditedKey) ? std::optional<std::int64_t>(JsonValue(*answer, kCreditedKey, std::int64_t{0}))
                                     : std::nullopt;
  if (const Snapshot* newer = NewerThanAnswer(playerInfo.emailaddress, delivered)) {
    Debug::Log("The sign-in answer is older than the state of " + playerInfo.emailaddress +
               " being sent; that state is kept.");
    playerInfo = newer->playerInfo;
    // With the credits the server made since that state was written (the server adds them to
    // the state when it arrives too).
    if (credited && newer->credited && *credited > *newer->credited) {
      // Example: a state with 500 points was written at a total of 1000 and the answer tells 1300,
      // so the player is shown 800. The sum is made in 64 bits and capped, so it cannot overflow
      // the int field.
      playerInfo.gamepoint = static_cast<int>(std::min<std::int64_t>(
          std::int64_t{playerInfo.gamepoint} + (*credited - *newer->credited), std::numeric_limits<int>::max()));
    }
  }
  // Done before the event is raised, so a request that a listener makes already carries the new
  // token.
  TakeSession(*answer);
  // Without a token in the answer the session may still be another member's, and the total must
  // not be stored under that name.
  if (sessionMember_ == playerInfo.emailaddress) SetCredited(credited);
  onPlayerInfo.Raise(playerInfo);
  GameInfo gameInfo;
  gameInfo.emailaddress = playerInfo.emailaddress;
  // Owned here, so the game record still arrives when the sign-in screen is gone.
  StartRoutine(Game(Url(ENetworkFunctionType::Game), DumpJson(Json(gameInfo))));
}

Routine NetworkManager::InsertMember(std::string url, std::string json) {
  // Recorded now, not when the routine starts, so an InsertGame made right after it waits
  // whichever of the two is started first.
  auto registration = std::make_shared<Registration>();
  // Read before json is moved on. Unreadable JSON gives an empty address.
  registration->member = ParseJsonRecord<PlayerRegisterInfo>(json).ValueOr(PlayerRegisterInfo()).emailaddress;
  registration_ = registration;
  return Register(std::move(url), std::move(json), RegistrationGuard(std::move(registration)));
}

Routine NetworkManager::Register(std::string url, std::string json, RegistrationGuard registration) {
  const auto request = Post(url, std::move(json));
  co_await WaitForWebRequest(request);
  if (!LogAnswer(*request)) co_return;
  // The session is taken before the registration is marked answered, so an InsertGame waiting for
  // it is posted with the new token. A successful answer that is no JSON object still counts as
  // accepted. Of the two flags accepted is set first, because the waiter reads it as soon as
  // answered is true.
  if (const Result<Json> answer = ParseJson(request->text()); answer && answer->is_object()) TakeSession(*answer);
  (*registration).accepted = true;
  (*registration).answered = true;
  onMemberInserted.Raise();
}

// Serves the operations whose answer changes nothing on the client: it is logged and no event is
// raised.
Routine NetworkManager::LogOnly(std::string url, std::string json) {
  const auto request = Post(url, std::move(json));
  co_await WaitForWebRequest(request);
  LogAnswer(*request);
}

Routine NetworkManager::UpdateMember(std::string url, std::string json) {
  return LogOnly(std::move(url), std::move(json));
}
Routine NetworkManager::DeleteMember(std::string url, std::string json) {
  return LogOnly(std::move(url), std::move(json));
}
Routine NetworkManager::UpdateGame(std::string url, std::string json) {
  return LogOnly(std::move(url), std::move(json));
}
Routine NetworkManager::Lobbyinfo(std::string url, std::string json) {
  return LogOnly(std::move(url), std::move(json));
}
Routine NetworkManager::InsertLobbyinfo(std::string url, std::string json) {
  return LogOnly(std::move(url), std::move(json));
}
Routine NetworkManager::DeleteLobbyinfo(std::string url, std::string json) {
  return LogOnly(std::move(url), std::move(json));
}

// Shared by Game and InsertGame. With a registration in `after` it first waits for that answer;
// with null it posts at once.
Routine NetworkManager::ReceiveGameInfo(ENetworkFunctionType function, std::string url, std::string json,
                                        std::shared_ptr<const Registration> after) {
  const std::string name(NetworkFunctionName(function));
  // The owner is taken from the request, before json is moved away.
  const std::string member = ParseJsonRecord<GameInfo>(json).ValueOr(GameInfo()).emailaddress;
  if (after) {
    // The frame keeps `after` alive; the condition only looks at it.
    WaitUntil answered([registration = after.get()] { return registration->answered; });
    co_await answered;
    if (!after->accepted) {
      Debug::LogWarning(name + " of " + member + " is dropped: its registration was refused or did not get through.");
      co_return;
    }
  }
  // Read after the wait, so that states delivered while the registration was under way count as
  // known to the server.
  const std::uint64_t delivered = delivered_;
  const auto request = Post(url, std::move(json));
  co_await WaitForWebRequest(request);
  if (!LogAnswer(*request)) co_return;
  Result<GameInfo> gameInfo = ReadGameAnswer(request->text());
  if (!gameInfo) {
    Debug::LogError(name + " answer: " + gameInfo.Error().ToString());
    co_return;
  }
  if (const Snapshot* newer = NewerThanAnswer(member, delivered)) {
    // The client's progress; the record's number, owner and date stay the server's.
    Debug::Log("The " + name + " answer is older than the state of " + member + " being sent; that state is kept.");
    const GameInfo& own = newer->gameInfo;
    gameInfo->gamelevels = own.gamelevels;
    gameInfo->gamelevelprogress = own.gamelevelprogress;
    gameInfo->rankings = own.rankings;
    gameInfo->questid = own.questid;
    gameInfo->complete = own.complete;
  }
  // Passes the function along so that listeners can tell a fetched record from a newly created
  // one.
  onGameInfo.Raise(function, *gameInfo);
}

Routine NetworkManager::Game(std::string url, std::string json) {
  return ReceiveGameInfo(ENetworkFunctionType::Game, std::move(url), std::move(json), nullptr);
}
Routine NetworkManager::InsertGame(std::string url, std::string json) {
  std::shared_ptr<const Registration> after;
  // Only an unanswered registration of the same member holds the request back.
  if (registration_ && !registration_->answered &&
      ParseJsonRecord<GameInfo>(json).ValueOr(GameInfo()).emailaddress == registration_->member) {
    after = registration_;
  }
  return ReceiveGameInfo(ENetworkFunctionType::InsertGame, std::move(url), std::move(json), std::move(after));
}

Routine NetworkManager::AllLobbyinfo(std::string url) {
  // Sent without a body, as the room list needs no record.
  const auto request = Post(url, "", false);
  co_await WaitForWebRequest(request);
  if (!LogAnswer(*request)) co_return;
  Result<std::vector<LobbyInfo>> rooms = ReadRoomList(request->text());
  if (!rooms) {
    Debug::LogError("AllLobbyinfo answer: " + rooms.Error().ToString());
    co_return;
  }
  onLobbyInfos.Raise(*rooms);
}

Routine NetworkManager::Placeholder() { co_await WaitSeconds(1.0f); }

Routine NetworkManager::DeleteGame(const std::string& /*url*/, const std::string& /*json*/) { return Placeholder(); }
Routine NetworkManager::Items(const std::string& /*url*/, const std::string& /*json*/) { return Placeholder(); }
Routine NetworkManager::InsertItems(const std::string& /*url*/, const std::string& /*json*/) { return Placeholder(); }
Routine NetworkManager::UpdateItems(const std::string& /*url*/, const std::string& /*json*/) { return Placeholder(); }
Routine NetworkManager::DeleteItems(const std::string& /*url*/, const std::string& /*json*/) { return Placeholder(); }
Routine NetworkManager::InsertLobby(const std::string& /*url*/, const std::string& /*json*/) { return Placeholder(); }
Routine NetworkManager::DeleteLobby(const std::string& /*url*/, const std::string& /*json*/) { return Placeholder(); }

// Each call replaces the whole waiting state, so quick changes are not queued: of revisions 4, 5
// and 6 made during one send, only 6 is sent next. The total comes from the session if the state
// is its member's, otherwise from the settings, as for a change made before sign-in.
void NetworkManager::UpdateUserInfo(PlayerRegisterInfo playerInfo, GameInfo gameInfo) {
  const std::optional<std::int64_t> credited =
      playerInfo.emailaddress == sessionMember_ ? credited_ : StoredCredited(playerInfo.emailaddress);
  pending_ = Snapshot{std::move(playerInfo), std::move(gameInfo), ++revision_, credited};
  // newest_ keeps its copy after pending_ has been moved out for sending, which is what
  // NewerThanAnswer relies on.
  newest_ = pending_;
  // Stored before any sending starts, so the change outlasts a program that ends first.
  StoreUnsent();
  StartSynchronising();
}

void NetworkManager::StartSynchronising() {
  // One loop at a time keeps the states in order. A loop already running finds the new pending_ by
  // itself.
  if (!pending_ || token_.empty() || Engine::Current()->routines().IsRunning(sync_)) return;
  sync_ = StartRoutine(Synchronise());
}

// Posts the member record and then the game record, and reports through `outcome`. If the first
// post fails the second is not made; a retry sends both again.
Routine NetworkManager::SendSnapshot(Snapshot snapshot, std::shared_ptr<Delivery> outcome) {
  Debug::Log("json : " + WithoutPassword(snapshot.playerInfo));
  Json memberJson(snapshot.playerInfo);
  if (snapshot.credited) memberJson[kCreditedKey] = *snapshot.credited;
  const auto member = Post(Url(ENetworkFunctionType::UpdateMember), DumpJson(memberJson));
  co_await WaitForWebRequest(member);
  LogAnswer(*member);
  *outcome = DeliveryOf(*member);
  if (*outcome != Delivery::Sent) co_return;
  // Both records must go out under the same owner, whatever address the game record held.
  snapshot.gameInfo.emailaddress = snapshot.playerInfo.emailaddress;
  const auto game = Post(Url(ENetworkFunctionType::UpdateGame), DumpJson(Json(snapshot.gameInfo)));
  co_await WaitForWebRequest(game);
  LogAnswer(*game);
  *outcome = DeliveryOf(*game);
}

// Runs until nothing is pending or the session has ended. UpdateUserInfo or the next answer with a
// token starts it again.
Routine NetworkManager::Synchronise() {
  float retry = kFirstRetrySeconds;
  while (pending_ && !token_.empty()) {
    if (pending_->playerInfo.emailaddress != sessionMember_) {
      // The session may change only its own member's records.
      Debug::LogWarning("An update of " + pending_->playerInfo.emailaddress + " is dropped: the signed-in member is " +
                        sessionMember_ + ".");
      // A dropped state counts as delivered, otherwise it would go on overriding the server's
      // answers in NewerThanAnswer.
      delivered_ = std::max(delivered_, pending_->revision);
      pending_.reset();
      StoreUnsent();
      continue;
    }
    // Moves the state out so that UpdateUserInfo can fill pending_ during the send, while sending_
    // still lets StoreUnsent save this one.
    sending_ = std::exchange(pending_, std::nullopt);
    const auto outcome = std::make_shared<Delivery>(Delivery::Retry);
    co_await SendSnapshot(*sending_, outcome);
    Snapshot sent = *std::exchange(sending_, std::nullopt);
    switch (*outcome) {
      case Delivery::Sent:
        // The maximum keeps delivered_ from ever going back.
        delivered_ = std::max(delivered_, sent.revision);
        retry = kFirstRetrySeconds;
        break;
      case Delivery::Refused:
        delivered_ = std::max(delivered_, sent.revision);
        // The server will not take this state however often it is sent; a newer one may do.
        Debug::LogError("The server refused the update of " + sent.playerInfo.emailaddress + "; it is dropped.");
        break;
      case Delivery::SessionEnded:
      case Delivery::Retry:
        if (!pending_) pending_ = std::move(sent);  // a newer change replaces the failed one
        if (*outcome == Delivery::SessionEnded) {
          // Clearing the token ends the loop after the StoreUnsent below. The state stays in
          // pending_ for TakeSession to pick up.
          token_.clear();  // sent again after the next sign-in
          break;
        }
        // Saved before the pause, since the program may end during it.
        StoreUnsent();
        co_await WaitSeconds(retry);
        // The pause doubles after each failure up to kMaxRetrySeconds: first 1, then 2, then 4
        // times kFirstRetrySeconds. A delivery sets it back.
        retry = std::min(retry * 2.0f, kMaxRetrySeconds);
        break;
    }
    // With nothing left pending this removes the stored copy, so a delivered or refused state is
    // not sent again after a restart.
    StoreUnsent();
  }
}

void NetworkManager::StoreUnsent() const {
  // A pending state is always newer than the one being sent, so it wins. During a send with no
  // newer change, the one under way is still stored, as it may yet fail.
  const std::optional<Snapshot>& newest = pending_ ? pending_ : sending_;
  if (!newest) {
    if (Settings::HasKey(kUnsentUpdateKey)) Settings::DeleteKey(kUnsentUpdateKey);
    return;
  }
  Json stored = Json::object();
  stored["member"] = Json(newest->playerInfo);
  stored["member"].erase("password");  // never stored: an update never changes it
  stored["game"] = Json(newest->gameInfo);
  if (newest->credited) stored[kCreditedKey] = *newest->credited;
  Settings::SetString(kUnsentUpdateKey, DumpJson(stored));
}

// Only fills pending_; sending starts once a sign-in brings a token.
void NetworkManager::LoadUnsent() {
  if (!Settings::HasKey(kUnsentUpdateKey)) return;
  const Result<Json> stored = ParseJson(Settings::GetString(kUnsentUpdateKey));
  if (!stored || !stored->is_object() || !stored->contains("member") || !stored->contains("game")) {
    Debug::LogWarning("The stored unsent update is unreadable and is dropped.");
    // Deleted so that the same unreadable text is not met again at the next start.
    Settings::DeleteKey(kUnsentUpdateKey);
    return;
  }
  std::optional<std::int64_t> credited;
  if (stored->contains(kCreditedKey)) credited = JsonValue(*stored, kCreditedKey, std::int64_t{0});
  // The stored text holds no revision, so the state gets the next one of this run.
  pending_ = Snapshot{stored->at("member").get<PlayerRegisterInfo>(), stored->at("game").get<GameInfo>(), ++revision_,
                      credited};
  newest_ = pending_;
}

void NetworkManager::ObserveCredited(const std::string& member, std::int64_t total) {
  // Totals only grow, so one that is equal or smaller comes from a repeated or late answer and is
  // ignored. With 1000 held, 1300 raises 300 coins; a second 1300 raises nothing, so no purchase
  // is added twice.
  if (member != sessionMember_ || (credited_ && total <= *credited_)) return;
  // Unknown so far (a server that told no total at sign-in): nothing to add to.
  const bool known = credited_.has_value();
  const std::int64_t added = known ? total - *credited_ : 0;
  SetCredited(total);
  // The event carries an int, so a larger difference is capped. A first total is stored without an
  // event.
  if (known) onCoinsCredited.Raise(static_cast<int>(std::min<std::int64_t>(added, std::numeric_limits<int>::max())));
}

// An unknown total also removes the stored one, so that StoredCredited cannot return an outdated
// figure.
void NetworkManager::SetCredited(std::optional<std::int64_t> credited) {
  credited_ = credited;
  if (!credited) {
    if (Settings::HasKey(kCreditedTotalKey)) Settings::DeleteKey(kCreditedTotalKey);
    return;
  }
  // Stored together with its member, which StoredCredited checks before using the figure.
  Settings::SetString(kCreditedTotalKey, DumpJson(Json{{"member", sessionMember_}, {"credited", *credited}}));
}

std::optional<std::int64_t> NetworkManager::StoredCredited(const std::string& member) {
  if (member.empty() || !Settings::HasKey(kCreditedTotalKey)) return std::nullopt;
  const Result<Json> stored = ParseJson(Settings::GetString(kCreditedTotalKey));
  if (!stored || JsonValue(*stored, "member", "") != member) return std::nullopt;
  // The default of -1 marks a missing entry, because 0 is a valid total.
  const std::int64_t credited = JsonValue(*stored, "credited", std::int64_t{-1});
  return credited >= 0 ? std::optional<std::int64_t>(credited) : std::nullopt;
}

void NetworkManager::SendReceipt(PurchaseReceipt receipt, ReceiptAnswered answered) {
  StartRoutine(Receipt(std::move(receipt), std::move(answered)));
}

// Repeats until the server credits the receipt, reports it credited elsewhere or refuses it. Each
// of these ends calls `answered` once, if it is set; failures in between are not reported to the
// caller.
Routine NetworkManager::Receipt(PurchaseReceipt receipt, ReceiptAnswered answered) {
  float retry = kFirstRetrySeconds;
  for (;;) {
    if (token_.empty()) {
      WaitUntil session([this] { return !token_.empty(); });
      co_await session;
    }
    // Set anew on each attempt, so after a change of session the receipt names the member whose
    // token it carries.
    receipt.emailaddress = sessionMember_;
    const auto request = Post(BaseUrl() + kReceiptFunction, DumpJson(Json(receipt)));
    co_await WaitForWebRequest(request);
    const bool read = LogAnswer(*request);
    const long status = request->responseCode();
    if (read) {
      Result<PurchaseReceiptAnswer> answer = ParseJsonRecord<PurchaseReceiptAnswer>(request->text());
      if (answer) {
        // Raises the total before the callback runs, so the callback already finds the coins
        // counted.
        ObserveCredited(answer->emailaddress, answer->credited);
        if (answered) answered(ReceiptOutcome::Credited, *answer);
        co_return;
      }
      Debug::LogError("Receipt answer: " + answer.Error().ToString());
    } else if (!request->isNetworkError() && status == 409) {
      // 409 has its own branch ahead of DeliveryOf, which would class it as Refused.
      if (answered) answered(ReceiptOutcome::CreditedElsewhere, PurchaseReceiptAnswer{});
      co_return;
    } else if (DeliveryOf(*request) == Delivery::Refused) {
      Debug::LogError("The server refused the receipt of purchase " + receipt.purchaseid + ".");
      if (answered) answered(ReceiptOutcome::Refused, PurchaseReceiptAnswer{});
      co_return;
    }
    // Not answered (or not readably): sent again; the server credits it once all the same.
    co_await WaitSeconds(retry);
    // Doubles the pause up to the same limit as in Synchronise.
    retry = std::min(retry * 2.0f, kMaxRetrySeconds);
  }
}
