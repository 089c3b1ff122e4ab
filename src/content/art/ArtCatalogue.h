#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "content/art/ArtKit.h"

// Pixel sizes the standard art is made at.
struct ArtSizes {
  int backgroundWidth = 1920, backgroundHeight = 1080;
  int panelWidth = 640, panelHeight = 420;
  int reelFrameWidth = 1100, reelFrameHeight = 660;
  int buttonWidth = 280, buttonHeight = 96;
  int badge = 96;
  int lineDot = 44;
  int symbol = 180;
  int symbolTile = 200;
  int avatar = 128;
};

enum class ArtSection { Backgrounds, Panels, ReelFrames, Buttons, Badges, LineDots, Symbols, SymbolTiles, Avatars };
std::string_view ArtSectionTitle(ArtSection section);

// Walks every standard asset (all themes, metals, colours, looks, symbols and animals) at
// the given sizes, making each through the kit, in a fixed order. `group` names the variant
// a run of assets shares (the theme of symbol tiles), else it is empty.
using ArtVisitor =
    std::function<void(ArtSection section, std::string_view group, std::string_view label, const Sprite& sprite)>;
void ForEachArt(ArtKit& kit, const ArtSizes& sizes, const ArtVisitor& visit);

// Makes the whole standard set up front, so nothing is drawn in the middle of play.
void PreloadArt(ArtKit& kit, const ArtSizes& sizes = {});
