#pragma once

#include <filesystem>

#include "base/Result.h"

// Makes the kit from the system fonts and writes its contact sheet as a PNG (the
// `--art-sheet FILE.png` action). An error if an asset could not be made or the file could not
// be written; the sheet is still written when only assets are missing.
Result<void> WriteArtSheet(const std::filesystem::path& file);
