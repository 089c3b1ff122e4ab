#pragma once

#include <string>
#include <string_view>

// Session tokens: 256 random bits, handed to the client as 64 hexadecimal digits. The store
// keeps only their hash, so a copy of the database signs no one in.
struct SessionToken {
  std::string token;  // for the client, once
  std::string hash;   // for the store

  static SessionToken Generate();
  // The hash a token is stored under; empty for text that is no token (wrong length or digits).
  static std::string HashOf(std::string_view token);
};
