/*
 * Connects the shop's products with the platform store and the game server. Start takes over as
 * the store's listener and registers the products, or only wires their buy actions when an earlier
 * scene has registered them. A click leads through BuyProductID to the store, which answers with
 * ProcessPurchase or OnPurchaseFailed. ProcessPurchase collects the coins through the product's
 * event, sends a receipt and leaves the purchase pending until the server's answer confirms it.
 */
#include "slot_ui/shop/Purchaser.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "net/NetworkManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Singleton.h"
#include "platform/log/Debug.h"
#include "platform/settings/Settings.h"
#include "slot/wallet/SlotPlayer.h"
#include "slot_ui/popups/SlotGuiController.h"

namespace Zelto {

Purchaser* Purchaser::m_Instance = nullptr;
// Static, so the store connection outlasts the scene's purchaser and the next one finds the
// registration done.
Ref<PurchaseStore> Purchaser::m_StoreController;
Ref<PurchaseStore> Purchaser::m_StoreExtensionProvider;

void Purchaser::Awake() {
  if (!ClaimSingleton<SingletonPolicy::FirstWinsDestroyNewcomer>(m_Instance, this)) return;
  // An identifier set in the scene wins; the stored setting only fills an empty one.
  if (appKey.empty()) appKey = Settings::GetString(kAppKeySetting);
  if (googleKey.empty()) googleKey = Settings::GetString(kGoogleKeySetting);
}

void Purchaser::Start() {
  // A newcomer that lost the claim in Awake must not take the store's answers away from the first
  // purchaser.
  if (m_Instance != this) return;
  if (PurchaseStore* store = PurchaseStore::Current()) store->SetListener(this);
  if (!m_StoreController) {
    InitializePurchasing();
  } else {
    // Registered by an earlier scene's purchaser: this scene's products still need their buy
    // actions, or its buy buttons would do nothing.
    WireBuyActions();
  }
}

void Purchaser::OnDestroy() {
  // Another purchaser may have become the listener already; clearing it unchecked would cut that
  // one off from the store.
  if (PurchaseStore* store = PurchaseStore::Current(); store != nullptr && store->Listener() == this) {
    store->SetListener(nullptr);
  }
  ReleaseSingleton(m_Instance, this);
}

SlotGuiController* Purchaser::MGui() const { return SlotGuiController::Instance(); }
SlotPlayer* Purchaser::MPlayer() const { return SlotPlayer::Instance(); }

bool Purchaser::IsInitialized() { return m_StoreController && m_StoreExtensionProvider; }

void Purchaser::WireBuyActions() {
  const Ref<Purchaser> self(this);
  for (auto* list : {&consumable, &nonConsumable, &subscriptions}) {
    for (ShopThingData& product : *list) {
      if (product.kProductID.empty()) continue;
      // Starting from an empty event keeps a second wiring from adding a second handler, which
      // would start two purchases with one click.
      product.clickEvent = ChangeEvent<>();
      // The handler holds its own copy of the id and a checked reference, because copies of
      // clickEvent are handed to the shop tiles and may be raised after this purchaser is gone.
      product.clickEvent.Add([self, id = product.kProductID] {
        if (self) self->BuyProductID(id);
      });
    }
  }
}

void Purchaser::InitializePurchasing() {
  if (IsInitialized()) return;
  ConfigurationBuilder builder;
  const std::pair<std::vector<ShopThingData>*, ProductType> lists[] = {
      {&consumable, ProductType::Consumable},
      {&nonConsumable, ProductType::NonConsumable},
      {&subscriptions, ProductType::Subscription},
  };
  for (const auto& [list, type] : lists) {
    for (const ShopThingData& product : *list) {
      if (product.kProductID.empty()) continue;
      // The product keeps one common id and gets a prefixed one for each store: appKey "app" and
      // product "coins5" give "app.coins5".
      builder.AddProduct(product.kProductID, type,
                         {{kAppleStoreName, appKey + "." + product.kProductID},
                          {kGoogleStoreName, googleKey + "." + product.kProductID}});
    }
  }
  // Wired before the store is looked up, so without a store a click still reaches BuyProductID,
  // which logs that nothing is initialized.
  WireBuyActions();
  PurchaseStore* store = PurchaseStore::Current();
  if (store == nullptr) {
    OnInitializeFailed(InitializationFailureReason::StoreUnavailable);
    return;
  }
  store->Initialize(*this, builder);
}

void Purchaser::OnInitialized(PurchaseStore& controller, StoreExtensions& extensions) {
  Debug::Log("OnInitialized: PASS");
  m_StoreController = Ref<PurchaseStore>(&controller);
  // The extensions are expected to be the store object itself; if the cast fails the pointer is
  // null, and IsInitialized needs both references.
  m_StoreExtensionProvider = Ref<PurchaseStore>(dynamic_cast<PurchaseStore*>(&extensions));
}

void Purchaser::OnInitializeFailed(InitializationFailureReason reason) {
  Debug::Log("OnInitializeFailed InitializationFailureReason:" + std::string(ReasonName(reason)));
}

void Purchaser::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) {
    Debug::Log("BuyProductID FAIL. Not initialized.");
    return;
  }
  const Product* product = m_StoreController->products().WithID(productId);
  if (product == nullptr || !product->availableToPurchase) {
    Debug::Log("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    return;
  }
  Debug::Log("Purchasing product asychronously: '" + product->definition.id + "'");
  // Success here means only that the purchase has started; its result arrives later through the
  // listener methods.
  if (const Result<void> started = m_StoreController->InitiatePurchase(*product); !started) {
    Debug::Log("BuyProductID: FAIL. Exception during purchase. " + started.Error().ToString());
  }
}

