#pragma once

#include <optional>
#include <string>

#include "platform/event/ChangeEvent.h"
#include "platform/render/Sprite.h"

namespace Zelto {

// One product of the shop, configured in the scene. The copy constructor copies every field,
// the events' handlers included.
struct ShopThingData {
  std::string name;                       // used in the messages
  Sprite thingImage;                      // the tile's main picture
  std::optional<Sprite> thingLabelImage;  // an optional label picture on the tile
  int thingCount = 0;                     // coins in the pack
  int thingCountOld = 0;                  // a former count, shown crossed out beside it
  float thingPrice = 0.0f;
  std::string currency;    // written before the price
  std::string kProductID;  // registered with the purchase service; empty = not registered
  bool showInShop = true;
  // Fired when a purchase of the product succeeds; normally bound to Purchaser::AddCoins.
  ChangeEvent<> PurchaseEvent;
  // The buy action, set by the Purchaser when it starts.
  ChangeEvent<> clickEvent;
};

}  // namespace Zelto
