/*
 * Defines the coin packs and everything that sells them. AddShop puts the store and a Purchaser in
 * the scene and turns each table row into a product whose purchase event credits its coins. The
 * window and the tile are built separately as templates: the window gives its controller a parent
 * object and the tile's path, and the tile hands its pictures, texts and buy button to a
 * ShopThingHelper. The tile holds no pack data itself, so prices and amounts are changed in the
 * table alone.
 */
#include "content/popups/ShopContent.h"

#include <string>
#include <utility>

#include "content/art/SvgWriter.h"
#include "content/popups/PopupShell.h"
#include "content/popups/PopupWidgets.h"
#include "content/slots/SlotArt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/store/DevelopmentStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "slot_ui/popups/GridPlacer.h"
#include "slot_ui/popups/ShopWindowController.h"
#include "slot_ui/shop/BalanceCountUp.h"
#include "slot_ui/shop/Purchaser.h"
#include "slot_ui/shop/ShopThingHelper.h"

using namespace PopupWidgets;
using Zelto::Position;

namespace {

// Five tiles and four gaps take 5 * 200 + 4 * 18 = 1072 units, which fits the 1100 wide parent in
// the shop window. A wider tile or gap has to be checked against that.
constexpr Vector2 kShopTileSize{200.0f, 470.0f};
constexpr float kShopTileGap = 18.0f;
constexpr int kShopPictureSize = 120;

// One row of the shop. `id` serves both as the product ID and as part of the picture's art name,
// so it must be unique. `oldCoins` is the smaller amount shown struck out, with 0 for a pack that
// has none.
struct ShopPack {
  const char* id;
  const char* name;
  const char* emoji;
  int coins;
  int oldCoins;
  float price;
  bool bestValue;
};

// The packs, cheapest first; the more a pack costs, the more coins each dollar brings, and the
// biggest carries the tag.
constexpr ShopPack kShopPacks[] = {
    {"coins_pile", "Pile of Coins", "\U0001FA99", 5000, 0, 0.99f, false},
    {"coins_stack", "Stack of Bills", "\U0001F4B5", 12000, 10000, 1.99f, false},
    {"coins_bag", "Bag of Coins", "\U0001F4B0", 32000, 25000, 4.99f, false},
    {"coins_chest", "Diamond Chest", "\U0001F48E", 70000, 50000, 9.99f, false},
    {"coins_vault", "Royal Vault", "\U0001F451", 160000, 100000, 19.99f, true},
};

Sprite ShopTileBack(int width, int height) {
  SvgWriter svg(width, height);
  svg.Rect(
      1, 1, width - 2, height - 2, 22,
      svg.LinearGradient({{0.0, Rgb{74, 38, 120}, 1.0}, {0.55, Rgb{44, 20, 78}, 1.0}, {1.0, Rgb{24, 10, 44}, 1.0}}),
      Stroke{Solid(Rgb{236, 184, 64}), 3.0});
  // A glow that fades to nothing at its rim. On the 470 high tile its centre is about 113 below
  // the top, close to the pack picture's centre at 117, so it shines from behind the picture.
  svg.Ellipse(width / 2.0, height * 0.24, width * 0.42, height * 0.16,
              svg.RadialGradient({{0.0, Rgb{255, 214, 110}, 0.55}, {1.0, Rgb{255, 214, 110}, 0.0}}));
  return SlotArtKit().Svg("shop-tile-back", svg.Finish(), width, height);
}

// Drawn at 180 by 44, the same size as the tile's label image, so it is shown without scaling.
Sprite ShopRibbon() {
  constexpr int kWidth = 180;
  constexpr int kHeight = 44;
  SvgWriter svg(kWidth, kHeight);
  svg.Rect(1, 1, kWidth - 2, kHeight - 2, 14,
           svg.LinearGradient({{0.0, Rgb{255, 92, 92}, 1.0}, {1.0, Rgb{188, 16, 40}, 1.0}}),
           Stroke{Solid(Rgb{255, 226, 140}), 2.5});
  return SlotArtKit().Svg("shop-best-value-ribbon", svg.Finish(), kWidth, kHeight);
}

// The width is part of the art name, which keeps strikes of different widths apart.
Sprite ShopStrike(int width) {
  SvgWriter svg(width, 6);
  svg.Rect(0, 1, width, 4, 2, Solid(Rgb{255, 86, 86}));
  return SlotArtKit().Svg("shop-strike-" + std::to_string(width), svg.Finish(), width, 6);
}

Zelto::ShopThingData ShopProduct(const ShopPack& pack, const Ref<Zelto::Purchaser>& purchaser) {
  Zelto::ShopThingData product;
  product.name = pack.name;
  product.thingImage = SlotArtKit().Emoji(std::string("shop-") + pack.id, pack.emoji, kShopPictureSize);
  // Only the best-value pack gets a label sprite; the others leave the field at its default.
  if (pack.bestValue) product.thingLabelImage = ShopRibbon();
  product.thingCount = pack.coins;
  product.thingCountOld = pack.oldCoins;
  product.thingPrice = pack.price;
  product.currency = "$";
  product.kProductID = pack.id;
  // The handler copies the coin count and the Ref, so it depends neither on the table row nor on
  // the Purchaser still being there. If the Purchaser is gone, no coins are added.
  product.PurchaseEvent.Add([purchaser, coins = pack.coins] {
    if (purchaser) purchaser->AddCoins(coins);
  });
  return product;
}

}  // namespace

