#pragma once

#include <string>
#include <string_view>
#include <vector>

// UTF-8 <-> code points for text entry. Malformed bytes decode as U+FFFD, one per byte, so
// counting and cutting never split a character or loop forever.
std::vector<char32_t> DecodeUtf8(std::string_view text);
std::string EncodeUtf8(const std::vector<char32_t>& codePoints);
std::string EncodeUtf8(char32_t codePoint);
