/*
 * Builds form rows out of the popup widgets and the login art, and wires the pieces into an
 * InputField or a Toggle. Each row is one parent element with its visuals as children, except the
 * caption of a text field, which is a sibling placed above it. The returned component is what
 * callers keep; its graphics are already connected.
 */
#include "content/login/LoginWidgets.h"

#include "content/login/LoginArt.h"
#include "content/popups/PopupWidgets.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace LoginWidgets {
namespace {

const Color kInk{0.20f, 0.09f, 0.30f, 1.0f};
const Color kHint{0.52f, 0.44f, 0.58f, 1.0f};
// A focused field warms to gold, so the player sees where typing goes.
const Color kFocusTint{1.0f, 0.90f, 0.62f, 1.0f};
constexpr int kTextSize = 38;
constexpr float kTextInset = 28.0f;

}  // namespace

InputField& TextField(GameObject& parent, const std::string& name, const std::string& caption,
                      const std::string& placeholder, InputContentType contentType, int characterLimit, Vector2 centre,
                      float width) {
  // The caption sits 4 units above the field: its centre is (96 + 40) / 2 + 4 = 72 above the
  // field's centre, so it spans 52 to 92 while the field ends at 48. With a pitch of 158, 18 units
  // stay free below the previous field.
  PopupWidgets::Label(
      parent, name + "Caption", caption, {centre.x, centre.y + (kFieldHeight + kCaptionHeight) / 2.0f + 4.0f},
      {width - 16.0f, kCaptionHeight},
      {.fontSize = 28, .color = PopupWidgets::kGold, .bold = true, .alignment = TextAnchor::MiddleLeft});
  GameObject& object = PopupWidgets::Element(parent, name, centre, {width, kFieldHeight});
  Image& face = object.AddComponent<Image>();
  face.sprite = LoginArt::Field();
  face.type = ImageType::Sliced;
  InputField& field = object.AddComponent<InputField>();
  field.contentType = contentType;
  field.characterLimit = characterLimit;
  // The colour transition tints this graphic, so without it the focus colour would not reach the
  // field's face.
  field.targetGraphic = &face;
  field.transition = SelectableTransition::ColorTint;
  field.colors.selectedColor = kFocusTint;
  field.colors.highlightedColor = Color{1.0f, 0.97f, 0.88f, 1.0f};
  field.caretColor = kInk;
  field.caretWidth = 4.0f;
  field.caretBlinkRate = 1.0f;
  // Typed text and placeholder share this rectangle, so the hint stands where typing will begin. A
  // field 760 wide leaves 760 - 2 * 28 = 704 for text.
  const Vector2 inner{width - 2.0f * kTextInset, kFieldHeight};
  field.textComponent =
      &PopupWidgets::Label(object, "Text", "", {0.0f, 0.0f}, inner,
                           {.fontSize = kTextSize, .color = kInk, .alignment = TextAnchor::MiddleLeft});
  Text& hint = PopupWidgets::Label(object, "Placeholder", placeholder, {0.0f, 0.0f}, inner,
                                   {.fontSize = kTextSize - 4, .color = kHint, .alignment = TextAnchor::MiddleLeft});
  hint.fontStyle = FontStyle::Italic;
  field.placeholder = &hint;
  return field;
}

Toggle& CheckBox(GameObject& parent, const std::string& name, const std::string& caption, Vector2 centre, float width) {
  constexpr float kBox = 72.0f;
  GameObject& object = PopupWidgets::Element(parent, name, centre, {width, kBox + 16.0f});
  // The whole row catches the touch, so a tap on the caption flips it too.
  object.AddComponent<Image>().color = Color{0.0f, 0.0f, 0.0f, 0.0f};
  // Puts the box flush with the row's left edge: for a width of 760 its centre is at (72 - 760) /
  // 2 = -344, its left side at -380.
  GameObject& box = PopupWidgets::Element(object, "Box", {(kBox - width) / 2.0f, 0.0f}, {kBox, kBox});
  Image& boxImage = box.AddComponent<Image>();
  boxImage.sprite = LoginArt::CheckBox(static_cast<int>(kBox));
  // As large as the box but shifted 4 units right and up, so the tick lies slightly off centre.
  Image& mark = PopupWidgets::Element(box, "Checkmark", {4.0f, 4.0f}, {kBox, kBox}).AddComponent<Image>();
  mark.sprite = LoginArt::CheckMark(static_cast<int>(kBox));
  mark.raycastTarget = false;
  // For a width of 760 the caption is 660 wide around x = 50, so it runs from -280 to the row's
  // right edge at 380, 28 units clear of the box.
  PopupWidgets::Label(object, "Caption", caption, {kBox / 2.0f + 14.0f, 0.0f}, {width - kBox - 28.0f, kBox},
                      {.fontSize = 32, .color = PopupWidgets::kCream, .alignment = TextAnchor::MiddleLeft});
  Toggle& toggle = object.AddComponent<Toggle>();
  // State feedback goes to the visible box, as the row's own image is fully transparent.
  toggle.targetGraphic = &boxImage;
  toggle.graphic = &mark;
  return toggle;
}

}  // namespace LoginWidgets
