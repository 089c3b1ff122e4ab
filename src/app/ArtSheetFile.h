#pragma once

#include <filesystem>
#include <string>

// Makes the kit from the system fonts and writes its contact sheet as a PNG (the
// `--art-sheet FILE.png` action). False with `error` set if an asset could not be made or
// the file could not be written; the sheet is still written when only assets are missing.
bool WriteArtSheet(const std::filesystem::path& file, std::string& error);
