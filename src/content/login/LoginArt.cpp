/*
 * Draws the form parts as SVG and passes each to the art kit with a name and a pixel size to get a
 * sprite. The field and the check box share one face drawing, while the tick and the veil have
 * their own. Parts drawn in several sizes carry the size in their name, so that each size has a
 * name of its own.
 */
#include "content/login/LoginArt.h"

#include <fmt/format.h>

#include "content/art/SvgWriter.h"
#include "content/slots/SlotArt.h"

namespace LoginArt {
namespace {

constexpr Rgb kGoldLight = HexRgb(0xffe6a0);
constexpr Rgb kGold = HexRgb(0xe0a82e);
constexpr Rgb kGoldDark = HexRgb(0x7a4e0c);

// Takes the writer because the gradient has to be defined in the same drawing that uses it.
Paint GoldBand(SvgWriter& svg) {
  return svg.LinearGradient({{0.0, kGoldLight}, {0.45, kGold}, {0.55, kGoldDark}, {1.0, kGold}});
}

// A rounded cream face inside a gold lip, shaded under the top edge like a recess.
std::string FaceSvg(int width, int height, double radius) {
  SvgWriter svg(width, height);
  const double rim = 4;
  svg.Rect(0, 0, width, height, radius, GoldBand(svg));
  // The inner radius shrinks by the rim to keep the lip equally wide around the corners: 18 - 4 =
  // 14 for the field. The radius must therefore exceed the rim.
  svg.Rect(rim, rim, width - 2 * rim, height - 2 * rim, radius - rim,
           svg.LinearGradient({{0.0, HexRgb(0xe9dcc4)}, {0.3, HexRgb(0xfffaf0)}, {1.0, HexRgb(0xfff4dc)}}));
  svg.Rect(rim, rim, width - 2 * rim, height * 0.22, radius - rim,
           svg.LinearGradient({{0.0, Rgb{60, 30, 0}, 0.25}, {1.0, Rgb{60, 30, 0}, 0.0}}));
  return svg.Finish();
}

}  // namespace

Sprite Field() {
  constexpr int kWidth = 120, kHeight = 72, kBorder = 24;
  Sprite sprite = SlotArtKit().Svg("login-field", FaceSvg(kWidth, kHeight, 18), kWidth, kHeight);
  // The border has to cover the rounded corners or slicing would stretch them: 24 is more than the
  // radius of 18, and leaves a 72 x 24 middle to stretch.
  sprite.border = Vector4(kBorder);
  return sprite;
}

Sprite CheckBox(int size) {
  return SlotArtKit().Svg(fmt::format("login-checkbox-{}", size), FaceSvg(size, size, size * 0.22), size, size);
}

Sprite CheckMark(int size) {
  SvgWriter svg(size, size);
  const double s = size;
  const std::string tick = fmt::format("M{:.1f},{:.1f} L{:.1f},{:.1f} L{:.1f},{:.1f}", s * 0.2, s * 0.52, s * 0.42,
                                       s * 0.74, s * 0.82, s * 0.26);
  // Drawn first and wider, so it shows as an outline around the green stroke: at size 72 it is
  // 14.4 against 10.08 wide, about 2 pixels on each side.
  svg.Path(tick, Paint{}, Stroke{Solid(Rgb{0, 0, 0}, 0.35), s * 0.2});
  svg.Path(tick, Paint{}, Stroke{svg.LinearGradient({{0.0, HexRgb(0x8be04a)}, {1.0, HexRgb(0x1f8f2a)}}), s * 0.14});
  return SlotArtKit().Svg(fmt::format("login-checkmark-{}", size), svg.Finish(), size, size);
}

Sprite Veil() {
  SvgWriter svg(8, 8);
  svg.Rect(0, 0, 8, 8, 0, Solid(Rgb{8, 2, 18}, 0.62));
  return SlotArtKit().Svg("login-veil", svg.Finish(), 8, 8);
}

}  // namespace LoginArt
