#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The moment an HTTP Date header names, in seconds since the Unix epoch (UTC). Only the form
// servers must send ("Sun, 06 Nov 1994 08:49:37 GMT") is read; anything else is nullopt.
std::optional<std::int64_t> ParseHttpDate(std::string_view text);
