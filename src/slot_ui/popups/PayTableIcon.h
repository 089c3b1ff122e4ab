#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

class Image;
class Text;

namespace Zelto {

// One row of the pay table: a symbol's picture and what three, four and five of it pay.
class PayTableIcon final : public Component {
public:
  Ref<Image> iconImage;
  Ref<Text> iconText_3;
  Ref<Text> iconText_4;
  Ref<Text> iconText_5;
  std::int32_t iconId = 0;

  // Sets the picture and the symbol id; the pay texts are written by whoever lays out the table.
  void Init(const Sprite& iconSprite, std::int32_t id, std::int32_t iconCost_3, std::int32_t iconCost_4,
            std::int32_t iconCost_5);
};

}  // namespace Zelto
