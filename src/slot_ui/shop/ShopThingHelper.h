#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "slot_ui/popups/GuiController.h"
#include "slot_ui/shop/ShopThingData.h"

class Button;
class Image;
class Text;

namespace Zelto {

// One tile of the shop window: the pack's pictures, counts and price, and its buy button.
class ShopThingHelper final : public Component {
public:
  Ref<Image> thingImage;
  Ref<Image> thingLabelImage;
  Ref<Text> thingTextCount;
  Ref<Text> thingTextCountOld;
  Ref<Text> thingTextPrice;
  Ref<Button> thingBuyButton;

  // A copy of the tile template under the container, its buy button firing the product's
  // clickEvent (only), filled with the product. Null (logged) when the template is unknown or
  // carries no ShopThingHelper.
  static ShopThingHelper* CreateThing(const WindowTemplate& shopThingPrefab, GameObject& parent,
                                      const ShopThingData& shopThingData);
  void SetData(const ShopThingData& shopThingData);

  // A count as the tile shows it: empty below 1.
  static std::string CountText(int count);
  // The currency sign followed by the price in the shortest form that reads back the same
  // ("$" and 0.99: "$0.99"; 5: "5").
  static std::string PriceText(const std::string& currency, float price);
};

}  // namespace Zelto
