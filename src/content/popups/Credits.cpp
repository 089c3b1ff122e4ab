/*
 * Holds the fixed credit tables and the build's version, and turns credits into text for display.
 */
#include "content/popups/Credits.h"

#include <array>

#ifndef SLOTS_VERSION
#error "the build names the game's version in SLOTS_VERSION"
#endif

namespace {

// The array's size is deduced, so adding an entry is enough.
constexpr std::array kArt{
    Credit{"DejaVu fonts", "Bitstream Vera Fonts licence; DejaVu changes in the public domain"},
    Credit{"Noto Color Emoji font", "SIL Open Font License 1.1"},
    Credit{"Noto emoji art", "Apache License 2.0"},
};

constexpr std::array kLibraries{
    Credit{"SDL2, SDL2_image, SDL2_ttf, SDL2_mixer", "zlib licence"},
    Credit{"FreeType", "FreeType License"},
    Credit{"HarfBuzz", "MIT licence"},
    Credit{"libpng", "libpng licence"},
    Credit{"zlib", "zlib licence"},
    Credit{"Dear ImGui", "MIT licence"},
    Credit{"stb", "MIT licence or public domain"},
    Credit{"nlohmann/json", "MIT licence"},
    Credit{"{fmt}", "MIT licence"},
    Credit{"GLM", "MIT licence"},
    Credit{"CLI11", "BSD 3-Clause licence"},
};

}  // namespace

// The spans point into constants that live as long as the program, so callers may keep them.
std::span<const Credit> ArtCredits() { return kArt; }
std::span<const Credit> LibraryCredits() { return kLibraries; }

// The newline goes before each credit but the first, so three credits give two newlines and none
// at the end. No credits give an empty string. Neither pointer of a credit may be null.
std::string CreditLines(std::span<const Credit> credits) {
  std::string lines;
  for (const Credit& credit : credits) {
    if (!lines.empty()) lines += '\n';
    lines += std::string(credit.work) + ": " + credit.licence;
  }
  return lines;
}

const char* GameVersion() { return SLOTS_VERSION; }
