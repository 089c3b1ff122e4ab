#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/art/ArtKit.h"

// A contact sheet: every standard asset at a viewing size, grouped and labelled on one image,
// so a person can judge the whole kit at a glance.
struct ArtSheet {
  Pixels pixels;
  std::vector<std::string> missing;  // labels of assets that could not be made
};
ArtSheet ComposeArtSheet(ArtKit& kit);

// Makes the kit from the system fonts and writes its contact sheet as a PNG (the
// `--art-sheet FILE.png` action). False with `error` set if an asset could not be made or
// the file could not be written; the sheet is still written when only assets are missing.
bool WriteArtSheet(const std::filesystem::path& file, std::string& error);
