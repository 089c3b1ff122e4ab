#pragma once

#include <functional>
#include <string>

#include "content/art/ArtPalette.h"
#include "platform/core/Math.h"
#include "platform/render/TextLayout.h"

class Button;
class GameObject;
class Image;
class Text;

// The building blocks of the popup windows, in the art kit's look. Elements are placed by the
// centre of their rectangle relative to the centre of their parent (canvas units, y up).
namespace PopupWidgets {

inline const Color kGold{1.0f, 0.85f, 0.38f, 1.0f};
inline const Color kCream{1.0f, 0.97f, 0.90f, 1.0f};
inline const Color kSoft{0.86f, 0.80f, 0.95f, 1.0f};
// The caption of a minus button: the minus sign is as wide and heavy as "+", where a hyphen
// reads as a faint, greyed-out mark.
inline constexpr const char* kMinusSign = "\u2212";

GameObject& Element(GameObject& parent, const std::string& name, Vector2 centre, Vector2 size);
// Fills its parent.
GameObject& Stretched(GameObject& parent, const std::string& name);

struct TextStyle {
  int fontSize = 30;
  Color color = kCream;
  bool bold = false;
  TextAnchor alignment = TextAnchor::MiddleCenter;
};
Text& Label(GameObject& parent, const std::string& name, const std::string& text, Vector2 centre, Vector2 size,
            const TextStyle& style);

// The window body: a theme panel, nine-sliced to any size.
Image& PanelImage(GameObject& panel);
// A thin gold rule, for under titles.
void Rule(GameObject& parent, Vector2 centre, float width);
// A recessed dark well for read-outs.
Image& Well(GameObject& parent, const std::string& name, Vector2 centre, Vector2 size);

// A raised candy button with its caption; `onClick` runs on every click.
Button& CandyButton(GameObject& parent, const std::string& name, const std::string& caption, ArtHue hue, Vector2 centre,
                    Vector2 size, std::function<void()> onClick);
// A round close button ("X") for the top-right corner of a panel.
Button& CloseCross(GameObject& panel, Vector2 panelSize, std::function<void()> onClick);

}  // namespace PopupWidgets
