/*
 * Swaps the caption's font and colour on press and release through one helper. Awake first records
 * the caption's current look wherever no normal one was set, which gives the release something to
 * restore.
 */
#include "slot_ui/lobby/MenuButtonTransition.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Zelto {

void MenuButtonTransition::Awake() {
  if (!button) button = gameObject().GetComponent<Button>();
  if (!buttonText) buttonText = gameObject().GetComponentInChildren<Text>(true);
  if (const Text* caption = buttonText.get()) {
    if (normalFont.empty()) normalFont = caption->font;
    if (!normalFontMat) normalFontMat = caption->color;
  }
}

void MenuButtonTransition::OnPointerDown(const PointerEventData& /*data*/) {
  const Button* pressed = button.get();
  if (pressed == nullptr || !pressed->IsInteractable()) return;
  Apply(pressedFont, pressedFontMat);
}

// Not tied to interactability, so a button disabled while held still gets its normal look back.
void MenuButtonTransition::OnPointerUp(const PointerEventData& /*data*/) { Apply(normalFont, normalFontMat); }

void MenuButtonTransition::Apply(const std::string& font, const std::optional<Color>& face) {
  Text* caption = buttonText.get();
  if (caption == nullptr) return;
  // An unset font or colour leaves that property unchanged.
  if (!font.empty()) caption->font = font;
  if (face) caption->color = *face;
}

}  // namespace Zelto
