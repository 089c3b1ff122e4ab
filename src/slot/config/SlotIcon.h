#pragma once

#include <string>
#include <utility>

#include "platform/render/Sprite.h"

namespace Zelto {

// One symbol kind of a machine; a symbol id is an index into the machine's `slotIcons`.
struct SlotIcon {
  Sprite iconSprite;     // the picture on a tile
  Sprite addIconSprite;  // second picture, used by the light win effect
  bool useWildSubstitute = true;
  std::string winPrefab;  // template path of the win effect; empty = none
  // The art names the pictures are made from ("cherries"); machine files name symbols by
  // them, the scene turns them into sprites, and reports print them.
  std::string iconName;
  std::string addIconName;

  SlotIcon() = default;
  SlotIcon(Sprite icon, Sprite addIcon) : iconSprite(icon), addIconSprite(addIcon) {}
  SlotIcon(Sprite icon, Sprite addIcon, std::string winEffect, bool wildSubstitute)
      : iconSprite(icon), addIconSprite(addIcon), useWildSubstitute(wildSubstitute), winPrefab(std::move(winEffect)) {}
};

}  // namespace Zelto
