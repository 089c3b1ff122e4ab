/*
 * Fills one paragraph of the rules, skipping whichever of its parts are not set.
 */
#include "slot_ui/popups/PayTableNote.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Zelto {

void PayTableNote::Init(const Sprite& iconSprite, const std::string& title, const std::string& body) {
  if (Image* image = iconImage.get()) {
    image->sprite = iconSprite;
    // Set either way, so a later valid sprite shows the picture again.
    image->gameObject().SetActive(iconSprite.valid());
  }
  if (Text* text = titleText.get()) text->text = title;
  if (Text* text = bodyText.get()) text->text = body;
}

}  // namespace Zelto
