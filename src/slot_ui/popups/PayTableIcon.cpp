#include "slot_ui/popups/PayTableIcon.h"

#include "platform/ui/Image.h"

namespace Zelto {

void PayTableIcon::Init(const Sprite& iconSprite, std::int32_t id, std::int32_t /*iconCost_3*/,
                        std::int32_t /*iconCost_4*/, std::int32_t /*iconCost_5*/) {
  if (Image* image = iconImage.get()) image->sprite = iconSprite;
  iconId = id;
}

}  // namespace Zelto
