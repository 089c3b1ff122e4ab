/*
 * Makes the visual pieces of the popup windows. Element and Stretched create a child object with
 * its rectangle, and the other functions put text, images or buttons on top of that, with sprites
 * drawn through the shared art kit. Texts, rules and wells are not raycast targets, so they don't
 * take touches meant for the controls around or beneath them.
 */
#include "content/popups/PopupWidgets.h"

#include "content/art/SvgWriter.h"
#include "content/slots/SlotArt.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace PopupWidgets {

namespace {

constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
constexpr ArtThemeId kPopupTheme = ArtThemeId::Amethyst;
// The size the button art is drawn at, not the size on screen. Every look of a button uses it, so
// the sliced face keeps its proportions when the sprites are swapped.
constexpr int kButtonArtWidth = 280, kButtonArtHeight = 96;

Text& AddText(GameObject& object, const std::string& text, const TextStyle& style, Color color) {
  Text& label = object.AddComponent<Text>();
  label.text = text;
  label.font = style.bold ? kBoldFont : kRegularFont;
  label.fontSize = style.fontSize;
  label.alignment = style.alignment;
  label.color = color;
  label.raycastTarget = false;
  return label;
}

// `draw` runs once, before this returns, so it may safely capture locals by reference.
Sprite FlatArt(const std::string& name, int width, int height, const std::function<void(SvgWriter&)>& draw) {
  SvgWriter svg(width, height);
  draw(svg);
  return SlotArtKit().Svg(name, svg.Finish(), width, height);
}

}  // namespace

GameObject& Element(GameObject& parent, const std::string& name, Vector2 centre, Vector2 size) {
  GameObject& object = GameObject::Create(name);
  object.transform().SetParent(&parent.transform(), false);
  object.AddComponent<RectTransform>().SetAnchoredRect({0.5f, 0.5f}, centre, size);
  return object;
}

GameObject& Stretched(GameObject& parent, const std::string& name) {
  GameObject& object = GameObject::Create(name);
  object.transform().SetParent(&parent.transform(), false);
  object.AddComponent<RectTransform>().SetAnchorsStretch();
  return object;
}

Text& Label(GameObject& parent, const std::string& name, const std::string& text, Vector2 centre, Vector2 size,
            const TextStyle& style) {
  return AddText(Element(parent, name, centre, size), text, style, style.color);
}

// 640 by 420 is only the size of the art; slicing fits it to the panel's rectangle. Unlike the
// other decorations, this image keeps its default raycastTarget, because the panel has to catch
// touches that would otherwise reach the screen below.
Image& PanelImage(GameObject& panel) {
  Image& image = panel.AddComponent<Image>();
  image.sprite = SlotArtKit().Panel(kPopupTheme, 640, 420);
  image.type = ImageType::Sliced;
  return image;
}

// The art is always 512 wide and is stretched to `width`. That does no harm to a plain bar whose
// gradient is dark at both ends and bright in the middle.
void Rule(GameObject& parent, Vector2 centre, float width) {
  Image& rule = Element(parent, "Rule", centre, {width, 4.0f}).AddComponent<Image>();
  rule.sprite = FlatArt("popup-rule", 512, 4, [](SvgWriter& svg) {
    svg.Rect(
        0, 0, 512, 4, 2,
        svg.LinearGradient({{0.0, Rgb{120, 80, 20}}, {0.5, Rgb{255, 220, 120}}, {1.0, Rgb{120, 80, 20}}}, 0, 0, 1, 0));
  });
  rule.raycastTarget = false;
}

// The rounded corners have a radius of 14 in the 96 by 48 art, and slicing keeps them from being
// distorted in larger wells.
Image& Well(GameObject& parent, const std::string& name, Vector2 centre, Vector2 size) {
  Image& well = Element(parent, name, centre, size).AddComponent<Image>();
  well.sprite = FlatArt("popup-well", 96, 48, [](SvgWriter& svg) {
    svg.Rect(1, 1, 94, 46, 14, svg.LinearGradient({{0.0, Rgb{18, 8, 30}}, {1.0, Rgb{48, 26, 72}}}));
  });
  well.type = ImageType::Sliced;
  well.raycastTarget = false;
  return well;
}

Button& CandyButton(GameObject& parent, const std::string& name, const std::string& caption, ArtHue hue, Vector2 centre,
                    Vector2 size, std::function<void()> onClick) {
  ArtKit& kit = SlotArtKit();
  GameObject& object = Element(parent, name, centre, size);
  Image& face = object.AddComponent<Image>();
  face.sprite = kit.Button(hue, ButtonLook::Normal, kButtonArtWidth, kButtonArtHeight);
  face.type = ImageType::Sliced;
  Button& button = object.AddComponent<Button>();
  button.transition = SelectableTransition::SpriteSwap;
  button.spriteState.pressedSprite = kit.Button(hue, ButtonLook::Pressed, kButtonArtWidth, kButtonArtHeight);
  button.spriteState.disabledSprite = kit.Button(hue, ButtonLook::Disabled, kButtonArtWidth, kButtonArtHeight);
  // The caption is sized from the button's height: 84 gives 30.24, cut to 30, and 72 gives 25.
  // Other code finds this child by the name "Caption", so renaming it breaks those lookups.
  Label(object, "Caption", caption, {0.0f, 4.0f}, size, {.fontSize = static_cast<int>(size.y * 0.36f), .bold = true});
  // An empty function is not added, which lets callers pass {} and attach their own handler once
  // the objects it needs exist.
  if (onClick) button.onClick.Add(std::move(onClick));
  return button;
}

// The centre is half the button plus a margin of 14 in from both edges: on a 1200 by 720 panel it
// lands at (550, 310).
Button& CloseCross(GameObject& panel, Vector2 panelSize, std::function<void()> onClick) {
  constexpr float kSize = 72.0f;
  Button& button = CandyButton(panel, "closeButton", "X", ArtHue::Red,
                               {panelSize.x / 2.0f - kSize / 2.0f - 14.0f, panelSize.y / 2.0f - kSize / 2.0f - 14.0f},
                               {kSize, kSize}, std::move(onClick));
  return button;
}

}  // namespace PopupWidgets
