#include <gtest/gtest.h>

#include <algorithm>

#include "ShopRig.h"
#include "platform/ui/Text.h"
#include "slot_ui/shop/BalanceCountUp.h"

namespace {

// A paid pack goes to the server as a receipt and stays pending with the store until the server
// answered; then its coins are in the wallet, the success message shows and the store forgets it.
TEST(Purchaser, APaidPackIsCreditedOnceTheServerAnswered) {
  ShopRig rig;
  rig.purchaser->consumable.push_back(rig.Pack("coins_small", 5000));
  rig.Start();
  rig.purchaser->consumable[0].clickEvent.Raise();
  rig.engine.Frame();
  EXPECT_TRUE(rig.Logged("Purchasing product asychronously: 'coins_small'"));
  rig.Settle();

  ASSERT_EQ(rig.Receipts(), 1u);
  const Json receipt = ParseJson(rig.server.receivedOn("/Receipt")[0].body).ValueOr(Json());
  EXPECT_EQ(JsonValue(receipt, "emailaddress", ""), ShopRig::kBuyer);
  EXPECT_EQ(JsonValue(receipt, "productid", ""), "coins_small");
  EXPECT_EQ(JsonValue(receipt, "coins", 0), 5000);
  EXPECT_EQ(rig.server.receivedOn("/Receipt")[0].authorization, "Bearer session");
  EXPECT_TRUE(rig.Logged("ProcessPurchase: PASS. Product: 'coins_small'"));
  EXPECT_EQ(rig.wallet->Coins(), ShopRig::kStartCoins + 5000);
  EXPECT_EQ(rig.manager->m_PlayerInfo.gamepoint, ShopRig::kStartCoins + 5000);
  EXPECT_EQ(rig.Messages(), std::vector<std::string>{"Succesfull!!!|Pack coins_small purchased successfull."});
  EXPECT_TRUE(DevelopmentStore::Unfinished().empty());
  // The balance the wallet sends holds the credit, and says so.
  const auto updates = rig.server.receivedOn("/UpdateMember");
  ASSERT_FALSE(updates.empty());
  const Json last = ParseJson(updates.back().body).ValueOr(Json());
  EXPECT_EQ(JsonValue(last, "gamepoint", 0), ShopRig::kStartCoins + 5000);
  EXPECT_EQ(JsonValue(last, "credited", std::int64_t{-1}), 5000);
}

// The store hands the same purchase over twice (an answer of this run lost, or a restore): the
// server answers it as credited before, and the coins arrive once.
TEST(Purchaser, TheSamePurchaseProcessedTwiceCreditsOnce) {
  ShopRig rig;
  rig.purchaser->consumable.push_back(rig.Pack("coins_small", 5000));
  rig.Start();
  const PurchaseEventArgs args{*rig.store->products().WithID("coins_small"), "store-purchase-1"};
  EXPECT_EQ(rig.purchaser->ProcessPurchase(args), PurchaseProcessingResult::Pending);
  rig.Settle();
  EXPECT_EQ(rig.purchaser->ProcessPurchase(args), PurchaseProcessingResult::Pending);
  rig.Settle();
  EXPECT_EQ(rig.Receipts(), 2u);
  EXPECT_EQ(rig.wallet->Coins(), ShopRig::kStartCoins + 5000);
}

// What cannot be credited is never reported as bought: a failed payment, a pack without a
// PurchaseEvent (which would add nothing) and a product the shop does not know add no coins and
// send nothing; the two the shop knows say so. A paid one stays with the store.
TEST(Purchaser, APurchaseThatCannotBeCreditedAddsNothingAndSaysSo) {
  struct Case {
    const char* what;
    const char* outcome;  // the development store's
    const char* product;
    std::vector<std::string> logged;
    std::vector<std::string> messages;
    std::size_t unfinished;
  };
  const Case cases[] = {
      {"a declined payment",
       "PaymentDeclined",
       "coins_small",
       {"OnPurchaseFailed: FAIL. Product: 'coins_small', PurchaseFailureReason: PaymentDeclined"},
       {"Sorry.|Pack coins_small - purchase failed."},
       0},
      {"a cancelled one",
       "UserCancelled",
       "coins_small",
       {"OnPurchaseFailed: FAIL. Product: 'coins_small', PurchaseFailureReason: UserCancelled"},
       {"Sorry.|Pack coins_small - purchase failed."},
       0},
      {"a pack without a PurchaseEvent",
       "Success",
       "coins_unbound",
       {"ProcessPurchase: PASS. Product: 'coins_unbound'", "PurchaseEvent failed"},
       {"Sorry.|Pack coins_unbound - purchase failed."},
       1},
  };
  for (const Case& c : cases) {
    ShopRig rig;
    Settings::SetString(DevelopmentStore::kOutcomeKey, c.outcome);
    rig.purchaser->consumable.push_back(rig.Pack("coins_small", 5000));
    rig.purchaser->consumable.push_back(rig.Pack("coins_unbound", 5000, false));
    rig.Start();
    rig.purchaser->BuyProductID(c.product);
    rig.Settle();
    for (const std::string& line : c.logged) EXPECT_TRUE(rig.Logged(line)) << c.what << ": " << line;
    EXPECT_EQ(rig.Messages(), c.messages) << c.what;
    EXPECT_EQ(rig.wallet->Coins(), ShopRig::kStartCoins) << c.what;
    EXPECT_EQ(rig.Receipts(), 0u) << c.what;
    EXPECT_EQ(DevelopmentStore::Unfinished().size(), c.unfinished) << c.what;
  }

  ShopRig rig;
  rig.purchaser->consumable.push_back(rig.Pack("coins_small", 5000));
  rig.Start();
  Product stranger{{"coins_elsewhere", ProductType::Consumable, {}}, true};
  EXPECT_EQ(rig.purchaser->ProcessPurchase({stranger, "p-9"}), PurchaseProcessingResult::Pending);
  EXPECT_TRUE(rig.Logged("ProcessPurchase: FAIL. Unrecognized product: 'coins_elsewhere'"));
  EXPECT_TRUE(rig.Messages().empty());
}

// Registration: ids prefixed per store, a product without an id neither registered nor wired;
// buying before the store answered, or what it does not sell, only logs.
TEST(Purchaser, RegistersItsProductsAndWiresTheirBuyActions) {
  ShopRig rig;
  rig.purchaser->appKey = "com.example.slots";
  rig.purchaser->googleKey = "com.example.slots.android";
  rig.purchaser->consumable.push_back(rig.Pack("coins_small", 5000));
  rig.purchaser->consumable.push_back(rig.Pack("", 100));
  rig.purchaser->nonConsumable.push_back(rig.Pack("no_ads", 0));
  rig.purchaser->BuyProductID("coins_small");
  EXPECT_TRUE(rig.Logged("BuyProductID FAIL. Not initialized."));
  rig.Start();
  EXPECT_TRUE(rig.Logged("OnInitialized: PASS"));

  const auto& products = rig.store->products().all();
  ASSERT_EQ(products.size(), 2u);
  EXPECT_EQ(products[0].definition.id, "coins_small");
  EXPECT_EQ(products[0].definition.type, ProductType::Consumable);
  EXPECT_EQ(products[0].definition.storeIds.at(kAppleStoreName), "com.example.slots.coins_small");
  EXPECT_EQ(products[0].definition.storeIds.at(kGoogleStoreName), "com.example.slots.android.coins_small");
  EXPECT_EQ(products[1].definition.type, ProductType::NonConsumable);
  EXPECT_TRUE(rig.purchaser->consumable[0].clickEvent.HasSubscribers());
  EXPECT_FALSE(rig.purchaser->consumable[1].clickEvent.HasSubscribers());

  rig.purchaser->BuyProductID("coins_missing");
  EXPECT_TRUE(
      rig.Logged("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase"));
  rig.purchaser->BuyProductID("coins_small");
  rig.purchaser->BuyProductID("coins_small");
  EXPECT_TRUE(rig.Logged("BuyProductID: FAIL. Exception during purchase. another purchase is under way"));
}

// Restoring is the Apple platforms' alone.
TEST(Purchaser, RestoresOnlyOnTheApplePlatforms) {
  ShopRig rig;
  rig.purchaser->nonConsumable.push_back(rig.Pack("no_ads", 0));
  rig.purchaser->RestorePurchases();
  EXPECT_TRUE(rig.Logged("RestorePurchases FAIL. Not initialized."));
  rig.Start();
  Settings::SetString(DevelopmentStore::kPlatformKey, "Android");
  rig.purchaser->RestorePurchases();
  EXPECT_TRUE(rig.Logged("RestorePurchases FAIL. Not supported on this platform. Current = Android"));
  Settings::SetString(DevelopmentStore::kPlatformKey, "iOS");
  rig.purchaser->RestorePurchases();
  rig.Settle();
  EXPECT_TRUE(rig.Logged("RestorePurchases started ..."));
  EXPECT_TRUE(
      rig.Logged("RestorePurchases continuing: True. If no further messages, no purchases available to restore."));
}

}  // namespace

