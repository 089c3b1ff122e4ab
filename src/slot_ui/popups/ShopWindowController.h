#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "slot_ui/popups/GuiController.h"
#include "slot_ui/popups/PopUpsController.h"

class GameObject;

namespace Zelto {

class ShopThingHelper;

// The coin shop window: each time it opens it lists one tile per product of the scene's
// Purchaser that is shown in the shop (consumables, then non-consumables, then subscriptions).
class ShopWindowController final : public PopUpsController {
public:
  WindowTemplate shopThingPrefab;  // the tile template, carrying a ShopThingHelper
  Ref<GameObject> ThingsParent;    // the container of the tiles
  std::vector<Ref<ShopThingHelper>> shopThings;

  void RefreshWindow() override { CreateThingTab(); }
  // Removes every tile there is, then makes the tiles anew.
  void CreateThingTab();
};

}  // namespace Zelto
