#pragma once

#include "platform/core/Ref.h"
#include "slot_ui/popups/PopUpsController.h"

class Text;

namespace Zelto {

// The level progress window: a caption and the progress value.
class LevelXPController final : public PopUpsController {
public:
  Ref<Text> XPText;
  Ref<Text> XPValue;
};

}  // namespace Zelto
