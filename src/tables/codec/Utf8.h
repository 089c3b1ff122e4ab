#pragma once

#include <cstdint>
#include <span>
#include <string>

// Decodes UTF-8 bytes into valid UTF-8 text. Every maximal ill-formed subsequence (stray
// continuation bytes, truncated or overlong sequences, surrogates, code points above U+10FFFF)
// is replaced by one U+FFFD, the way standard decoders do.
std::string DecodeUtf8Lossy(std::span<const std::uint8_t> bytes);
