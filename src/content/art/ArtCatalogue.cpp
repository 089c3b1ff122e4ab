/*
 * Walks the standard art by looping over the themes, metals, hues, looks, symbols and animals,
 * asking the kit for a sprite each time and handing it to a visitor with its section and labels.
 * The loops run section by section, so a visitor sees each section as one unbroken run. Preloading
 * is the same walk with a visitor that ignores what it is given.
 */
#include "content/art/ArtCatalogue.h"

#include <string>

std::string_view ArtSectionTitle(ArtSection section) {
  switch (section) {
    case ArtSection::Backgrounds: return "Backgrounds";
    case ArtSection::Panels: return "Panels";
    case ArtSection::ReelFrames: return "Reel frames";
    case ArtSection::Buttons: return "Buttons";
    case ArtSection::Badges: return "Badges";
    case ArtSection::LineDots: return "Line dots";
    case ArtSection::Symbols: return "Symbols";
    case ArtSection::SymbolTiles: return "Symbol tiles";
    case ArtSection::Avatars: return "Avatars";
  }
  // Reached only by a value cast from outside the enumeration, since every enumerator returns
  // above.
  return "?";
}

void ForEachArt(ArtKit& kit, const ArtSizes& sizes, const ArtVisitor& visit) {
  for (ArtThemeId theme : kAllArtThemes) {
    visit(ArtSection::Backgrounds, "", GetArtTheme(theme).name,
          kit.Background(theme, sizes.backgroundWidth, sizes.backgroundHeight));
  }
  for (ArtThemeId theme : kAllArtThemes) {
    visit(ArtSection::Panels, "", GetArtTheme(theme).name, kit.Panel(theme, sizes.panelWidth, sizes.panelHeight));
  }
  for (FrameMetal metal : kAllFrameMetals) {
    visit(ArtSection::ReelFrames, "", FrameMetalName(metal),
          kit.ReelFrame(metal, sizes.reelFrameWidth, sizes.reelFrameHeight));
  }
  for (ArtHue hue : kAllArtHues) {
    for (ButtonLook look : kAllButtonLooks) {
      // The joined label is a temporary that dies once visit returns, so a visitor that keeps
      // labels must copy them.
      visit(ArtSection::Buttons, "", std::string(ArtHueName(hue)) + " " + std::string(ButtonLookName(look)),
            kit.Button(hue, look, sizes.buttonWidth, sizes.buttonHeight));
    }
  }
  for (ArtHue hue : kAllArtHues) visit(ArtSection::Badges, "", ArtHueName(hue), kit.Badge(hue, sizes.badge));
  for (ArtHue hue : kAllArtHues) visit(ArtSection::LineDots, "", ArtHueName(hue), kit.LineDot(hue, sizes.lineDot));
  for (ArtSymbol symbol : kAllArtSymbols) {
    visit(ArtSection::Symbols, "", ArtSymbolName(symbol), kit.Symbol(symbol, sizes.symbol));
  }
  // Themes are the outer loop so that tiles sharing a group arrive together: with three symbols,
  // three tiles of one theme come before the next theme starts.
  for (ArtThemeId theme : kAllArtThemes) {
    for (ArtSymbol symbol : kAllArtSymbols) {
      visit(ArtSection::SymbolTiles, GetArtTheme(theme).name, ArtSymbolName(symbol),
            kit.SymbolTile(symbol, theme, sizes.symbolTile));
    }
  }
  for (ArtAnimal animal : kAllArtAnimals) {
    visit(ArtSection::Avatars, "", ArtAnimalName(animal), kit.Avatar(animal, sizes.avatar));
  }
}

void PreloadArt(ArtKit& kit, const ArtSizes& sizes) {
  ForEachArt(kit, sizes, [](ArtSection, std::string_view, std::string_view, const Sprite&) {});
}
