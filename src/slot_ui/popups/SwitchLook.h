#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

class Button;
class Text;

namespace Zelto {

// The two looks of an on/off switch drawn on a button: a picture and a caption for each state.
struct SwitchLook {
  Sprite onSprite;
  Sprite offSprite;
  std::string onCaption;
  std::string offCaption;

  // Shows `on` or off on the button (its picture, also as its base for the pressed and disabled
  // looks) and on the caption; either may be empty.
  void Show(bool on, const Ref<Button>& button, const Ref<Text>& caption) const;
};

}  // namespace Zelto
