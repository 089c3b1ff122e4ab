#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "base/Result.h"

// The whole contents of a regular file, or why not (the error's source is the file).
Result<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file);
