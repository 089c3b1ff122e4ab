#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

class Image;
class Text;

namespace Zelto {

// One paragraph of the "how to play" page: a symbol's picture (or none), a title and a text.
class PayTableNote final : public Component {
public:
  Ref<Image> iconImage;
  Ref<Text> titleText;
  Ref<Text> bodyText;

  // An invalid sprite hides the picture.
  void Init(const Sprite& iconSprite, const std::string& title, const std::string& body);
};

}  // namespace Zelto
