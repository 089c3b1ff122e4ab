/*
 * Turns passwords into argon2id hashes and checks them through libsodium, with a limit on how many
 * of these run at once. Hash and Verify each hold a Turn for their whole length, and the Turns
 * count themselves in state shared under one mutex. The constructor readies libsodium and then
 * hashes random bytes, so that VerifyNothing has a hash to check against.
 */
#include "server/PasswordHasher.h"

#include <sodium.h>

#include <algorithm>
#include <array>

// Holds one of the hasher's places for the length of one hash.
class PasswordHasher::Turn {
public:
  explicit Turn(PasswordHasher& hasher) : hasher_(hasher) {
    std::unique_lock lock(hasher_.mutex_);
    // With a concurrency of 2, a third caller waits here until one of the first two has finished.
    hasher_.released_.wait(lock, [this] { return hasher_.running_ < hasher_.concurrency_; });
    ++hasher_.running_;
  }
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;
  ~Turn() {
    {
      const std::lock_guard lock(hasher_.mutex_);
      --hasher_.running_;
    }
    // The mutex is free by now, so the woken thread need not wait for it.
    hasher_.released_.notify_one();
  }

private:
  PasswordHasher& hasher_;
};

PasswordHasher::PasswordHasher(PasswordHashCost cost, std::size_t concurrency)
    : opsLimit_(cost == PasswordHashCost::Interactive ? crypto_pwhash_OPSLIMIT_INTERACTIVE
                                                      : crypto_pwhash_OPSLIMIT_MIN),
      memLimit_(cost == PasswordHashCost::Interactive ? crypto_pwhash_MEMLIMIT_INTERACTIVE
                                                      : crypto_pwhash_MEMLIMIT_MIN),
      concurrency_(std::max<std::size_t>(concurrency, 1)) {
  // Safe to call more than once and from several threads; it fails only without a random source.
  const int ready = sodium_init();
  SLOTS_ASSERT(ready >= 0, "libsodium found no random source");
  std::array<unsigned char, 32> secret{};
  randombytes_buf(secret.data(), secret.size());
  const std::string random(secret.begin(), secret.end());
  // Hash takes a Turn, which already works here: the mutex, condition and count are set up before
  // the constructor's body runs.
  auto decoy = Hash(random);
  if (decoy) decoy_ = std::move(*decoy);
}

Result<std::string> PasswordHasher::Hash(std::string_view password) {
  std::array<char, crypto_pwhash_STRBYTES> encoded{};
  const Turn turn(*this);
  if (crypto_pwhash_str_alg(encoded.data(), password.data(), password.size(), opsLimit_, memLimit_,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    return Error("password hash: out of memory");
  }
  return std::string(encoded.data());
}

bool PasswordHasher::Verify(std::string_view password, const std::string& encoded) {
  const Turn turn(*this);
  return crypto_pwhash_str_verify(encoded.c_str(), password.data(), password.size()) == 0;
}

void PasswordHasher::VerifyNothing(std::string_view password) { static_cast<void>(Verify(password, decoy_)); }
