#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The whole contents of a regular file, or nullopt with the reason in *error.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file, std::string* error = nullptr);
