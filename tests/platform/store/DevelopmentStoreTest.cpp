#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/settings/Settings.h"
#include "platform/store/DevelopmentStore.h"

namespace {

// A listener that writes down what the store told it and answers purchases as it is told.
struct DevStoreListener : StoreListener {
  std::vector<std::string> heard;
  PurchaseProcessingResult answer = PurchaseProcessingResult::Pending;
  void OnInitialized(PurchaseStore& /*controller*/, StoreExtensions& /*extensions*/) override {
    heard.emplace_back("initialized");
  }
  void OnInitializeFailed(InitializationFailureReason reason) override {
    heard.push_back("init failed " + std::string(ReasonName(reason)));
  }
  PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) override {
    heard.push_back("paid " + args.purchasedProduct.definition.id + " " + args.purchaseId);
    return answer;
  }
  void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
    heard.push_back("failed " + product.definition.id + " " + std::string(ReasonName(reason)));
  }
};

ConfigurationBuilder DevStoreProducts() {
  ConfigurationBuilder builder;
  builder.AddProduct("coins", ProductType::Consumable, {});
  builder.AddProduct("no_ads", ProductType::NonConsumable, {});
  return builder;
}

struct DevStoreRig {
  Engine engine;
  DevelopmentStore* store = &GameObject::Create("Store").AddComponent<DevelopmentStore>();
  DevStoreListener listener;

  // `configure` sets the store's settings before it initializes.
  explicit DevStoreRig(const std::function<void()>& configure = {}) {
    Settings::SetFloat(DevelopmentStore::kDelayKey, 0.25f);
    if (configure) configure();
    engine.Frame();
    store->Initialize(listener, DevStoreProducts());
    engine.Step(0.3);
  }
  std::string Buy(const std::string& id) {
    const std::size_t before = listener.heard.size();
    EXPECT_TRUE(store->InitiatePurchase(*store->products().WithID(id)).Ok());
    engine.Step(0.3);
    return listener.heard.size() > before ? listener.heard.back() : "";
  }
};

// Each setting makes the store answer as a phone store would.
TEST(DevelopmentStore, AnswersAsItsSettingsSay) {
  struct Case {
    const char* outcome;
    const char* unavailable;
    const char* heard;  // the start of the answer
  };
  const Case cases[] = {
      {"Success", "", "paid coins dev-"},
      {"UserCancelled", "", "failed coins UserCancelled"},
      {"PaymentDeclined", "", "failed coins PaymentDeclined"},
      {"no such reason", "", "failed coins Unknown"},
      {"Success", "no_ads, coins", "failed coins ProductUnavailable"},
  };
  for (const Case& c : cases) {
    DevStoreRig rig([&c] {
      Settings::SetString(DevelopmentStore::kOutcomeKey, c.outcome);
      Settings::SetString(DevelopmentStore::kUnavailableKey, c.unavailable);
    });
    EXPECT_EQ(rig.listener.heard.front(), "initialized");
    EXPECT_TRUE(rig.Buy("coins").starts_with(c.heard)) << c.outcome << ": " << rig.listener.heard.back();
  }
  DevStoreRig failing([] { Settings::SetString(DevelopmentStore::kInitFailureKey, "AppNotKnown"); });
  EXPECT_EQ(failing.listener.heard, std::vector<std::string>{"init failed AppNotKnown"});
  EXPECT_FALSE(failing.store->IsInitialized());
}

// A paid purchase is kept until the game completes it, and a later start hands it over again;
// a lost completion keeps it too. Answers while no one listens wait for the next listener.
TEST(DevelopmentStore, KeepsAPaidPurchaseUntilItIsCompleted) {
  DevStoreRig rig;
  const std::string paid = rig.Buy("coins");
  ASSERT_EQ(DevelopmentStore::Unfinished().size(), 1u);
  const std::string id = DevelopmentStore::Unfinished()[0].purchaseId;
  EXPECT_EQ(paid, "paid coins " + id);

  Settings::SetString(DevelopmentStore::kLoseKey, "Completion");
  rig.store->ConfirmPendingPurchase(id);
  EXPECT_EQ(DevelopmentStore::Unfinished().size(), 1u);
  Settings::SetString(DevelopmentStore::kLoseKey, "Purchase");
  EXPECT_EQ(rig.Buy("coins"), "") << "the second purchase's answer never came";
  EXPECT_EQ(DevelopmentStore::Unfinished().size(), 2u);

  // The next start (a fresh store over the same settings): both are handed over, to the
  // listener that arrives after the answers.
  Settings::SetString(DevelopmentStore::kLoseKey, "");
  const std::string stored = Settings::GetString(DevelopmentStore::kUnfinishedKey);
  DestroyImmediate(rig.store->gameObject());
  auto& next = GameObject::Create("Store").AddComponent<DevelopmentStore>();
  rig.engine.Frame();
  EXPECT_EQ(Settings::GetString(DevelopmentStore::kUnfinishedKey), stored);
  DevStoreListener later;
  later.answer = PurchaseProcessingResult::Complete;
  next.Initialize(later, DevStoreProducts());
  next.SetListener(nullptr);
  rig.engine.Step(0.3);
  EXPECT_TRUE(later.heard.empty());
  next.SetListener(&later);
  ASSERT_EQ(later.heard.size(), 3u);
  EXPECT_EQ(later.heard[1], "paid coins " + id);
  EXPECT_TRUE(DevelopmentStore::Unfinished().empty());
}

// Restoring hands the non-consumables bought over again, on an Apple platform only; a
// non-consumable is bought once.
TEST(DevelopmentStore, RestoresNonConsumablesOnApplePlatforms) {
  DevStoreRig rig;
  rig.listener.answer = PurchaseProcessingResult::Complete;
  rig.Buy("no_ads");
  EXPECT_EQ(rig.Buy("no_ads"), "failed no_ads DuplicatePurchase");
  for (const char* platform : {"Linux", "iOS"}) {
    Settings::SetString(DevelopmentStore::kPlatformKey, platform);
    std::vector<bool> results;
    const std::size_t before = rig.listener.heard.size();
    rig.store->RestoreTransactions([&results](bool restored) { results.push_back(restored); });
    rig.engine.Step(0.3);
    const bool apple = std::string(platform) == "iOS";
    EXPECT_EQ(results, std::vector<bool>{apple}) << platform;
    EXPECT_EQ(rig.listener.heard.size() - before, apple ? 1u : 0u) << platform;
  }
}

}  // namespace