namespace {

// Coins the server credits count up on the balance read-out instead of jumping; a bet meanwhile
// ends the count with the bet's balance shown.
TEST(BalanceCountUp, CountsTheReadOutUpToTheCreditedBalance) {
  ShopRig rig;
  Text& readOut = PopupRig::Child(*rig.canvas, "Balance").AddComponent<Text>();
  readOut.text = std::to_string(ShopRig::kStartCoins);
  auto& countUp = GameObject::Create("CountUp").AddComponent<Zelto::BalanceCountUp>();
  countUp.balanceText = &readOut;
  countUp.countSeconds = 1.0f;
  rig.purchaser->consumable.push_back(rig.Pack("coins_small", 5000));
  rig.Start();
  rig.purchaser->BuyProductID("coins_small");
  test_support::RunFramesUntil(rig.engine, [&] { return countUp.IsCounting(); });
  std::vector<int> shown;
  while (countUp.IsCounting()) {
    rig.engine.Step(0.1);
    shown.push_back(std::stoi(readOut.text));
  }
  ASSERT_GE(shown.size(), 5u);
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  EXPECT_GT(shown.front(), ShopRig::kStartCoins);
  EXPECT_LT(shown.front(), ShopRig::kStartCoins + 5000);
  EXPECT_EQ(shown.back(), ShopRig::kStartCoins + 5000);
  EXPECT_EQ(rig.wallet->Coins(), ShopRig::kStartCoins + 5000);

  // Credited again (the server's total went up) and a bet taken during the count.
  rig.server.Answer("/Receipt", 200,
                    R"({"emailaddress":"buyer@example.org","purchaseid":"q","productid":"coins_small","coins":5000,)"
                    R"("repeated":false,"credited":10000,"gamepoint":11000})");
  rig.purchaser->BuyProductID("coins_small");
  test_support::RunFramesUntil(rig.engine, [&] { return countUp.IsCounting(); });
  rig.engine.Step(0.2);
  rig.wallet->SetCoinsCount(rig.wallet->Coins() - 100);
  rig.engine.Step(1.5);
  EXPECT_FALSE(countUp.IsCounting());
  EXPECT_EQ(rig.wallet->Coins(), ShopRig::kStartCoins + 10000 - 100);
}

}  // namespace
