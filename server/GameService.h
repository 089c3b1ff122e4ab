#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "server/PasswordHasher.h"
#include "server/RateLimiter.h"
#include "server/Storage.h"

// One request of the game's protocol, as the transport received it.
struct ServiceRequest {
  std::string_view operation;      // "User", "UpdateGame", ...
  std::string_view body;           // JSON text
  std::string_view authorization;  // the Authorization header: "Bearer <token>"
  std::string_view address;        // the client's address, for the sign-in limits
};

// What to answer. A refused request has an empty body (the game reads any body as a record, and
// an empty one is what it takes for "no record"); `reason` says why, for the log and a header.
struct ServiceAnswer {
  int status = 200;
  std::string body;
  std::string reason;
  std::optional<std::int64_t> retryAfterSeconds;
};

struct ServiceOptions {
  PasswordHashCost hashCost = PasswordHashCost::Interactive;
  std::size_t hashConcurrency = 4;
  std::size_t minPasswordLength = 8;
  std::int64_t sessionSeconds = 30 * 24 * 3600;
  // Failed sign-ins allowed per window before the account, or the address, waits for its end.
  int failuresPerAccount = 5;
  int failuresPerAddress = 20;
  std::int64_t failureWindowSeconds = 15 * 60;
  // Seconds since the epoch; the system clock when empty (tests pass their own).
  std::function<std::int64_t()> now;
  // Where failures of the store go (never with a password or a token in them).
  std::function<void(const std::string&)> log;
};

// The game's server operations over a store, independent of the transport. Sign-in and
// registration hand out a session token; every operation that reads or changes an account takes
// it and acts on that account alone: the e-mail address in the record must be the token's. The
// password is hashed on registration, never stored, answered or logged, and never changed by an
// update. Numbers are taken only when they are of the record's type and in range. Thread-safe.
class GameService {
public:
  GameService(Storage& storage, ServiceOptions options);

  // The names of the operations, each answered at "/" + name.
  static std::vector<std::string_view> Operations();
  ServiceAnswer Handle(const ServiceRequest& request);
  std::int64_t Now() const;

private:
  template <class T>
  using Or = std::variant<T, ServiceAnswer>;  // a value, or the answer that refuses the request
  using Operation = ServiceAnswer (GameService::*)(const ServiceRequest&);

  static const std::vector<std::pair<std::string_view, Operation>>& Table();
  ServiceAnswer SignIn(const ServiceRequest& request);
  ServiceAnswer Register(const ServiceRequest& request);
  ServiceAnswer UpdateMember(const ServiceRequest& request);
  ServiceAnswer DeleteMember(const ServiceRequest& request);
  ServiceAnswer Game(const ServiceRequest& request);
  ServiceAnswer InsertGame(const ServiceRequest& request);
  ServiceAnswer UpdateGame(const ServiceRequest& request);
  ServiceAnswer Lobby(const ServiceRequest& request);
  ServiceAnswer InsertLobby(const ServiceRequest& request);
  ServiceAnswer DeleteLobby(const ServiceRequest& request);
  ServiceAnswer AllLobbies(const ServiceRequest& request);
  // A store purchase: recorded and credited to the signed-in member in one transaction, once
  // per purchase id; a purchase id seen before is answered as recorded then, with the member's
  // totals of now.
  ServiceAnswer Receipt(const ServiceRequest& request);

  // The signed-in account whose record this is: the session of the request's token, and the
  // record's e-mail address that of its account.
  Or<StoredMember> Authenticate(const ServiceRequest& request, std::string_view recordEmail);
  ServiceAnswer SignedIn(const StoredMember& member);
  ServiceAnswer StoreFailure(const ::Error& error);

  Storage& storage_;
  ServiceOptions options_;
  PasswordHasher hasher_;
  RateLimiter accountFailures_;
  RateLimiter addressFailures_;
};
