/*
 * Generate draws random bytes, writes them as hex and passes that text through HashOf, so hashing
 * the same token again gives the hash it returned.
 */
#include "server/SessionToken.h"

#include <sodium.h>

#include <array>

namespace {

constexpr std::size_t kTokenBytes = 32;

std::string Hex(const unsigned char* bytes, std::size_t size) {
  // sodium_bin2hex also writes a terminating zero: 32 bytes need 65 characters, and pop_back
  // leaves 64.
  std::string text(size * 2 + 1, '\0');
  sodium_bin2hex(text.data(), text.size(), bytes, size);
  text.pop_back();
  return text;
}

}  // namespace

SessionToken SessionToken::Generate() {
  std::array<unsigned char, kTokenBytes> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  SessionToken session;
  session.token = Hex(bytes.data(), bytes.size());
  session.hash = HashOf(session.token);
  return session;
}

std::string SessionToken::HashOf(std::string_view token) {
  std::array<unsigned char, kTokenBytes> bytes{};
  std::size_t length = 0;
  if (token.size() != kTokenBytes * 2 ||
      sodium_hex2bin(bytes.data(), bytes.size(), token.data(), token.size(), nullptr, &length, nullptr) != 0 ||
      length != kTokenBytes) {
    return {};
  }
  std::array<unsigned char, crypto_generichash_BYTES> digest{};
  // The decoded bytes are hashed, not the text, so upper and lower case digits give the same hash.
  crypto_generichash(digest.data(), digest.size(), bytes.data(), bytes.size(), nullptr, 0);
  return Hex(digest.data(), digest.size());
}
