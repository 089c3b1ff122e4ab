/*
 * Builds one shop tile from a product's data. CreateThing instantiates the template under the
 * parent, hands the product's buy action to the button and lets SetData fill in pictures and
 * texts. Each part of the tile is optional, and a missing one is skipped.
 */
#include "slot_ui/shop/ShopThingHelper.h"

#include <charconv>

#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/log/Debug.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Zelto {

// Zero and negative counts give the empty text, which SetData also uses to hide the old count.
std::string ShopThingHelper::CountText(int count) { return count < 1 ? std::string() : std::to_string(count); }

std::string ShopThingHelper::PriceText(const std::string& currency, float price) {
  char digits[32];
  // Writes the shortest digits that read back as the same float, whatever the locale: 4.99 gives
  // "4.99" and 5.0 gives "5".
  const auto written = std::to_chars(digits, digits + sizeof digits, price);
  return currency + std::string(digits, written.ptr);
}

ShopThingHelper* ShopThingHelper::CreateThing(const WindowTemplate& shopThingPrefab, GameObject& parent,
                                              const ShopThingData& shopThingData) {
  GameObject* tile = Templates::Instantiate(shopThingPrefab, &parent.transform());
  if (tile == nullptr) return nullptr;
  auto* helper = tile->GetComponent<ShopThingHelper>();
  if (helper == nullptr) {
    Debug::LogError("ShopThingHelper: the tile template " + shopThingPrefab + " has no ShopThingHelper");
    // Removed at once, so no unfilled tile stays under the parent; the caller gets null, as when
    // the template cannot be instantiated.
    DestroyImmediate(*tile);
    return nullptr;
  }
  // Named after its product, so each tile can be told apart (scripts click them by name).
  if (!shopThingData.kProductID.empty()) tile->SetName(tile->name() + "_" + shopThingData.kProductID);
  // The tile buys this product and nothing else.
  if (Button* buy = helper->thingBuyButton.get()) buy->onClick = shopThingData.clickEvent;
  helper->SetData(shopThingData);
  return helper;
}

void ShopThingHelper::SetData(const ShopThingData& shopThingData) {
  if (Image* image = thingImage.get()) {
    image->sprite = shopThingData.thingImage;
    image->SetNativeSize();
  }
  if (Text* count = thingTextCount.get()) count->text = CountText(shopThingData.thingCount);
  if (Text* old = thingTextCountOld.get()) {
    old->text = CountText(shopThingData.thingCountOld);
    // The strike line and any other decoration of the old count go with it.
    old->gameObject().SetActive(!old->text.empty());
  }
  if (Text* price = thingTextPrice.get()) price->text = PriceText(shopThingData.currency, shopThingData.thingPrice);
  if (Image* label = thingLabelImage.get()) {
    // Set both ways, so filling the same tile again with a product without a label hides the
    // earlier picture.
    label->gameObject().SetActive(shopThingData.thingLabelImage.has_value());
    if (shopThingData.thingLabelImage) {
      label->sprite = *shopThingData.thingLabelImage;
      label->SetNativeSize();
    }
  }
}

}  // namespace Zelto