void Purchaser::RestorePurchases() {
  if (!IsInitialized()) {
    Debug::Log("RestorePurchases FAIL. Not initialized.");
    return;
  }
  if (!m_StoreExtensionProvider->IsApplePlatform()) {
    Debug::Log("RestorePurchases FAIL. Not supported on this platform. Current = " +
               m_StoreExtensionProvider->PlatformName());
    return;
  }
  Debug::Log("RestorePurchases started ...");
  m_StoreExtensionProvider->RestoreTransactions([](bool result) {
    Debug::Log(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
               ". If no further messages, no purchases available to restore.");
  });
}

PurchaseProcessingResult Purchaser::ProcessPurchase(const PurchaseEventArgs& args) {
  const std::string& id = args.purchasedProduct.definition.id;
  ShopThingData* thing = GetProductById(id);
  if (thing == nullptr) {
    // Paid for all the same: kept with the store for a game that knows the product.
    Debug::Log("ProcessPurchase: FAIL. Unrecognized product: '" + id + "'");
    return PurchaseProcessingResult::Pending;
  }
  Debug::Log("ProcessPurchase: PASS. Product: '" + id + "'");
  if (!thing->PurchaseEvent.HasSubscribers()) {
    // Nothing would be credited: a success message would tell the player an untruth, and
    // completing would drop the purchase. It stays pending until a game that credits it.
    Debug::Log("PurchaseEvent failed");
    FailedPurchaseMessage(id, thing->name);
    return PurchaseProcessingResult::Pending;
  }
  // A set collecting_ makes AddCoins sum up instead of paying the wallet: handlers adding 500 and
  // 100 give a receipt for 600. The exchange empties it again, so later calls reach the wallet.
  collecting_ = 0;
  thing->PurchaseEvent.Raise();
  const int coins = *std::exchange(collecting_, std::nullopt);
  if (coins <= 0) {
    // A product that brings no coins (what its event does is all there is to it).
    GoodPurchaseMessage(id, thing->name);
    return PurchaseProcessingResult::Complete;
  }
  // The store may hand over a purchase again while its receipt is unanswered. Its event has run
  // once more, but those coins were only collected, and no second receipt goes out.
  if (receipts_.contains(args.purchaseId)) return PurchaseProcessingResult::Pending;  // on its way
  NetworkManager* network = NetworkManager::Get();
  if (network == nullptr) {
    Debug::LogWarning("Purchaser: no server client to credit purchase " + args.purchaseId + "; it stays pending");
    return PurchaseProcessingResult::Pending;
  }
  // Entered before sending, so that the answer finds the id to erase even if it comes at once.
  receipts_.insert(args.purchaseId);
  const Ref<Purchaser> self(this);
  network->SendReceipt(PurchaseReceipt{{}, args.purchaseId, id, coins},
                       [self, purchaseId = args.purchaseId, id, name = thing->name](
                           NetworkManager::ReceiptOutcome outcome, const PurchaseReceiptAnswer& /*answer*/) {
                         using Outcome = NetworkManager::ReceiptOutcome;
                         // Erased whatever the outcome, so a purchase that stays pending can be
                         // sent again when the store next hands it over.
                         if (self) self->receipts_.erase(purchaseId);
                         // The scene may have changed meanwhile: the purchaser shown now says it.
                         Purchaser* shown = Instance();
                         // Only a refusal leaves the purchase pending; any other outcome closes it
                         // with the store, or it would be handed over again.
                         if (outcome != Outcome::Refused && m_StoreController)
                           m_StoreController->ConfirmPendingPurchase(purchaseId);
                         // Closed with the store as well, yet this player gets the failure
                         // message, since the coins went to another account.
                         if (outcome == Outcome::CreditedElsewhere) {
                           Debug::LogError("Purchase " + purchaseId + " was credited to another account before");
                         }
                         if (shown == nullptr) return;
                         if (outcome == Outcome::Credited) {
                           shown->GoodPurchaseMessage(id, name);
                         } else {
                           shown->FailedPurchaseMessage(id, name);
                         }
                       });
  // The answer has yet to come; ConfirmPendingPurchase in the callback is what completes the
  // purchase.
  return PurchaseProcessingResult::Pending;
}

