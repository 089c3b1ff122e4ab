#pragma once

#include <array>
#include <string>
#include <string_view>

#include "content/art/ArtPalette.h"

// Reel symbols. Most are colour emoji; the seven and the horseshoe are drawn shapes, since
// the emoji font's keycap seven looks like a key and it has no horseshoe.
enum class ArtSymbol {
  Cherries,
  Lemon,
  Orange,
  Grapes,
  Watermelon,
  Bell,
  Star,
  Seven,
  Diamond,
  Clover,
  Crown,
  MoneyBag,
  Horseshoe
};
inline constexpr std::array kAllArtSymbols{
    ArtSymbol::Cherries, ArtSymbol::Lemon,    ArtSymbol::Orange,   ArtSymbol::Grapes,  ArtSymbol::Watermelon,
    ArtSymbol::Bell,     ArtSymbol::Star,     ArtSymbol::Seven,    ArtSymbol::Diamond, ArtSymbol::Clover,
    ArtSymbol::Crown,    ArtSymbol::MoneyBag, ArtSymbol::Horseshoe};

std::string_view ArtSymbolName(ArtSymbol symbol);
// The emoji (UTF-8) the symbol is drawn from, or empty for a drawn symbol.
std::string_view ArtSymbolEmoji(ArtSymbol symbol);
// The SVG of a drawn symbol at size x size; empty for an emoji symbol.
std::string DrawnSymbolSvg(ArtSymbol symbol, int size);

// Player avatars: animal faces.
enum class ArtAnimal {
  Cat,
  Dog,
  Rabbit,
  Bear,
  Panda,
  Fox,
  Lion,
  Tiger,
  Monkey,
  Pig,
  Cow,
  Frog,
  Koala,
  Penguin,
  Chicken,
  Mouse
};
inline constexpr std::array kAllArtAnimals{ArtAnimal::Cat,    ArtAnimal::Dog,     ArtAnimal::Rabbit,  ArtAnimal::Bear,
                                           ArtAnimal::Panda,  ArtAnimal::Fox,     ArtAnimal::Lion,    ArtAnimal::Tiger,
                                           ArtAnimal::Monkey, ArtAnimal::Pig,     ArtAnimal::Cow,     ArtAnimal::Frog,
                                           ArtAnimal::Koala,  ArtAnimal::Penguin, ArtAnimal::Chicken, ArtAnimal::Mouse};

std::string_view ArtAnimalName(ArtAnimal animal);
std::string_view ArtAnimalEmoji(ArtAnimal animal);
// The colour of the disc behind the animal, chosen so neighbours in the list differ.
ArtHue ArtAnimalHue(ArtAnimal animal);
