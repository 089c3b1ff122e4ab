/*
 * Puts the picture and the caption of one of two states on a switch.
 */
#include "slot_ui/popups/SwitchLook.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Zelto {

void SwitchLook::Show(bool on, const Ref<Button>& button, const Ref<Text>& caption) const {
  // The caption is written before the check on the button, so a switch without a button still gets
  // its text.
  if (Text* label = caption.get()) label->text = on ? onCaption : offCaption;
  Button* target = button.get();
  if (target == nullptr) return;
  const Sprite& picture = on ? onSprite : offSprite;
  if (auto* image = target->gameObject().GetComponent<Image>()) image->sprite = picture;
  target->SetBaseSprite(picture);
}

}  // namespace Zelto
