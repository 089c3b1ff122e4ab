/*
 * Fills one symbol entry of the pay table, skipping an image or text that is not set.
 */
#include "slot_ui/popups/PayTableIcon.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Zelto {

void PayTableIcon::Init(const Sprite& iconSprite, std::int32_t id, const std::vector<std::string>& pays) {
  if (Image* image = iconImage.get()) {
    image->sprite = iconSprite;
    image->gameObject().SetActive(iconSprite.valid());
  }
  // The strings "x3  11" and "x4  50" become two lines of one text.
  if (Text* text = iconText.get()) text->text = fmt::format("{}", fmt::join(pays, "\n"));
  iconId = id;
}

}  // namespace Zelto
