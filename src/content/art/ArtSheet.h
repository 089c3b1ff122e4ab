#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/Result.h"
#include "content/art/ArtKit.h"

// A contact sheet: every standard asset at a viewing size, grouped and labelled on one image,
// so a person can judge the whole kit at a glance.
struct ArtSheet {
  Pixels pixels;
  std::vector<std::string> missing;  // labels of assets that could not be made
};
ArtSheet ComposeArtSheet(ArtKit& kit);

// Makes the kit from the system fonts and writes its contact sheet as a PNG (the
// `--art-sheet FILE.png` action). An error if an asset could not be made or the file could not
// be written; the sheet is still written when only assets are missing.
Result<void> WriteArtSheet(const std::filesystem::path& file);
