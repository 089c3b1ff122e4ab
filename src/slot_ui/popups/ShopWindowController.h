#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "slot_ui/popups/GuiController.h"
#include "slot_ui/popups/PopUpsController.h"

class GameObject;

namespace Zelto {

// The coin shop window. It opens and closes like any window; the offers it lists and the
// purchases are filled in with the shop itself.
class ShopWindowController final : public PopUpsController {
public:
  WindowTemplate shopItemPrefab;
  Ref<GameObject> itemsParent;
  std::vector<Ref<GameObject>> items;
};

}  // namespace Zelto
