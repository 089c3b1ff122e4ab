/*
 * Draws the HUD's pictures as vector art and has the shared art kit turn them into sprites. Each
 * public function composes shapes in an SvgWriter and passes them on through Made, and bars and
 * ribbons take their colours from the chosen theme. Whatever changes a drawing, such as theme,
 * side or size, is also part of its name, so different pictures don't share one.
 */
#include "content/slots/HudContentArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/art/SvgWriter.h"
#include "content/slots/SlotArt.h"

namespace HudArt {
namespace {

const Rgb kGoldLight{255, 226, 130};
const Rgb kFrameGold{214, 160, 48};
const Rgb kGoldDark{120, 78, 18};

Sprite Made(const std::string& name, const SvgWriter& svg, int width, int height) {
  return SlotArtKit().Svg(name, svg.Finish(), width, height);
}

// Takes the sprite by value, so the border is set on this copy and not on the caller's sprite.
Sprite Sliced(Sprite sprite, float border) {
  sprite.border = Vector4(border);
  return sprite;
}

}  // namespace

Sprite EdgeBar(ArtThemeId theme, bool top) {
  constexpr int kWidth = 1920, kHeight = 180;
  const ArtTheme& colours = GetArtTheme(theme);
  SvgWriter svg(kWidth, kHeight);
  const Rgb deep = Darker(colours.backgroundOuter, 0.8);
  const Rgb lit = Darker(colours.panelTop, 0.45);
  // The two gradients mirror each other: the deep colour lies at the screen's edge and the lit one
  // faces the reels.
  svg.Rect(0, 0, kWidth, kHeight, 0,
           svg.LinearGradient(top ? std::vector<GradientStop>{{0.0, deep, 0.96}, {1.0, lit, 0.9}}
                                  : std::vector<GradientStop>{{0.0, lit, 0.9}, {1.0, deep, 0.96}},
                              0, 0, 0, 1));
  // SVG y runs downwards, so 174 puts the top bar's gold rule on its lower edge, while 0 puts the
  // bottom bar's on its upper edge.
  const double ruleY = top ? kHeight - 6 : 0;
  svg.Rect(0, ruleY, kWidth, 6, 0,
           svg.LinearGradient({{0.0, kGoldDark}, {0.5, kGoldLight}, {1.0, kGoldDark}}, 0, 0, 1, 0));
  return Made(std::string("hud-edge-bar-") + std::string(colours.name) + (top ? "-top" : "-bottom"), svg, kWidth,
              kHeight);
}

Sprite ReadoutWell() {
  constexpr int kSize = 96;
  SvgWriter svg(kSize, kSize);
  svg.Rect(1, 1, kSize - 2, kSize - 2, 22,
           svg.LinearGradient({{0.0, kGoldLight}, {0.5, kFrameGold}, {1.0, kGoldDark}}, 0, 0, 0, 1));
  svg.Rect(5, 5, kSize - 10, kSize - 10, 18,
           svg.LinearGradient({{0.0, Rgb{10, 6, 18}}, {1.0, Rgb{42, 30, 60}}}, 0, 0, 0, 1));
  // Both rounded corners end 23 pixels in (1 + 22 and 5 + 18), so a border of 28 keeps them whole
  // when the well is stretched. A larger corner radius needs a larger border.
  return Sliced(Made("hud-readout-well", svg, kSize, kSize), 28.0f);
}

Sprite LevelFill() {
  constexpr int kWidth = 256, kHeight = 32;
  SvgWriter svg(kWidth, kHeight);
  svg.Rect(0, 0, kWidth, kHeight, 14,
           svg.LinearGradient({{0.0, Rgb{60, 200, 90}}, {0.7, Rgb{150, 230, 80}}, {1.0, kGoldLight}}, 0, 0, 1, 0));
  // A translucent white strip over the upper half gives the bar its gloss.
  svg.Rect(4, 3, kWidth - 8, kHeight / 2.0 - 3, 8, Solid(Rgb{255, 255, 255}, 0.35));
  return Made("hud-level-fill", svg, kWidth, kHeight);
}

Sprite Coin(int size) {
  SvgWriter svg(size, size);
  const double r = size / 2.0;
  svg.Circle(r, r, r - 1, svg.LinearGradient({{0.0, kGoldLight}, {1.0, kGoldDark}}, 0, 0, 1, 1));
  svg.Circle(r, r, r * 0.78, svg.RadialGradient({{0.0, Rgb{255, 236, 150}}, {1.0, kFrameGold}}, 0.4, 0.35, 0.7));
  std::string star;
  for (int i = 0; i < 10; ++i) {
    // Ten points 36 degrees apart alternate between tip and notch, starting straight up. For size
    // 128, r is 64, so tips lie 32 from the centre, notches about 14, and the first point is (64,
    // 32).
    const double radius = (i % 2 == 0 ? 0.5 : 0.22) * r;
    const double angle = -3.14159265358979 / 2 + i * 3.14159265358979 / 5;
    star += (i == 0 ? "M" : "L") + std::to_string(r + radius * std::cos(angle)) + " " +
            std::to_string(r + radius * std::sin(angle)) + " ";
  }
  svg.Path(star + "Z", Solid(Rgb{255, 250, 220}), {Solid(kGoldDark), size / 40.0});
  return Made("hud-coin-" + std::to_string(size), svg, size, size);
}

Sprite InfoRibbon(ArtThemeId theme) {
  constexpr int kWidth = 1000, kHeight = 72;
  const ArtTheme& colours = GetArtTheme(theme);
  SvgWriter svg(kWidth, kHeight);
  // Opacity is zero at both ends and 0.85 from x 200 to 800, so the ribbon fades out sideways
  // behind the text.
  svg.Rect(0, 0, kWidth, kHeight, 36,
           svg.LinearGradient({{0.0, Rgb{0, 0, 0}, 0.0},
                               {0.2, Darker(colours.glow, 0.75), 0.85},
                               {0.8, Darker(colours.glow, 0.75), 0.85},
                               {1.0, Rgb{0, 0, 0}, 0.0}},
                              0, 0, 1, 0));
  return Made(std::string("hud-info-ribbon-") + std::string(colours.name), svg, kWidth, kHeight);
}

}  // namespace HudArt
