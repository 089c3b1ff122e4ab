#pragma once

#include <span>
#include <string>

// What the game ships that others made, for the About window: each font, emoji set and library
// the game draws, plays or runs with, and the licence it comes under.
struct Credit {
  const char* work;
  const char* licence;
};

// Fonts and the emoji art.
std::span<const Credit> ArtCredits();
// The libraries the game links, with the ones they bring in for what the game uses (text, PNG).
std::span<const Credit> LibraryCredits();

// One line per credit: "work: licence".
std::string CreditLines(std::span<const Credit> credits);

// The game's version, as the build names it.
const char* GameVersion();
