#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <vector>

#include "base/Result.h"

// The whole contents of a regular file, or why not (the error's source is the file). A file of
// more than `maxBytes` is refused without being read whole, so a huge or growing file cannot
// exhaust memory; devices, pipes and folders are refused before they are opened, so none of
// them can block the caller.
Result<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file,
                                                std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
