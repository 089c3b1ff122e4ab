/*
 * Answers the operations of the game's protocol. Handle looks the operation up by name and runs
 * its member function, which as a rule reads the JSON body into a record, has Authenticate tie the
 * session token to an account, checks the values, calls the store and shapes the answer. SignIn
 * and Register take no token and end in SignedIn, which issues one. Helpers that may refuse return
 * a variant of the value or the finished refusal, so a caller must test for the refusal before it
 * takes the value.
 */
#include "server/GameService.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <utility>

#include "net/records/PurchaseRecords.h"
#include "server/SessionToken.h"

namespace {

// Fills the fields by position: status, empty body, reason, no retry time. SignIn builds its 429
// by hand because that answer carries a wait.
ServiceAnswer Refuse(int status, std::string reason) { return ServiceAnswer{status, {}, std::move(reason), {}}; }

ServiceAnswer Answer(const Json& body) { return ServiceAnswer{200, DumpJson(body), {}, {}}; }

// The game reads Game, InsertGame and UpdateGame answers as an array of one record.
template <class T>
ServiceAnswer AnswerList(const T& record) {
  return Answer(Json::array({Json(record)}));
}

// Addresses compare without regard to the case of ASCII letters, so "A@x.org" is "a@x.org".
std::string NormalisedEmail(std::string email) {
  // Only the bytes 'A' to 'Z' change, by arithmetic, so the locale plays no part and the bytes of
  // a UTF-8 letter outside ASCII stay as they are.
  std::transform(email.begin(), email.end(), email.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return email;
}

// A check of shape only: "a@b" passes, "@b" and "a@" do not. The npos test must stay: for a text
// without '@', at + 1 wraps round to 0 and the other position tests would pass.
bool PlausibleEmail(std::string_view email) {
  const auto at = email.find('@');
  return email.size() <= 254 && at != std::string_view::npos && at > 0 && at + 1 < email.size() &&
         email.find_first_of(" \t\r\n") == std::string_view::npos;
}

// Whether `given` (a value of the request) is what reading it into the record kept: reading falls
// back to the default for a value of another type or out of the field's range, which would store
// something the client did not send.
bool ReadAsGiven(const Json& given, const Json& kept) {
  // The record holds a float, so the number sent is narrowed before comparing: 0.1 as a double
  // differs from 0.1f widened back, and a plain comparison would refuse it. The range test comes
  // first because converting a double beyond the float range is undefined. A whole number such as
  // 3 is accepted for such a field.
  if (kept.is_number_float()) {
    if (!given.is_number()) return false;
    const double number = given.get<double>();
    return std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max() &&
           static_cast<float>(number) == kept.get<float>();
  }
  // Other types must match exactly: if "5" in quotes was sent and the field fell back to 0, the
  // two differ and the request is refused.
  return given == kept;
}

// Gives date and time in UTC, whatever the server's time zone: 0 becomes "1970-01-01 00:00:00".
// gmtime_r writes into the local struct, so requests on several threads do not share a buffer.
std::string Today(std::int64_t now) {
  const auto seconds = static_cast<std::time_t>(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
  return text;
}

// The request's record: the body must be a JSON object whose known keys all hold values of the
// field's type and range; unknown keys are ignored, absent ones keep their defaults.
template <class T>
std::variant<T, ServiceAnswer> ReadRecord(std::string_view body) {
  auto parsed = ParseJson(body);
  // The parser's message quotes the text it read, which may hold a password: not logged.
  if (!parsed) return Refuse(400, "malformed JSON");
  // Valid JSON may still be a list or a bare number, which has no keys for the loop below to
  // compare.
  if (!parsed->is_object()) return Refuse(400, "the body is no JSON object");
  T record{};
  try {
    record = parsed->template get<T>();
  } catch (const Json::exception&) {
    return Refuse(400, "the body is no record");
  }
  // Writing the record back to JSON shows what reading kept. Each key sent is then compared with
  // its counterpart, so a value that was silently replaced by a default is refused instead of
  // stored.
  const Json kept(record);
  for (const auto& [key, value] : parsed->items()) {
    // A key the record does not write back is skipped here; that is how "credited" can ride in an
    // UpdateMember body and be read separately by ReadCreditedSeen.
    const auto field = kept.find(key);
    if (field != kept.end() && !ReadAsGiven(value, *field)) {
      return Refuse(400, "key \"" + key + "\": wrong type or out of range");
    }
  }
  return record;
}

// The credited total an UpdateMember's balance already holds (the key beside the record's): none
// when absent, a refusal when it is no whole number from 0 up.
std::variant<std::optional<std::int64_t>, ServiceAnswer> ReadCreditedSeen(std::string_view body) {
  // Parses the body a second time, since the record does not carry this key. UpdateMember calls
  // this after ReadRecord has accepted the same body, so the fallback for malformed text does not
  // arise there.
  const auto parsed = ParseJson(body);
  if (!parsed || !parsed->is_object()) return std::optional<std::int64_t>();
  const auto found = parsed->find(kCreditedKey);
  if (found == parsed->end()) return std::optional<std::int64_t>();
  // is_number_integer holds for signed and unsigned values alike, and 5.0 fails it. An unsigned
  // value above the int64 maximum, such as 9223372036854775808, must be caught here: read as int64
  // below it would turn negative.
  if (!found->is_number_integer() ||
      (found->is_number_unsigned() &&
       found->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))) {
    return Refuse(400, "key \"credited\": wrong type or out of range");
  }
  const auto seen = found->get<std::int64_t>();
  if (seen < 0) return Refuse(400, "key \"credited\": wrong type or out of range");
  return std::optional<std::int64_t>(seen);
}

// Store ids are short printable texts; anything else is no purchase of a store.
bool PlausibleStoreId(std::string_view id) {
  // all_of is true for an empty text, hence the separate test. The comparison with ' ' refuses
  // spaces and control characters, and 0x7f is the one control character above the printable ASCII
  // range.
  return !id.empty() && id.size() <= 256 &&
         std::all_of(id.begin(), id.end(), [](char c) { return c > ' ' && c != '\x7f'; });
}

}  // namespace

// The store is held by reference and must outlive the service. The hasher and the limiters read
// options_, not the parameter, which has been moved from by then; this relies on options_ being
// declared before them in the class.
GameService::GameService(Storage& storage, ServiceOptions options)
    : storage_(storage),
      options_(std::move(options)),
      hasher_(options_.hashCost, options_.hashConcurrency),
      accountFailures_(options_.failuresPerAccount, options_.failureWindowSeconds),
      addressFailures_(options_.failuresPerAddress, options_.failureWindowSeconds) {}

// Built once, on first use, which the language makes thread-safe. The names are views of string
// literals, so those handed out by Operations stay valid for the whole run. A new operation needs
// its entry here; the HTTP front then routes it without further change.
const std::vector<std::pair<std::string_view, GameService::Operation>>& GameService::Table() {
  static const std::vector<std::pair<std::string_view, Operation>> table = {
      {"User", &GameService::SignIn},
      {"InsertMember", &GameService::Register},
      {"UpdateMember", &GameService::UpdateMember},
      {"DeleteMember", &GameService::DeleteMember},
      {"Game", &GameService::Game},
      {"InsertGame", &GameService::InsertGame},
      {"UpdateGame", &GameService::UpdateGame},
      {"Lobbyinfo", &GameService::Lobby},
      {"InsertLobbyinfo", &GameService::InsertLobby},
      {"DeleteLobbyinfo", &GameService::DeleteLobby},
      {"AllLobbyinfo", &GameService::AllLobbies},
      {"Receipt", &GameService::Receipt},
  };
  return table;
}

std::vector<std::string_view> GameService::Operations() {
  std::vector<std::string_view> names;
  for (const auto& entry : Table()) names.push_back(entry.first);
  return names;
}

// The one clock of the service: session expiry, sign-in windows and registration dates go by it,
// so a clock passed in the options moves them together.
std::int64_t GameService::Now() const {
  if (options_.now) return options_.now();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Names match exactly, with regard to case. The table is short enough to search from the front for
// each request.
ServiceAnswer GameService::Handle(const ServiceRequest& request) {
  for (const auto& [name, operation] : Table()) {
    if (name == request.operation) return (this->*operation)(request);
  }
  return Refuse(404, "no such operation");
}

// The detail goes to the log alone; the client gets a fixed text that tells nothing of the store.
ServiceAnswer GameService::StoreFailure(const ::Error& error) {
  if (options_.log) options_.log("store failure: " + error.ToString());
  return Refuse(500, "store failure");
}

// Shared end of SignIn and Register. The store receives only the token's hash, so this answer is
// the one place where the token itself leaves the service. Expired sessions are swept first, and a
// failure there ends the sign-in as well. By default a session expires 2,592,000 seconds (30 days)
// after now.
ServiceAnswer GameService::SignedIn(const StoredMember& member) {
  const SessionToken session = SessionToken::Generate();
  const std::int64_t now = Now();
  if (auto swept = storage_.DeleteExpiredSessions(now); !swept) return StoreFailure(swept.Error());
  if (auto stored = storage_.InsertSession(session.hash, member.id, now + options_.sessionSeconds); !stored) {
    return StoreFailure(stored.Error());
  }
  // The token rides beside the record's keys: the game's record reader ignores it.
  Json body(member.profile);
  // Tells the client which credited total its balance includes, so that it can name that total in
  // a later UpdateMember.
  body[kCreditedKey] = member.credited;
  body["token"] = session.token;
  return Answer(body);
}

// Goes from token to hash to session to member, then compares addresses. 401 means there is no
// usable session; 403 means the session is good but the record names another account. Callers act
// on the member returned here, not on the address sent.
GameService::Or<StoredMember> GameService::Authenticate(const ServiceRequest& request, std::string_view recordEmail) {
  constexpr std::string_view kScheme = "Bearer ";
  // The scheme is matched as written, with its case and the single space after it.
  if (!request.authorization.starts_with(kScheme)) return Refuse(401, "no session token");
  const std::string hash = SessionToken::HashOf(request.authorization.substr(kScheme.size()));
  if (hash.empty()) return Refuse(401, "no session token");
  auto session = storage_.FindSession(hash, Now());
  if (!session) return StoreFailure(session.Error());
  // The Result and the optional inside it say different things: an error is a store failure, an
  // empty optional is a session not found or past its time.
  if (!*session) return Refuse(401, "unknown or expired session");
  auto member = storage_.FindMemberById(**session);
  if (!member) return StoreFailure(member.Error());
  // A session may outlive the look-up of its member, for instance when the account is deleted
  // between the two calls. The answer is the same as for an unknown session.
  if (!*member) return Refuse(401, "unknown or expired session");
  // The stored address was normalised by Register, so normalising the given one is enough to
  // compare them without regard to case.
  if (NormalisedEmail(std::string(recordEmail)) != (*member)->profile.emailaddress) {
    return Refuse(403, "the record is not the signed-in account's");
  }
  return std::move(**member);
}

ServiceAnswer GameService::SignIn(const ServiceRequest& request) {
  auto read = ReadRecord<PlayerRegisterInfo>(request.body);
  if (auto* refused = std::get_if<ServiceAnswer>(&read)) return std::move(*refused);
  const auto& credentials = std::get<PlayerRegisterInfo>(read);
  const std::string email = NormalisedEmail(credentials.emailaddress);
  const std::string accountKey = "account " + email;
  const std::string addressKey = "address " + std::string(request.address);
  const std::int64_t now = Now();
  // The longer of the two waits counts: with 120 seconds left for the account and 300 for the
  // address, the client is told 300. The test stands before the look-up and the hashing, so a
  // blocked attempt costs neither.
  const auto wait = std::max(accountFailures_.Blocked(accountKey, now).value_or(0),
                             addressFailures_.Blocked(addressKey, now).value_or(0));
  if (wait > 0) return ServiceAnswer{429, {}, "too many failed sign-ins", wait};

  auto member = storage_.FindMember(email);
  if (!member) return StoreFailure(member.Error());
  bool matches = false;
  if (*member) {
    matches = hasher_.Verify(credentials.password, (*member)->passwordHash);
  } else {
    // An unknown address goes through the hasher too, and below it gets the same status and reason
    // as a wrong password. An early return here would set the two cases apart.
    hasher_.VerifyNothing(credentials.password);
  }
  if (!matches) {
    accountFailures_.Failed(accountKey, now);
    addressFailures_.Failed(addressKey, now);
    return Refuse(401, "wrong e-mail address or password");
  }
  // Only the account's limiter hears of the success. Failures counted against the address stay, so
  // signing in to one account does not clear those made on others from the same place.
  accountFailures_.Succeeded(accountKey);
  return SignedIn(**member);
}

ServiceAnswer GameService::Register(const ServiceRequest& request) {
  auto read = ReadRecord<PlayerRegisterInfo>(request.body);
  if (auto* refused = std::get_if<ServiceAnswer>(&read)) return std::move(*refused);
  auto& profile = std::get<PlayerRegisterInfo>(read);
  // Normalised before it is checked and stored, because sign-in looks members up by the normalised
  // form.
  profile.emailaddress = NormalisedEmail(profile.emailaddress);
  if (!PlausibleEmail(profile.emailaddress)) return Refuse(400, "no valid e-mail address");
  // Counts bytes, not characters: a letter outside ASCII counts for two or more in UTF-8.
  if (profile.password.size() < options_.minPasswordLength) {
    return Refuse(400, "the password is shorter than " + std::to_string(options_.minPasswordLength));
  }
  if (profile.gamepoint < 0 || profile.kavucoin < 0) return Refuse(400, "coins out of range");
  // A hashing error takes the same way out as a store error: logged, and answered with 500.
  auto hash = hasher_.Hash(profile.password);
  if (!hash) return StoreFailure(hash.Error());
  auto member = storage_.InsertMember(profile, *hash);
  if (!member) return StoreFailure(member.Error());
  // An empty result means the address exists already. There is no look-up beforehand, so the
  // insert itself decides between two registrations of one address.
  if (!*member) return Refuse(409, "the e-mail address is taken");
  // The game record exists from the start: the game asks for it right after registering,
  // without waiting for the registration's answer.
  GameInfo initial;
  initial.regdate = Today(Now());
  if (auto game = storage_.EnsureGame((*member)->id, initial); !game) return StoreFailure(game.Error());
  return SignedIn(**member);
}

ServiceAnswer GameService::UpdateMember(const ServiceRequest& request) {
  auto read = ReadRecord<PlayerRegisterInfo>(request.body);
  if (auto* refused = std::get_if<ServiceAnswer>(&read)) return std::move(*refused);
  auto& profile = std::get<PlayerRegisterInfo>(read);
  auto account = Authenticate(request, profile.emailaddress);
  if (auto* refused = std::get_if<ServiceAnswer>(&account)) return std::move(*refused);
  const auto& member = std::get<StoredMember>(account);
  // Zero is allowed. The test follows Authenticate, so a caller without a session gets 401
  // whatever the numbers are.
  if (profile.gamepoint < 0 || profile.kavucoin < 0) return Refuse(400, "coins out of range");
  // The password is the sign-in's business: an update never sees it.
  profile.password.clear();
  // Keeps the stored spelling: the request may have written the same address in other case.
  profile.emailaddress = member.profile.emailaddress;
  auto seen = ReadCreditedSeen(request.body);
  if (auto* refused = std::get_if<ServiceAnswer>(&seen)) return std::move(*refused);
  // The store gets the new balance with the credited total it was based on. If the client had seen
  // 500 and the total is now 700, the difference shows that 200 came in after that balance was
  // read. Without the key the store is given no total.
  auto updated = storage_.UpdateMember(member.id, profile, std::get<std::optional<std::int64_t>>(seen));
  if (!updated) return StoreFailure(updated.Error());
  return Answer(Json(*updated));
}

ServiceAnswer GameService::DeleteMember(const ServiceRequest& request) {
  auto read = ReadRecord<PlayerRegisterInfo>(request.body);
  if (auto* refused = std::get_if<ServiceAnswer>(&read)) return std::move(*refused);
  // The address only confirms the account; the id passed to the store comes from the session.
  auto account = Authenticate(request, std::get<PlayerRegisterInfo>(read).emailaddress);
  if (auto* refused = std::get_if<ServiceAnswer>(&account)) return std::move(*refused);
  // Its sessions go with it: the token that asked is no longer good for anything.
  if (auto removed = storage_.DeleteMember(std::get<StoredMember>(account).id); !removed) {
    return StoreFailure(removed.Error());
  }
  // Answers "{}" rather than nothing, since the game takes an empty body for "no record".
  return Answer(Json::object());
}

ServiceAnswer GameService::Game(const ServiceRequest& request) {
  auto read = ReadRecord<GameInfo>(request.body);
  if (auto* refused = std::get_if<ServiceAnswer>(&read)) return std::move(*refused);
  auto account = Authenticate(request, std::get<GameInfo>(read).emailaddress);
  if (auto* refused = std::get_if<ServiceAnswer>(&account)) return std::move(*refused);
  auto game = storage_.FindGame(std::get<StoredMember>(account).id);
  if (!game) return StoreFailure(game.Error());
  if (!*game) return Refuse(404, "no game record");
  return AnswerList(**game);
}

// Of the record sent, only the e-mail address is used. The game starts from the defaults and
// today's date, so levels or progress in the body have no effect here.
ServiceAnswer GameService::InsertGame(const ServiceRequest& request) {
  auto read = ReadRecord<GameInfo>(request.body);
  if (auto* refused = std::get_if<ServiceAnswer>(&read)) return std::move(*refused);
  auto account = Authenticate(request, std::get<GameInfo>(read).emailaddress);
  if (auto* refused = std::get_if<ServiceAnswer>(&account)) return std::move(*refused);
  // Registration made the record already; asking again answers the one there is.
  GameInfo initial;
  initial.regdate = Today(Now());
  auto game = storage_.EnsureGame(std::get<StoredMember>(account).id, initial);
  if (!game) return StoreFailure(game.Error());
  return AnswerList(*game);
}

ServiceAnswer GameService::UpdateGame(const ServiceRequest& request) {
  auto read = ReadRecord<GameInfo>(request.body);
  if (auto* refused = std::get_if<ServiceAnswer>(&read)) return std::move(*refused);
  const auto& game = std::get<GameInfo>(read);
  auto account = Authenticate(request, game.emailaddress);
  if (auto* refused = std::get_if<ServiceAnswer>(&account)) return std::move(*refused);
  if (game.gamelevels < 0) return Refuse(400, "level out of range");
  // Written as a negated range so that a NaN, which fails both comparisons, is refused too. 0 and
  // 99.5 pass, 100 does not.
  if (!(game.gamelevelprogress >= 0.0f && game.gamelevelprogress < 100.0f)) {
    return Refuse(400, "level progress out of range");
  }
  auto stored = storage_.UpdateGame(std::get<StoredMember>(account).id, game);
  if (!stored) return StoreFailure(stored.Error());
  if (!*stored) return Refuse(404, "no game record");
  return AnswerList(**stored);
}

ServiceAnswer GameService::Lobby(const ServiceRequest& request) {
  auto read = ReadRecord<LobbyInfo>(request.body);
  if (auto* refused = std::get_if<ServiceAnswer>(&read)) return std::move(*refused);
  const auto& query = std::get<LobbyInfo>(read);
  // A positive room number takes precedence over an address in the same query. Zero or less counts
  // as not given and leads to the search by address.
  if (query.lobbyno > 0) {
    auto room = storage_.FindLobby(query.lobbyno);
    if (!room) return StoreFailure(room.Error());
    // A room not found is an empty list with status 200, unlike Game, which answers 404 for a
    // missing record.
    return Answer(*room ? Json::array({Json(**room)}) : Json::array());
  }
  if (query.emailaddress.empty()) return Refuse(400, "no lobbyno and no emailaddress");
  auto rooms = storage_.Lobbies(NormalisedEmail(query.emailaddress));
  if (!rooms) return StoreFailure(rooms.Error());
  return Answer(Json(*rooms));
}

ServiceAnswer GameService::InsertLobby(const ServiceRequest& request) {
  auto read = ReadRecord<LobbyInfo>(request.body);
  if (auto* refused = std::get_if<ServiceAnswer>(&read)) return std::move(*refused);
  const auto& room = std::get<LobbyInfo>(read);
  auto account = Authenticate(request, room.emailaddress);
  if (auto* refused = std::get_if<ServiceAnswer>(&account)) return std::move(*refused);
  if (room.roomname.empty()) return Refuse(400, "no roomname");
  // The room is filed under the session's member, and the answer is the record as the store
  // returns it, not as it was sent.
  auto stored = storage_.InsertLobby(std::get<StoredMember>(account).id, room);
  if (!stored) return StoreFailure(stored.Error());
  return AnswerList(*stored);
}

ServiceAnswer GameService::DeleteLobby(const ServiceRequest& request) {
  auto read = ReadRecord<LobbyInfo>(request.body);
  if (auto* refused = std::get_if<ServiceAnswer>(&read)) return std::move(*refused);
  const auto& room = std::get<LobbyInfo>(read);
  auto account = Authenticate(request, room.emailaddress);
  if (auto* refused = std::get_if<ServiceAnswer>(&account)) return std::move(*refused);
  // The member's id goes along with the room number, so another account's room and one that does
  // not exist both end in the 404 below.
  auto removed = storage_.DeleteLobby(std::get<StoredMember>(account).id, room.lobbyno);
  if (!removed) return StoreFailure(removed.Error());
  if (!*removed) return Refuse(404, "no such room of this account");
  return Answer(Json::object());
}

// Reads neither body nor token. Passing no address asks for the rooms of every account, where
// Lobby passes one to narrow the list.
ServiceAnswer GameService::AllLobbies(const ServiceRequest& /*request*/) {
  auto rooms = storage_.Lobbies(std::nullopt);
  if (!rooms) return StoreFailure(rooms.Error());
  return Answer(Json(*rooms));
}

ServiceAnswer GameService::Receipt(const ServiceRequest& request) {
  auto read = ReadRecord<PurchaseReceipt>(request.body);
  if (auto* refused = std::get_if<ServiceAnswer>(&read)) return std::move(*refused);
  const auto& receipt = std::get<PurchaseReceipt>(read);
  auto account = Authenticate(request, receipt.emailaddress);
  if (auto* refused = std::get_if<ServiceAnswer>(&account)) return std::move(*refused);
  const auto& member = std::get<StoredMember>(account);
  if (!PlausibleStoreId(receipt.purchaseid)) return Refuse(400, "no valid purchaseid");
  if (!PlausibleStoreId(receipt.productid)) return Refuse(400, "no valid productid");
  if (receipt.coins <= 0) return Refuse(400, "coins out of range");
  // Recording and crediting are one store call, so sending a receipt again after a lost answer
  // does not add the coins twice.
  auto credited = storage_.CreditPurchase(
      member.id, StoredPurchase{receipt.purchaseid, member.id, receipt.productid, receipt.coins});
  if (!credited) return StoreFailure(credited.Error());
  // Another account's purchase: credited there already, and nothing of that account is told.
  if (credited->purchase.memberId != member.id) return Refuse(409, "the purchase was credited to another account");
  // Filled from the stored purchase, not from the request: if an id recorded with 200 coins comes
  // again with 500, the answer says 200 and marks it repeated.
  PurchaseReceiptAnswer answer;
  answer.emailaddress = member.profile.emailaddress;
  answer.purchaseid = credited->purchase.purchaseId;
  answer.productid = credited->purchase.productId;
  answer.coins = credited->purchase.coins;
  answer.repeated = credited->repeated;
  answer.credited = credited->credited;
  answer.gamepoint = credited->gamepoint;
  return Answer(Json(answer));
}