namespace ShopContent {

// The Purchaser is created before the products because each product's purchase event captures a
// Ref to it. Products are stored in table order.
void AddShop(Scene& scene) {
  scene.CreateGameObject("PurchaseStore").AddComponent<DevelopmentStore>();
  auto& purchaser = scene.CreateGameObject("Purchaser").AddComponent<Zelto::Purchaser>();
  const Ref<Zelto::Purchaser> self(&purchaser);
  for (const ShopPack& pack : kShopPacks) purchaser.consumable.push_back(ShopProduct(pack, self));
  // The lobby's and the machines' balance read-out alike.
  purchaser.gameObject().AddComponent<Zelto::BalanceCountUp>().balanceTextName = "BalanceSumText";
}

GameObject& BuildShopWindow() {
  WindowShell shell = MakeWindowShell("ShopWindowPrefab", {1200.0f, 720.0f},
                                      SlideOptions(Position::RightMiddleOut, Position::RightMiddleOut));
  auto& shop = shell.root.AddComponent<Zelto::ShopWindowController>();
  AddTitle(shell, "COIN SHOP");
  AddCloseCross(shell, shop);
  // The tile area spans y from 210 down to -290, which keeps it under the title's rule at 256.
  GameObject& things = Element(shell.panel, "ThingsParent", {0.0f, -40.0f}, {1100.0f, 500.0f});
  auto& grid = things.AddComponent<Zelto::GridPlacer>();
  // One column for each pack in the table, so the tiles form a single row.
  grid.columns = 5;
  grid.cellSize = kShopTileSize;
  grid.spacing = {kShopTileGap, kShopTileGap};
  shop.ThingsParent = &things;
  shop.shopThingPrefab = kShopTilePath;
  Label(shell.panel, "shopNote", "Coins are virtual and have no cash value.", {0.0f, -300.0f}, {900.0f, 36.0f},
        {.fontSize = 24, .color = kSoft});
  // Restoring earlier purchases is the Apple platforms' alone: elsewhere the button is left out.
  Button& restore =
      CandyButton(shell.panel, "restoreButton", "RESTORE", ArtHue::Blue, {-470.0f, 290.0f}, {170.0f, 60.0f}, [] {
        // The Purchaser is looked up at the moment of the click rather than captured, so the
        // window isn't bound to the one that existed when it was built. Without one the click does
        // nothing.
        if (Zelto::Purchaser* purchaser = Zelto::Purchaser::Instance()) {
          purchaser->RestorePurchases();
        }
      });
  // Checked once, while the window is being built. With no current store the button is hidden too.
  const PurchaseStore* store = PurchaseStore::Current();
  restore.gameObject().SetActive(store != nullptr && store->IsApplePlatform());
  return shell.root;
}

// Most parts start blank: the pictures have no sprite and the count and price texts are empty
// until they are filled through the helper's pointers. A new part that varies by pack needs a
// pointer there as well.
GameObject& BuildShopTile() {
  GameObject& root = GameObject::Create("ShopThing");
  root.AddComponent<RectTransform>().SetAnchoredRect({0.5f, 0.5f}, {0.0f, 0.0f}, kShopTileSize);
  auto& helper = root.AddComponent<Zelto::ShopThingHelper>();
  Image& back = root.AddComponent<Image>();
  back.sprite = ShopTileBack(static_cast<int>(kShopTileSize.x), static_cast<int>(kShopTileSize.y));
  back.raycastTarget = false;

  Image& picture = Element(root, "thingImage", {0.0f, 118.0f}, {120.0f, 120.0f}).AddComponent<Image>();
  picture.raycastTarget = false;
  helper.thingImage = &picture;
  Image& label = Element(root, "thingLabelImage", {0.0f, 212.0f}, {180.0f, 44.0f}).AddComponent<Image>();
  label.raycastTarget = false;
  // The text is a child of the ribbon image, so switching the ribbon's object off hides both.
  Label(label.gameObject(), "labelText", "BEST VALUE", {0.0f, 1.0f}, {176.0f, 40.0f},
        {.fontSize = 22, .color = kCream, .bold = true});
  helper.thingLabelImage = &label;

  helper.thingTextCount = &Label(root, "thingTextCount", "", {0.0f, 20.0f}, {190.0f, 52.0f},
                                 {.fontSize = 40, .color = kGold, .bold = true});
  Label(root, "coinsWord", "COINS", {0.0f, -18.0f}, {190.0f, 30.0f}, {.fontSize = 22, .color = kSoft, .bold = true});
  Text& old = Label(root, "thingTextCountOld", "", {0.0f, -58.0f}, {190.0f, 36.0f},
                    {.fontSize = 26, .color = Color{0.78f, 0.72f, 0.86f, 1.0f}});
  // The strike belongs to the old-count text, so it moves and disappears with that object. Its
  // width is fixed at 110 however long the number is.
  Image& strike = Element(old.gameObject(), "strike", {0.0f, 0.0f}, {110.0f, 6.0f}).AddComponent<Image>();
  strike.sprite = ShopStrike(110);
  strike.raycastTarget = false;
  helper.thingTextCountOld = &old;

  // No handler is given here; the button goes to the helper without one. The price is written on
  // the button's own caption, found by the child name that CandyButton uses.
  Button& buy = CandyButton(root, "thingBuyButton", "", ArtHue::Green, {0.0f, -170.0f}, {170.0f, 76.0f}, {});
  helper.thingBuyButton = &buy;
  helper.thingTextPrice = buy.transform().Find("Caption")->gameObject().GetComponent<Text>();
  return root;
}

}  // namespace ShopContent
