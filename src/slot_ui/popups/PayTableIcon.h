#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

class Image;
class Text;

namespace Zelto {

// One entry of the pay table: a symbol's picture and what its rows pay, one line per row.
class PayTableIcon final : public Component {
public:
  Ref<Image> iconImage;
  Ref<Text> iconText;  // the pays, one line each
  std::int32_t iconId = 0;

  // Sets the picture (hidden for an invalid sprite), the symbol id and the pay lines.
  void Init(const Sprite& iconSprite, std::int32_t id, const std::vector<std::string>& pays);
};

}  // namespace Zelto
