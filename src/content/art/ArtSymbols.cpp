/*
 * Ties each reel symbol and avatar animal to its name and emoji through two tables indexed by the
 * enum value. The row order must therefore follow the enums, and inserting an enumerator means
 * inserting its row at the same place. Symbols without an emoji get their picture from
 * DrawnSymbolSvg instead.
 */
#include "content/art/ArtSymbols.h"

#include "content/art/ArtSvg.h"

namespace {

struct SymbolEntry {
  std::string_view name;
  std::string_view emoji;
};

// In the order of ArtSymbol.
constexpr std::array<SymbolEntry, kAllArtSymbols.size()> kSymbols{{
    {"cherries", "\U0001F352"},
    {"lemon", "\U0001F34B"},
    {"orange", "\U0001F34A"},
    {"grapes", "\U0001F347"},
    {"watermelon", "\U0001F349"},
    {"bell", "\U0001F514"},
    {"star", "\u2B50\uFE0F"},
    {"seven", ""},
    {"diamond", "\U0001F48E"},
    {"clover", "\U0001F340"},
    {"crown", "\U0001F451"},
    {"money-bag", "\U0001F4B0"},
    {"horseshoe", ""},
}};

struct AnimalEntry {
  std::string_view name;
  std::string_view emoji;
};

// In the order of ArtAnimal.
constexpr std::array<AnimalEntry, kAllArtAnimals.size()> kAnimals{{
    {"cat", "\U0001F431"},
    {"dog", "\U0001F436"},
    {"rabbit", "\U0001F430"},
    {"bear", "\U0001F43B"},
    {"panda", "\U0001F43C"},
    {"fox", "\U0001F98A"},
    {"lion", "\U0001F981"},
    {"tiger", "\U0001F42F"},
    {"monkey", "\U0001F435"},
    {"pig", "\U0001F437"},
    {"cow", "\U0001F42E"},
    {"frog", "\U0001F438"},
    {"koala", "\U0001F428"},
    {"penguin", "\U0001F427"},
    {"chicken", "\U0001F414"},
    {"mouse", "\U0001F42D"},
}};

}  // namespace

// The value is used directly as an index with no range check, so it must be a declared enumerator.
std::string_view ArtSymbolName(ArtSymbol symbol) { return kSymbols[static_cast<std::size_t>(symbol)].name; }
std::string_view ArtSymbolEmoji(ArtSymbol symbol) { return kSymbols[static_cast<std::size_t>(symbol)].emoji; }

// A new drawn shape needs a case here as well as its table row.
std::string DrawnSymbolSvg(ArtSymbol symbol, int size) {
  switch (symbol) {
    case ArtSymbol::Seven: return SevenSvg(size);
    case ArtSymbol::Horseshoe: return HorseshoeSvg(size);
    default: return {};
  }
}

std::string_view ArtAnimalName(ArtAnimal animal) { return kAnimals[static_cast<std::size_t>(animal)].name; }
std::string_view ArtAnimalEmoji(ArtAnimal animal) { return kAnimals[static_cast<std::size_t>(animal)].emoji; }

// Hues repeat every eight animals: Fox is 5 and gets Orange, while Monkey is 8, wraps to 0 and
// shares Green with Cat.
ArtHue ArtAnimalHue(ArtAnimal animal) { return kAllArtHues[static_cast<std::size_t>(animal) % kAllArtHues.size()]; }
