#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "slot_ui/popups/PopUpsController.h"

class Text;

namespace Zelto {

class SlotPlayer;

// The level progress window: a caption and the progress value (written by whoever opens it),
// and, filled from the scene's wallet when it opens, the player's level and what reaching the
// next level pays. Any text may be left empty.
class LevelXPController final : public PopUpsController {
public:
  Ref<Text> XPText;
  Ref<Text> XPValue;
  Ref<Text> LevelText;       // "LEVEL 4"
  Ref<Text> NextRewardText;  // "LEVEL 5 PAYS 3000 COINS", or that it pays nothing

  static std::string LevelLine(const SlotPlayer& wallet);
  static std::string NextRewardLine(const SlotPlayer& wallet);

  void RefreshWindow() override;
};

}  // namespace Zelto
