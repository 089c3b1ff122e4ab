/*
 * Draws the contact sheet in two passes over the same layout code. ComposeArtSheet collects the
 * assets by section, noting those that failed, and renders a mock machine screen with Showcase.
 * Layout then runs once without a canvas to learn the height, and again to paint onto an image of
 * that height. Cells only point at pixels held by the TextureStore, and captions come from the
 * same kit, so the second pass reuses the cached text.
 */
#include "content/art/ArtSheet.h"

#include <algorithm>
#include <map>

#include "content/art/ArtCatalogue.h"
#include "content/art/PixelCompose.h"

namespace {

// The width is fixed and rows wrap to fit it; only the height grows with the content.
constexpr int kSheetWidth = 2200;
constexpr int kPadding = 28;
constexpr int kGap = 18;
constexpr int kCaptionGap = 4;
constexpr int kGroupColumn = 110;
constexpr Rgb kSheetColor{24, 23, 33};
constexpr Rgb kBandColor{33, 31, 45};

const ArtSizes kSheetSizes{384, 216, 300, 200, 500, 300, 200, 72, 80, 40, 96, 110, 110};

struct Item {
  std::string group;
  std::string label;
  Sprite sprite;
};

// Gives null for a failed sprite, which callers take as the sign to skip it or draw a placeholder.
const Pixels* PixelsOf(const Sprite& sprite) { return sprite.valid() ? TextureStore::Get(sprite.texture) : nullptr; }

// An asset on the sheet: its image (or a magenta square if it is missing) over its caption.
struct Cell {
  const Pixels* image;
  const Pixels* caption;
  int x = 0, y = 0;
  // The 40 px fallback must match the magenta square painted in Layout, or a missing asset would
  // sit off-centre over its caption.
  int imageWidth() const { return image ? image->width : 40; }
  int imageHeight() const { return image ? image->height : 40; }
  // The wider of the two decides: a 110 px image over a 130 px caption takes 130 px, so
  // neighbouring captions don't overlap.
  int width() const { return std::max(imageWidth(), caption ? caption->width : 0); }
  int height() const { return imageHeight() + kCaptionGap + (caption ? caption->height : 0); }
};

// Draws `sprite` with its centre at (cx, cy); a missing sprite draws nothing.
void DrawCentred(Pixels& canvas, const Sprite& sprite, int cx, int cy) {
  if (const Pixels* image = PixelsOf(sprite)) DrawOver(canvas, *image, cx - image->width / 2, cy - image->height / 2);
}

// The pieces put together the way a machine screen uses them, to judge how they go together.
Pixels Showcase(ArtKit& kit) {
  // Later draws cover earlier ones, so the order here is back to front: backdrop, dark window,
  // tiles, frame, then dots, buttons and corner pieces.
  constexpr int kWidth = 1100, kHeight = 640, kTile = 120, kTileGap = 10;
  Pixels scene = BlankPixels(kWidth, kHeight, Rgb{0, 0, 0}, 255);
  DrawCentred(scene, kit.Background(ArtThemeId::Ruby, kWidth, kHeight), kWidth / 2, kHeight / 2);

  const int frameX = 160, frameY = 26, frameW = 780, frameH = 505;
  // Inset by 50 px on each side, giving a 680 x 405 backing behind the tiles for the frame's
  // transparent window.
  DrawOver(scene, BlankPixels(frameW - 100, frameH - 100, Rgb{14, 10, 20}, 255), frameX + 50, frameY + 50);
  // Five tiles and four gaps make 640 px, so the reels start at 160 + (780 - 640) / 2 = 230.
  // Likewise the top is 26 + (505 - 380) / 2 = 88.
  const int reelsLeft = frameX + (frameW - (5 * kTile + 4 * kTileGap)) / 2;
  const int reelsTop = frameY + (frameH - (3 * kTile + 2 * kTileGap)) / 2;
  for (int column = 0; column < 5; ++column) {
    for (int row = 0; row < 3; ++row) {
      // Works out as column * 4 + row * 5, modulo the 13 symbols. The first column shows entries
      // 0, 5 and 10; the last column's bottom tile has 26 % 13 = 0, the first entry again.
      const ArtSymbol symbol =
          kAllArtSymbols[static_cast<std::size_t>(column * 3 + row * 5 + column) % kAllArtSymbols.size()];
      DrawCentred(scene, kit.SymbolTile(symbol, ArtThemeId::Ruby, kTile),
                  reelsLeft + column * (kTile + kTileGap) + kTile / 2, reelsTop + row * (kTile + kTileGap) + kTile / 2);
    }
  }
  // Drawn after the tiles so that the metal lies over anything reaching its edge.
  DrawCentred(scene, kit.ReelFrame(FrameMetal::Gold, frameW, frameH), frameX + frameW / 2, frameY + frameH / 2);
  for (int row = 0; row < 3; ++row) {
    const int y = reelsTop + row * (kTile + kTileGap) + kTile / 2;
    // The same hue marks both ends of a row, 24 px outside the frame.
    DrawCentred(scene, kit.LineDot(kAllArtHues[static_cast<std::size_t>(row)], 44), frameX - 24, y);
    DrawCentred(scene, kit.LineDot(kAllArtHues[static_cast<std::size_t>(row)], 44), frameX + frameW + 24, y);
  }

  const TextArtStyle caption{ArtFont::SansBold, 30, Color{1, 1, 1, 1}};
  const struct {
    ArtHue hue;
    ButtonLook look;
    const char* text;
    int x;
  } buttons[] = {{ArtHue::Blue, ButtonLook::Normal, "BET", 300},
                 {ArtHue::Green, ButtonLook::Normal, "SPIN", 550},
                 {ArtHue::Purple, ButtonLook::Disabled, "AUTO", 800}};
  for (const auto& button : buttons) {
    DrawCentred(scene, kit.Button(button.hue, button.look, 220, 84), button.x, 585);
    DrawCentred(scene, kit.Text(button.text, caption), button.x, 580);
  }

  DrawCentred(scene, kit.Avatar(ArtAnimal::Fox, 110), 80, 90);
  DrawCentred(scene, kit.Badge(ArtHue::Gold, 84), 1020, 90);
  DrawCentred(scene, kit.Text("25", {ArtFont::SansBold, 28, Color{1, 0.95f, 0.7f, 1}}), 1020, 90);
  return scene;
}

// Lays the sheet out from `top` down, drawing onto `canvas` when it is given; returns the
// height used.
int Layout(ArtKit& kit, const std::map<ArtSection, std::vector<Item>>& sections, int top, Pixels* canvas) {
  int y = top;
  // The map is ordered by ArtSection, so sections appear in enum order whatever order the assets
  // arrived in.
  for (const auto& [section, items] : sections) {
    const int bandTop = y - kPadding / 2;
    const Pixels* title =
        PixelsOf(kit.Text(ArtSectionTitle(section), {ArtFont::SansBold, 30, Color{1.0f, 0.84f, 0.42f, 1.0f}}));
    int x = kPadding, rowY = y + (title ? title->height : 0) + kGap / 2, rowHeight = 0;
    std::vector<Cell> cells;
    const std::string* group = nullptr;
    for (const Item& item : items) {
      // Each group starts its own row, headed by its name.
      const bool newGroup = !item.group.empty() && (!group || *group != item.group);
      // Wraps only if something is already on the row, so the first group doesn't leave an empty
      // row above it.
      if (newGroup && x > kPadding) {
        x = kPadding;
        rowY += rowHeight + kGap;
        rowHeight = 0;
      }
      if (newGroup) {
        // Points into `sections`, which doesn't change during the layout, so the pointer stays
        // good for the next comparison.
        group = &item.group;
        Cell heading{PixelsOf(kit.Text(item.group, {ArtFont::SansBold, 18, Color{0.95f, 0.95f, 1.0f, 1.0f}})), nullptr,
                     x, rowY};
        cells.push_back(heading);
        x += kGroupColumn;
      }
      Cell cell{PixelsOf(item.sprite),
                PixelsOf(kit.Text(item.label, {ArtFont::Sans, 14, Color{0.78f, 0.78f, 0.85f, 1.0f}}))};
      // The right limit is 2200 - 28 = 2172. A cell too wide for any row is still placed once it
      // is at the left edge, instead of leaving a blank row first.
      if (x + cell.width() > kSheetWidth - kPadding && x > kPadding) {
        x = kPadding;
        rowY += rowHeight + kGap;
        rowHeight = 0;
      }
      cell.x = x;
      cell.y = rowY;
      x += cell.width() + kGap;
      rowHeight = std::max(rowHeight, cell.height());
      cells.push_back(cell);
    }
    // Known only once the cells are placed, which is why they are collected first and drawn after:
    // the band has to be painted beneath them.
    const int bandBottom = rowY + rowHeight + kPadding / 2;
    if (canvas) {
      DrawOver(*canvas, BlankPixels(kSheetWidth - kPadding, bandBottom - bandTop, kBandColor, 255), kPadding / 2,
               bandTop);
      if (title) DrawOver(*canvas, *title, kPadding, y);
      for (const Cell& cell : cells) {
        // Image and caption are each centred in the cell: a 110 px image in a 130 px cell moves 10
        // px right.
        const int imageX = cell.x + (cell.width() - cell.imageWidth()) / 2;
        DrawOver(*canvas, cell.image ? *cell.image : BlankPixels(40, 40, Rgb{255, 0, 255}, 255), imageX, cell.y);
        if (cell.caption) {
          DrawOver(*canvas, *cell.caption, cell.x + (cell.width() - cell.caption->width) / 2,
                   cell.y + cell.imageHeight() + kCaptionGap);
        }
      }
    }
    // The next band starts half a padding above `y`, which leaves 14 px between bands.
    y = bandBottom + kPadding;
  }
  return y;
}

}  // namespace

ArtSheet ComposeArtSheet(ArtKit& kit) {
  ArtSheet sheet;
  std::map<ArtSection, std::vector<Item>> sections;
  // `missing` is filled only from this walk; a piece that fails in Showcase alone is not listed.
  ForEachArt(kit, kSheetSizes,
             [&](ArtSection section, std::string_view group, std::string_view label, const Sprite& sprite) {
               std::string name = group.empty() ? std::string(label) : std::string(group) + " " + std::string(label);
               if (!sprite.valid()) sheet.missing.push_back(name);
               sections[section].push_back({std::string(group), std::string(label), sprite});
             });
  const Pixels showcase = Showcase(kit);
  // With the 640 px high scene this is 28 + 640 + 56 = 724.
  const int sectionsTop = kPadding + showcase.height + kPadding * 2;
  // Measuring pass: nothing is drawn, but the captions are made and cached here.
  const int height = Layout(kit, sections, sectionsTop, nullptr);
  sheet.pixels = BlankPixels(kSheetWidth, height, kSheetColor, 255);
  DrawOver(sheet.pixels, showcase, (kSheetWidth - showcase.width) / 2, kPadding);
  Layout(kit, sections, sectionsTop, &sheet.pixels);
  return sheet;
}
