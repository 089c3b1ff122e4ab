#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>

#include "base/Result.h"

// How much work and memory one argon2id hash costs.
enum class PasswordHashCost {
  Interactive,  // libsodium's interactive limits: the server's cost
  Minimum,      // the smallest cost libsodium takes: only for tests, which hash many passwords
};

// Hashes and checks passwords with argon2id. Each hash takes its cost in memory (64 MiB at the
// interactive limits), so at most `concurrency` of them run at once and the others wait their
// turn: a burst of sign-ins queues instead of exhausting the memory.
class PasswordHasher {
public:
  PasswordHasher(PasswordHashCost cost, std::size_t concurrency);

  // The encoded hash (algorithm, parameters, salt and hash in one text).
  Result<std::string> Hash(std::string_view password);
  // Whether the password matches an encoded hash; false for a hash that cannot be read.
  bool Verify(std::string_view password, const std::string& encoded);
  // Does the work of a check that fails, for a sign-in whose account does not exist, so that
  // its answer takes as long as one with a wrong password.
  void VerifyNothing(std::string_view password);

private:
  class Turn;

  unsigned long long opsLimit_;
  std::size_t memLimit_;
  std::size_t concurrency_;
  std::mutex mutex_;
  std::condition_variable released_;
  std::size_t running_ = 0;
  std::string decoy_;  // a hash of no one's password, checked by VerifyNothing
};
