#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "platform/core/Component.h"

// The platform's in-app purchase service, as the game sees it. A phone build installs the
// phone's store behind this interface; builds without one use DevelopmentStore.
//
// A store is a component of an object that survives scene changes; the first one created is
// Current(). It answers on the main thread, through the one listener set at the time (the shop
// of the scene shown). An answer that comes while no listener is set is held and handed to the
// next one, so a scene change never drops a purchase.
//
// A purchase runs from InitiatePurchase to ProcessPurchase (paid) or OnPurchaseFailed. A paid
// purchase stays unfinished, and is handed over again by every later initialization, until the
// listener answers Complete or confirms it with ConfirmPendingPurchase.

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

enum class InitializationFailureReason { StoreUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
  StoreUnavailable,
  ProductUnavailable,
  PaymentDeclined,
  UserCancelled,
  PurchasePending,
  DuplicatePurchase,
  Unknown,
};

std::string_view ReasonName(InitializationFailureReason reason);
std::string_view ReasonName(PurchaseFailureReason reason);

// The store names of the store-specific ids.
inline constexpr const char* kAppleStoreName = "AppleAppStore";
inline constexpr const char* kGoogleStoreName = "GooglePlay";

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
  std::map<std::string, std::string> storeIds;  // store name -> the product's id in that store
};

// The products to register, in the order added.
class ConfigurationBuilder {
public:
  void AddProduct(std::string id, ProductType type, std::map<std::string, std::string> storeIds);
  const std::vector<ProductDefinition>& products() const { return products_; }

private:
  std::vector<ProductDefinition> products_;
};

struct Product {
  ProductDefinition definition;
  bool availableToPurchase = false;
};

class ProductCollection {
public:
  explicit ProductCollection(std::vector<Product> products = {}) : products_(std::move(products)) {}
  // The product of that id, or null.
  const Product* WithID(std::string_view id) const;
  const std::vector<Product>& all() const { return products_; }

private:
  std::vector<Product> products_;
};

struct PurchaseEventArgs {
  Product purchasedProduct;
  std::string purchaseId;  // the store's id of this purchase, the same each time it is handed over
};

enum class PurchaseProcessingResult { Complete, Pending };

class PurchaseStore;

// The extensions of a store: restoring earlier purchases, which only the Apple platforms offer.
class StoreExtensions {
public:
  virtual ~StoreExtensions() = default;
  // The platform's name ("iOS", "macOS", "Android", "Linux", "Windows").
  virtual std::string PlatformName() const = 0;
  bool IsApplePlatform() const;
  // Hands the purchases to restore to ProcessPurchase, then reports whether restoring ran.
  virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
};

class StoreListener {
public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized(PurchaseStore& controller, StoreExtensions& extensions) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

class PurchaseStore : public Component, public StoreExtensions {
public:
  static PurchaseStore* Current() { return current; }

  // Registers the products and starts the initialization, answered through the listener.
  virtual void Initialize(StoreListener& listener, const ConfigurationBuilder& configuration) = 0;
  // The listener that hears the answers from now on (null: none; answers are held).
  void SetListener(StoreListener* listener);
  StoreListener* Listener() const { return listener_; }
  bool IsInitialized() const { return initialized_; }

  virtual const ProductCollection& products() const = 0;
  // Starts paying for the product; an Error when the store cannot start (the answer of a
  // purchase that started comes through the listener).
  virtual Result<void> InitiatePurchase(const Product& product) = 0;
  // The purchase is processed: the store forgets it.
  virtual void ConfirmPendingPurchase(const std::string& purchaseId) = 0;

protected:
  void Awake() override;
  void OnDestroy() override;
  // Hands an answer to the listener, or holds it until there is one.
  void Deliver(std::function<void(StoreListener&)> answer);
  void MarkInitialized() { initialized_ = true; }

private:
  static PurchaseStore* current;

  StoreListener* listener_ = nullptr;
  std::vector<std::function<void(StoreListener&)>> held_;
  bool initialized_ = false;
};
