/*
 * Builds the shop's window and tiles in code, registers them as templates, and checks what appears
 * and what the buttons buy. The first test follows the whole chain: the purchaser's lists become
 * tiles under the window's parent object, and a tile's buy button starts a purchase in the store.
 * The second calls ShopThingHelper::CreateThing directly, so it needs a canvas but no store or
 * server. Templates have to be registered before a window or tile is asked for.
 */
#include <gtest/gtest.h>

#include "ShopRig.h"
#include "platform/ui/Image.h"
#include "slot_ui/popups/ShopWindowController.h"
#include "slot_ui/shop/ShopThingHelper.h"

namespace {

constexpr const char* kShopWindowTestTile = "Test/ShopTile";
constexpr const char* kShopWindowTestWindow = "Test/Shop";

Sprite ShopTestPicture(int width, int height) {
  return Sprite::Create(Pixels{width, height, std::vector<std::uint8_t>(RgbaBytes(width, height), 255)});
}

// The helper works through these pointers, so they are bound before the template hands the tile
// over.
GameObject& ShopTestTile() {
  GameObject& root = GameObject::Create("Tile");
  root.AddComponent<RectTransform>();
  auto& tile = root.AddComponent<Zelto::ShopThingHelper>();
  tile.thingImage = &PopupRig::Child(root, "image").AddComponent<Image>();
  tile.thingLabelImage = &PopupRig::Child(root, "label").AddComponent<Image>();
  tile.thingTextCount = &PopupRig::Child(root, "count").AddComponent<Text>();
  tile.thingTextCountOld = &PopupRig::Child(root, "old").AddComponent<Text>();
  tile.thingBuyButton = &PopupRig::Child(root, "buy").AddComponent<Button>();
  tile.thingTextPrice = &PopupRig::Child(tile.thingBuyButton->gameObject(), "price").AddComponent<Text>();
  return root;
}

// The window lists one tile per product shown in the shop, in the order of the lists, each time
// it opens anew; a product without an id gets its tile but buys nothing.
TEST(ShopWindow, EachOpeningShowsEachShownProductOnce) {
  ShopRig rig;
  Templates::Register(kShopWindowTestTile, [](Scene&) -> GameObject& { return ShopTestTile(); });
  Templates::Register(kShopWindowTestWindow, [&rig](Scene&) -> GameObject& {
    GameObject& window = rig.BuildWindow(false);
    // The plain controller goes at once, before the shop's is added, since the popup that
    // ShowPopUp returns is cast to ShopWindowController below.
    DestroyImmediate(*window.GetComponent<Zelto::PopUpsController>());
    auto& shop = window.AddComponent<Zelto::ShopWindowController>();
    shop.shopThingPrefab = kShopWindowTestTile;
    shop.ThingsParent = &PopupRig::Child(window, "things");
    // This child is there before the tiles; a child count of 3 later means that filling the tab
    // has removed it.
    PopupRig::Child(*shop.ThingsParent, "placeholder");
    return window;
  });
  rig.purchaser->consumable.push_back(rig.Pack("coins_small", 5000));
  Zelto::ShopThingData hidden = rig.Pack("coins_hidden", 100);
  hidden.showInShop = false;
  rig.purchaser->consumable.push_back(hidden);
  rig.purchaser->consumable.push_back(rig.Pack("", 250));
  // Four products are listed and one is hidden, which leaves three tiles, consumables ahead of
  // subscriptions. A count of 0 shows as empty text.
  rig.purchaser->subscriptions.push_back(rig.Pack("vip_month", 0));
  rig.Start();

  for (int opening = 1; opening <= 2; ++opening) {
    auto* shop = dynamic_cast<Zelto::ShopWindowController*>(rig.gui->ShowPopUp(kShopWindowTestWindow));
    ASSERT_NE(shop, nullptr);
    rig.engine.Step(1.0);
    shop->CreateThingTab();  // opened again while open: still each tile once
    ASSERT_EQ(shop->shopThings.size(), 3u) << "opening " << opening;
    EXPECT_EQ(shop->ThingsParent->transform().childCount(), 3) << "opening " << opening;
    EXPECT_EQ(shop->shopThings[0]->thingTextCount->text, "5000");
    EXPECT_EQ(shop->shopThings[1]->thingTextCount->text, "250");
    EXPECT_EQ(shop->shopThings[2]->thingTextCount->text, "");

    // The first tile buys its pack; the one without an id buys nothing.
    shop->shopThings[1]->thingBuyButton->onClick.Raise();
    shop->shopThings[0]->thingBuyButton->onClick.Raise();
    EXPECT_TRUE(rig.Logged("Purchasing product asychronously: 'coins_small'"));
    // The log is kept across both openings, so in the second one the check above could pass on the
    // first one's line. The count shows that each opening started one purchase and that the tile
    // without an id added none.
    EXPECT_EQ(std::count_if(rig.log.begin(), rig.log.end(),
                            [](const std::string& line) { return line.starts_with("Purchasing product"); }),
              opening);
    // The purchase has to finish here, because the purchaser refuses a new one while another is
    // under way.
    rig.Settle();
    shop->CloseWindow();
    rig.engine.Step(1.0);
  }
}

// A tile shows the product's counts, price and pictures as given.
TEST(ShopWindow, ATileShowsItsProduct) {
  PopupRig rig;
  Templates::Register(kShopWindowTestTile, [](Scene&) -> GameObject& { return ShopTestTile(); });
  struct Case {
    int count;
    int oldCount;
    std::string currency;
    float price;
    bool label;
    std::string countText;
    std::string oldText;
    std::string priceText;
  };
  // Counts of 0 or below give empty text, the price drops trailing zeros, so 5.0 becomes 5, and an
  // empty currency leaves the bare number.
  const Case cases[] = {
      {5000, 0, "$", 0.99f, false, "5000", "", "$0.99"},
      {12000, 10000, "$", 1.99f, true, "12000", "10000", "$1.99"},
      {0, -5, "\u20ac", 5.0f, false, "", "", "\u20ac5"},
      {1, 1, "", 19.99f, true, "1", "1", "19.99"},
  };
  const Sprite picture = ShopTestPicture(8, 6);
  for (const Case& c : cases) {
    Zelto::ShopThingData product;
    product.thingImage = picture;
    if (c.label) product.thingLabelImage = ShopTestPicture(4, 2);
    product.thingCount = c.count;
    product.thingCountOld = c.oldCount;
    product.currency = c.currency;
    product.thingPrice = c.price;
    Zelto::ShopThingHelper* tile = Zelto::ShopThingHelper::CreateThing(kShopWindowTestTile, *rig.canvas, product);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->thingTextCount->text, c.countText);
    EXPECT_EQ(tile->thingTextCountOld->text, c.oldText);
    EXPECT_EQ(tile->thingTextCountOld->gameObject().activeSelf(), !c.oldText.empty());
    EXPECT_EQ(tile->thingTextPrice->text, c.priceText);
    EXPECT_EQ(tile->thingImage->sprite, picture);
    // The image takes the picture's pixel size, 8 by 6.
    EXPECT_EQ(tile->thingImage->gameObject().GetComponent<RectTransform>()->sizeDelta, Vector2(8.0f, 6.0f));
    EXPECT_EQ(tile->thingLabelImage->gameObject().activeSelf(), c.label);
  }
}

}  // namespace
