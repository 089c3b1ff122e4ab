/*
 * Holds what the stores share: the claim to be the current store, the text names of the failure
 * reasons, and the path of answers to the listener. Deliver passes an answer straight on while a
 * listener is set and otherwise appends it to held_, which SetListener empties in order of
 * arrival. Stores should therefore reach the listener through Deliver, as it may be null between
 * scenes.
 */
#include "platform/store/PurchaseStore.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Singleton.h"

PurchaseStore* PurchaseStore::current = nullptr;

std::string_view ReasonName(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::StoreUnavailable: return "StoreUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
  }
  return "Unknown";
}

std::string_view ReasonName(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::StoreUnavailable: return "StoreUnavailable";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PurchasePending: return "PurchasePending";
    case PurchaseFailureReason::DuplicatePurchase: return "DuplicatePurchase";
    case PurchaseFailureReason::Unknown: return "Unknown";
  }
  return "Unknown";
}

void ConfigurationBuilder::AddProduct(std::string id, ProductType type, std::map<std::string, std::string> storeIds) {
  products_.push_back(ProductDefinition{std::move(id), type, std::move(storeIds)});
}

// The pointer leads into products_, so it is valid only until the collection is replaced or
// destroyed.
const Product* ProductCollection::WithID(std::string_view id) const {
  for (const Product& product : products_) {
    if (product.definition.id == id) return &product;
  }
  return nullptr;
}

bool StoreExtensions::IsApplePlatform() const {
  const std::string platform = PlatformName();
  return platform == "iOS" || platform == "macOS";
}

// Only the store that wins the claim is made to survive scene changes.
void PurchaseStore::Awake() {
  if (!ClaimSingleton<SingletonPolicy::FirstWinsDestroyNewcomer>(current, this)) return;
  DontDestroyOnLoad(gameObject());
}

void PurchaseStore::OnDestroy() { ReleaseSingleton(current, this); }

void PurchaseStore::SetListener(StoreListener* listener) {
  listener_ = listener;
  // Handed over one at a time: an answer may change the listener.
  while (listener_ != nullptr && !held_.empty()) {
    // Taken out of held_ before the call, because the answer may itself call SetListener or
    // Deliver and change the vector.
    auto answer = std::move(held_.front());
    held_.erase(held_.begin());
    answer(*listener_);
  }
}

void PurchaseStore::Deliver(std::function<void(StoreListener&)> answer) {
  if (listener_ == nullptr) {
    held_.push_back(std::move(answer));
    return;
  }
  answer(*listener_);
}
