#include "content/shell/ShellArt.h"

#include <array>
#include <cstdint>
#include <string>

#include "content/art/ArtKit.h"
#include "content/art/SvgWriter.h"
#include "content/slots/SlotArt.h"

namespace ShellArt {

namespace {

constexpr int kSkyPixels = 1024;

struct AnimalFace {
  const char* emoji;
  ArtHue hue;
};

// In EPlayerType order. Neighbours differ in hue, as on the slot screens' avatar discs.
constexpr std::array<AnimalFace, 13> kFaces{{
    {"\U0001F431", ArtHue::Orange},  // Cat
    {"\U0001F40A", ArtHue::Green},   // Crocodile
    {"\U0001F436", ArtHue::Blue},    // Dog
    {"\U0001F418", ArtHue::Purple},  // Elephant
    {"\U0001F992", ArtHue::Gold},    // Giraffe
    {"\U0001F99B", ArtHue::Pink},    // Hippo
    {"\U0001F981", ArtHue::Red},     // Lion
    {"\U0001F989", ArtHue::Cyan},    // Owl
    {"\U0001F400", ArtHue::Purple},  // Rat
    {"\U0001F996", ArtHue::Green},   // TRex
    {"\U0001F995", ArtHue::Orange},  // Triceratops
    {"\U0001F422", ArtHue::Cyan},    // Turtle
    {"\U0001F996", ArtHue::Red},     // Velociraptor
}};

// The stars' places come from a fixed sequence, so the sky is the same on every run and every
// device (the art cache keys on its name).
std::string SkySvg() {
  SvgWriter svg(kSkyPixels, kSkyPixels);
  svg.Rect(
      0, 0, kSkyPixels, kSkyPixels, 0,
      svg.RadialGradient({{0.0, Rgb{58, 40, 112}}, {0.55, Rgb{26, 20, 66}}, {1.0, Rgb{8, 8, 26}}}, 0.5, 0.5, 0.72));
  std::uint32_t state = 20261226u;
  const auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / static_cast<double>(1u << 24);
  };
  for (int i = 0; i < 260; ++i) {
    const double x = next() * kSkyPixels;
    const double y = next() * kSkyPixels;
    const double r = 0.6 + next() * next() * 3.2;
    const double glow = 0.35 + next() * 0.65;
    svg.Circle(x, y, r, Solid(i % 7 == 0 ? Rgb{255, 226, 160} : Rgb{235, 240, 255}, glow));
  }
  return svg.Finish();
}

}  // namespace

Sprite Sky() { return SlotArtKit().Svg("shell-night-sky", SkySvg(), kSkyPixels, kSkyPixels); }

Sprite PlayerAvatar(EPlayerType animal, int size) {
  const std::string_view name = EnumName(animal);
  if (name.empty()) return {};
  const AnimalFace& face = kFaces[static_cast<std::size_t>(animal)];
  return SlotArtKit().Avatar("player-" + std::string(name), face.emoji, face.hue, size);
}

Sprite GoldBar() {
  SvgWriter svg(512, 32);
  svg.Rect(
      0, 0, 512, 32, 16,
      svg.LinearGradient({{0.0, Rgb{255, 236, 150}}, {0.5, Rgb{240, 180, 40}}, {1.0, Rgb{170, 110, 20}}}, 0, 0, 0, 1));
  return SlotArtKit().Svg("shell-gold-bar", svg.Finish(), 512, 32);
}

Sprite BarTrack(int width, int height) {
  SvgWriter svg(width, height);
  const double radius = height / 2.0;
  svg.Rect(0, 0, width, height, radius, svg.LinearGradient({{0.0, Rgb{10, 6, 20}}, {1.0, Rgb{40, 28, 64}}}),
           Stroke{Solid(Rgb{200, 150, 60}), 2.0});
  return SlotArtKit().Svg("shell-bar-track-" + std::to_string(width) + "x" + std::to_string(height), svg.Finish(),
                          width, height);
}

}  // namespace ShellArt
