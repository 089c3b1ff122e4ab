#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/store/PurchaseStore.h"
#include "slot_ui/shop/ShopThingData.h"

namespace Zelto {

class SlotGuiController;
class SlotPlayer;

// The shop's side of the purchase service: holds the products, registers them with the store of
// the run (PurchaseStore::Current) once per process, wires each product's buy action, starts
// purchases and answers the store.
//
// Coins are credited once, by the game server. A paid purchase fires its product's
// PurchaseEvent, whose AddCoins calls name the pack's coins; those go to the server with the
// purchase id (NetworkManager::SendReceipt), and the purchase stays pending with the store until
// the server has answered. The server's credit reaches the wallet through the game manager, the
// success message shows and the store is told the purchase is complete. A purchase whose answer
// never came is handed over again by the store at the next start and sent again; the server
// credits it once all the same. A product without a PurchaseEvent, or one the shop does not know,
// stays pending too (logged), so no paid purchase is ever dropped uncredited.
//
// One per scene (the first wins); the store hands its answers to the purchaser of the scene
// shown, so a purchase answered after a scene change is processed by the next scene's.
class Purchaser final : public Component, public StoreListener {
public:
  static Purchaser* Instance() { return m_Instance; }

  // The stored settings holding the application identifiers.
  static constexpr const char* kAppKeySetting = "Purchaser.AppKey";
  static constexpr const char* kGoogleKeySetting = "Purchaser.GoogleKey";
  static constexpr float kMessageSeconds = 3.0f;

  std::vector<ShopThingData> consumable;
  std::vector<ShopThingData> nonConsumable;
  std::vector<ShopThingData> subscriptions;
  std::string appKey;     // prefixes the ids of the Apple store
  std::string googleKey;  // prefixes the ids of the Google store

  SlotGuiController* MGui() const;
  SlotPlayer* MPlayer() const;

  void InitializePurchasing();
  // Both the store controller and the extension provider are there.
  static bool IsInitialized();
  void BuyProductID(const std::string& productId);
  void RestorePurchases();

  void OnInitialized(PurchaseStore& controller, StoreExtensions& extensions) override;
  void OnInitializeFailed(InitializationFailureReason reason) override;
  PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) override;
  void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override;

  // While a purchase is processed: the coins its receipt names. Otherwise the wallet's AddCoins.
  void AddCoins(int count);
  void GoodPurchaseMessage(const std::string& prodId, const std::string& prodName);
  void FailedPurchaseMessage(const std::string& prodId, const std::string& prodName);
  // The product of that id, searched in consumable, nonConsumable, then subscriptions.
  ShopThingData* GetProductById(const std::string& id);

protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

private:
  // Each registered product's clickEvent calls BuyProductID for it (and nothing else).
  void WireBuyActions();

  static Purchaser* m_Instance;
  static Ref<PurchaseStore> m_StoreController;
  static Ref<PurchaseStore> m_StoreExtensionProvider;

  std::optional<int> collecting_;   // the coins of the purchase being processed
  std::set<std::string> receipts_;  // purchase ids sent to the server and not answered yet
};

}  // namespace Zelto
