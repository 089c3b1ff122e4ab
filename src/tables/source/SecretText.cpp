/*
 * Generates random text by filling a pool of bytes from the system and mapping the usable ones to
 * letters and digits. Length 0 gives an empty text without asking for randomness.
 */
#include "tables/source/SecretText.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <string_view>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool FillRandom(std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t got = getrandom(data, size, 0);
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    // getrandom may deliver fewer bytes than asked, so the loop goes on with the rest.
    data += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

}  // namespace

std::optional<std::string> GenerateSecretText(std::size_t length) {
  // Bytes at or above the largest multiple of the alphabet size are dropped, so every
  // character is equally likely.
  constexpr unsigned kLimit = 256 - 256 % kAlphabet.size();
  // With 62 characters the limit is 248, or 4 * 62. Byte 247 still counts and maps to 247 % 62 =
  // 61, the final "9".
  std::string text;
  text.reserve(length);
  std::array<std::uint8_t, 64> pool{};
  while (text.size() < length) {
    if (!FillRandom(pool.data(), pool.size())) {
      return std::nullopt;
    }
    for (const std::uint8_t byte : pool) {
      if (byte < kLimit && text.size() < length) {
        text.push_back(kAlphabet[byte % kAlphabet.size()]);
      }
    }
  }
  return text;
}
