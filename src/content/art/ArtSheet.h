#pragma once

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
