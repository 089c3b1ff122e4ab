/*
 * Rebuilds the shop's tiles from the Purchaser's product lists: it empties the container, gathers
 * the products, makes a tile for each one to be shown and then arranges the grid.
 */
#include "slot_ui/popups/ShopWindowController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "slot_ui/popups/GridPlacer.h"
#include "slot_ui/shop/Purchaser.h"
#include "slot_ui/shop/ShopThingHelper.h"

namespace Zelto {

// The container is emptied from the front until no child is left. This needs the immediate
// destroy: with a deferred one the child count would not fall and the loop would not end.
void ShopWindowController::CreateThingTab() {
  GameObject* parent = ThingsParent.get();
  if (parent == nullptr) return;
  while (parent->transform().childCount() > 0) DestroyImmediate(parent->transform().GetChild(0)->gameObject());
  Purchaser* purchaser = Purchaser::Instance();
  if (purchaser == nullptr) return;
  std::vector<const ShopThingData*> products;
  for (const auto* list : {&purchaser->consumable, &purchaser->nonConsumable, &purchaser->subscriptions}) {
    for (const ShopThingData& product : *list) products.push_back(&product);
  }
  if (products.empty()) return;
  shopThings.clear();
  for (const ShopThingData* product : products) {
    if (!product->showInShop) continue;
    if (ShopThingHelper* tile = ShopThingHelper::CreateThing(shopThingPrefab, *parent, *product)) {
      shopThings.emplace_back(tile);
    }
  }
  // Arranging comes last, when the new tiles are all in the container.
  if (auto* grid = parent->GetComponent<GridPlacer>()) grid->Arrange();
}

}  // namespace Zelto