void Purchaser::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
  const std::string& id = product.definition.id;
  if (const ShopThingData* thing = GetProductById(id)) FailedPurchaseMessage(id, thing->name);
  Debug::Log("OnPurchaseFailed: FAIL. Product: '" + id +
             "', PurchaseFailureReason: " + std::string(ReasonName(reason)));
}

void Purchaser::AddCoins(int count) {
  if (collecting_) {
    // Summed in 64 bits and then clamped, so 2000000000 + 500000000 becomes 2147483647 instead of
    // overflowing.
    const std::int64_t sum = std::int64_t{*collecting_} + count;
    collecting_ = static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    return;
  }
  if (SlotPlayer* wallet = MPlayer()) wallet->AddCoins(count);
}

void Purchaser::GoodPurchaseMessage(const std::string& /*prodId*/, const std::string& prodName) {
  if (SlotGuiController* gui = MGui())
    gui->ShowMessage("Succesfull!!!", prodName + " purchased successfull.", kMessageSeconds, nullptr);
}

void Purchaser::FailedPurchaseMessage(const std::string& /*prodId*/, const std::string& prodName) {
  if (SlotGuiController* gui = MGui())
    gui->ShowMessage("Sorry.", prodName + " - purchase failed.", kMessageSeconds, nullptr);
}

// The pointer leads into one of the lists and holds only while that list is not resized. With a
// duplicate id the first match wins.
ShopThingData* Purchaser::GetProductById(const std::string& id) {
  for (auto* list : {&consumable, &nonConsumable, &subscriptions}) {
    for (ShopThingData& product : *list) {
      if (product.kProductID == id) return &product;
    }
  }
  return nullptr;
}

}  // namespace Zelto
