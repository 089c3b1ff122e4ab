/*
 * Builds the spin control as a small UI tree: a stretched canvas, the button on it and two text
 * children placed by fractions of the button's rectangle. The button swaps between sprites made at
 * one pixel size, so its states line up. The start behaviour is added last and receives the
 * caption label that AddLabel returned; the caller gets that behaviour back to attach the spin to.
 */
#include "content/slots/SpinButtonContent.h"

#include <string>

#include "content/slots/SlotArt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "slot_ui/sound/ButtonClickSound.h"
#include "slot_ui/spin/StartButtonBehavior.h"

namespace {

constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
constexpr int kButtonWidth = 320;
constexpr int kButtonHeight = 150;
// From the canvas' bottom-right corner to the button's centre.
constexpr Vector2 kButtonOffset{-230.0f, 120.0f};

// The anchors are fractions of the button's rectangle, measured from its bottom-left corner, so a
// label follows the button's size without offsets of its own.
Text& AddLabel(GameObject& button, const std::string& name, const std::string& text, int fontSize, Vector2 anchorMin,
               Vector2 anchorMax) {
  GameObject& object = button.scene().CreateGameObject(name);
  object.transform().SetParent(&button.transform(), false);
  object.AddComponent<RectTransform>().SetAnchorsStretch(anchorMin, anchorMax);
  Text& label = object.AddComponent<Text>();
  label.text = text;
  label.font = kBoldFont;
  label.fontSize = fontSize;
  label.fontStyle = FontStyle::Bold;
  label.alignment = TextAnchor::MiddleCenter;
  label.horizontalOverflow = HorizontalWrapMode::Overflow;
  label.color = {1.0f, 1.0f, 0.94f, 1.0f};
  // The labels lie over the button, so they stay out of raycasts and leave the press to the
  // button's image.
  label.raycastTarget = false;
  return label;
}

}  // namespace

Zelto::StartButtonBehavior& BuildSpinButton(Scene& scene) {
  GameObject& canvas = scene.CreateGameObject("ControlsCanvas");
  canvas.AddComponent<Canvas>().sortingOrder = 1;
  canvas.AddComponent<RectTransform>().SetAnchorsStretch();
  // Other screen pieces may have made the event system already; one is added only when the search
  // finds none.
  if (scene.FindObjectOfType<EventSystem>(true) == nullptr)
    scene.CreateGameObject("EventSystem").AddComponent<EventSystem>();

  GameObject& object = scene.CreateGameObject("spinButton");
  object.transform().SetParent(&canvas.transform(), false);
  // Anchored to the bottom-right corner: on a 1920 x 1080 canvas the centre lands at (1690, 120),
  // so the button spans 1530 to 1850 across and 45 to 195 up.
  object.AddComponent<RectTransform>().SetAnchoredRect(
      {1.0f, 0.0f}, kButtonOffset, {static_cast<float>(kButtonWidth), static_cast<float>(kButtonHeight)});
  ArtKit& kit = SlotArtKit();
  Image& image = object.AddComponent<Image>();
  image.sprite = kit.Button(ArtHue::Green, ButtonLook::Normal, kButtonWidth, kButtonHeight);
  Button& button = object.AddComponent<Button>();
  button.transition = SelectableTransition::SpriteSwap;
  button.spriteState.pressedSprite = kit.Button(ArtHue::Green, ButtonLook::Pressed, kButtonWidth, kButtonHeight);
  button.spriteState.disabledSprite = kit.Button(ArtHue::Green, ButtonLook::Disabled, kButtonWidth, kButtonHeight);
  object.AddComponent<Zelto::ButtonClickSound>();

  // On the 150-unit-high button this box runs from 54 to 150 and the caption's from 21 to 60, an
  // overlap of 6 units.
  AddLabel(object, "spinText", "SPIN", 64, {0.0f, 0.36f}, {1.0f, 1.0f});
  // The caption is written when the mode changes; the scene shows the single-mode one first.
  Text& caption =
      AddLabel(object, "autoText", Zelto::StartButtonBehavior::kSingleCaption, 22, {0.0f, 0.14f}, {1.0f, 0.40f});
  auto& spin = object.AddComponent<Zelto::StartButtonBehavior>();
  spin.autoText = caption;
  return spin;
}
