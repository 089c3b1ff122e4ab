#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

// Produces a random secret text of the requested length, or nothing when no randomness could
// be had. Injected into the table build so tests can substitute a known generator.
using SecretGenerator = std::function<std::optional<std::string>(std::size_t length)>;

// Letters and digits drawn uniformly from the operating system's cryptographic random source.
std::optional<std::string> GenerateSecretText(std::size_t length);
