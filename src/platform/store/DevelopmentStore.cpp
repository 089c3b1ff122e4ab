/*
 * Plays the part of a phone's purchase service without charging anyone. Initialization, purchases
 * and restoring each wait out Delay() through Invoke, and what they have to tell the listener then
 * goes through Deliver, which holds it while no listener is set. A paid purchase is first stored
 * in the unfinished record, then passed on by Hand, and struck out by Finish once it is processed.
 * Both records live in Settings as JSON text and not in members, so each use reads them anew.
 */
#include "platform/store/DevelopmentStore.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <sstream>
#include <utility>

#include "platform/json/Json.h"
#include "platform/log/Debug.h"
#include "platform/settings/Settings.h"

namespace {

constexpr std::array kDevStorePurchaseFailures = {
    PurchaseFailureReason::StoreUnavailable, PurchaseFailureReason::ProductUnavailable,
    PurchaseFailureReason::PaymentDeclined,  PurchaseFailureReason::UserCancelled,
    PurchaseFailureReason::PurchasePending,  PurchaseFailureReason::DuplicatePurchase,
    PurchaseFailureReason::Unknown,
};
constexpr std::array kDevStoreInitFailures = {
    InitializationFailureReason::StoreUnavailable,
    InitializationFailureReason::NoProductsAvailable,
    InitializationFailureReason::AppNotKnown,
};

template <class Reason, std::size_t N>
std::optional<Reason> DevStoreReason(const std::array<Reason, N>& reasons, std::string_view name) {
  for (const Reason reason : reasons) {
    if (ReasonName(reason) == name) return reason;
  }
  return std::nullopt;
}

std::vector<std::string> DevStoreList(const std::string& text) {
  std::vector<std::string> items;
  std::stringstream stream(text);
  for (std::string item; std::getline(stream, item, ',');) {
    // For an item of blanks alone, find_first_not_of gives npos and everything is erased; the next
    // line then erases from npos + 1, which wraps to 0. So "a, b,,c " yields a, b and c.
    item.erase(0, item.find_first_not_of(' '));
    item.erase(item.find_last_not_of(' ') + 1);
    if (!item.empty()) items.push_back(item);
  }
  return items;
}

// Unique across devices and runs: the game server keeps every purchase id it has credited.
std::string NewDevStorePurchaseId() {
  std::random_device device;
  std::uniform_int_distribution<std::uint64_t> draw;
  std::ostringstream id;
  id << "dev-" << std::hex << draw(device);
  return id.str();
}

constexpr std::string_view BuildPlatformName() {
#if defined(__ANDROID__)
  return "Android";
#elif defined(__APPLE__)
  return "macOS";
#elif defined(_WIN32)
  return "Windows";
#else
  return "Linux";
#endif
}

}  // namespace

float DevelopmentStore::Delay() { return std::max(Settings::GetFloat(kDelayKey, kDefaultDelaySeconds), 0.0f); }

// A missing key is an empty list. Entries lacking either id are skipped, so they vanish from the
// settings at the next Save of that list.
std::vector<DevelopmentStore::Transaction> DevelopmentStore::Load(const char* key) {
  std::vector<Transaction> transactions;
  if (!Settings::HasKey(key)) return transactions;
  const Result<Json> stored = ParseJson(Settings::GetString(key));
  if (!stored || !stored->is_array()) {
    // The store's own record, damaged: what it held cannot be handed over any more.
    Debug::LogWarning(std::string("DevelopmentStore: the stored ") + key + " is unreadable and is dropped");
    Settings::DeleteKey(key);
    return transactions;
  }
  for (const Json& entry : *stored) {
    Transaction transaction{JsonValue(entry, "purchaseId", ""), JsonValue(entry, "productId", "")};
    if (!transaction.purchaseId.empty() && !transaction.productId.empty()) transactions.push_back(transaction);
  }
  return transactions;
}

void DevelopmentStore::Save(const char* key, const std::vector<Transaction>& transactions) {
  Json stored = Json::array();
  for (const Transaction& transaction : transactions) {
    stored.push_back(Json{{"purchaseId", transaction.purchaseId}, {"productId", transaction.productId}});
  }
  Settings::SetString(key, DumpJson(stored));
}

// A repeated call still changes the listener, but starts nothing while an initialization is
// running or has succeeded. After a failure it may be called again, because initializing_ is
// cleared and MarkInitialized was not reached.
void DevelopmentStore::Initialize(StoreListener& listener, const ConfigurationBuilder& configuration) {
  SetListener(&listener);
  if (initializing_ || IsInitialized()) return;
  initializing_ = true;
  configuration_ = configuration;
  Invoke(
      [this] {
        initializing_ = false;
        const std::string failure = Settings::GetString(kInitFailureKey);
        std::optional<InitializationFailureReason> reason;
        if (!failure.empty()) {
          // A name that matches no reason still fails, as StoreUnavailable.
          reason =
              DevStoreReason(kDevStoreInitFailures, failure).value_or(InitializationFailureReason::StoreUnavailable);
        } else if (configuration_.products().empty()) {
          reason = InitializationFailureReason::NoProductsAvailable;
        }
        if (reason) {
          Deliver([reason = *reason](StoreListener& answer) { answer.OnInitializeFailed(reason); });
          return;
        }
        const std::vector<std::string> unavailable = DevStoreList(Settings::GetString(kUnavailableKey));
        std::vector<Product> products;
        for (const ProductDefinition& definition : configuration_.products()) {
          const bool forSale = std::find(unavailable.begin(), unavailable.end(), definition.id) == unavailable.end();
          products.push_back(Product{definition, forSale});
        }
        products_ = ProductCollection(std::move(products));
        // Products and the initialized flag are set before the answer, so that the listener can
        // look up products and start a purchase from within OnInitialized.
        MarkInitialized();
        Deliver([this](StoreListener& answer) { answer.OnInitialized(*this, *this); });
        // What was paid and never confirmed, in an earlier run or this one.
        for (const Transaction& transaction : Unfinished()) Hand(transaction);
      },
      Delay());
}

Result<void> DevelopmentStore::InitiatePurchase(const Product& product) {
  if (!IsInitialized()) return Error("the store is not initialized");
  if (purchasing_) return Error("another purchase is under way");
  purchasing_ = true;
  // Only the id is captured, since the product reference may not outlive the delay. purchasing_ is
  // cleared before Answer so that the listener can start its next purchase from within the answer.
  Invoke(
      [this, id = product.definition.id] {
        purchasing_ = false;
        if (const Product* known = products_.WithID(id)) Answer(*known);
      },
      Delay());
  return Ok();
}

// Decides how a purchase ends, checking in this order: not for sale, an outcome forced by the
// settings, already owned, and otherwise paid.
void DevelopmentStore::Answer(const Product& product) {
  const auto fail = [this, &product](PurchaseFailureReason reason) {
    // The product is copied into the answer, because Deliver may hold it beyond this call.
    Deliver([product, reason](StoreListener& answer) { answer.OnPurchaseFailed(product, reason); });
  };
  if (!product.availableToPurchase) return fail(PurchaseFailureReason::ProductUnavailable);
  const std::string outcome = Settings::GetString(kOutcomeKey, "Success");
  if (outcome != "Success") {
    return fail(DevStoreReason(kDevStorePurchaseFailures, outcome).value_or(PurchaseFailureReason::Unknown));
  }
  if (product.definition.type != ProductType::Consumable) {
    const auto owned = Load(kOwnedKey);
    if (std::any_of(owned.begin(), owned.end(),
                    [&](const Transaction& t) { return t.productId == product.definition.id; })) {
      return fail(PurchaseFailureReason::DuplicatePurchase);
    }
  }
  const Transaction transaction{NewDevStorePurchaseId(), product.definition.id};
  // Stored before anything is handed over: if the listener never completes it, the next
  // initialization finds the purchase here and hands it over again.
  auto unfinished = Unfinished();
  unfinished.push_back(transaction);
  Save(kUnfinishedKey, unfinished);
  if (Settings::GetString(kLoseKey) == "Purchase") {
    Debug::LogWarning("DevelopmentStore: the answer to purchase " + transaction.purchaseId +
                      " is lost; it is handed over at the next start");
    return;
  }
  Hand(transaction);
}

// The transaction is copied and its product looked up only when the listener gets the answer,
// which may be later. Pending leaves the record as it is, for ConfirmPendingPurchase or a later
// initialization.
void DevelopmentStore::Hand(const Transaction& transaction) {
  Deliver([this, transaction](StoreListener& answer) {
    const Product* product = products_.WithID(transaction.productId);
    if (product == nullptr) {
      Debug::LogWarning("DevelopmentStore: purchase " + transaction.purchaseId + " is of the unknown product " +
                        transaction.productId + "; it stays unfinished");
      return;
    }
    if (answer.ProcessPurchase(PurchaseEventArgs{*product, transaction.purchaseId}) ==
        PurchaseProcessingResult::Complete) {
      Finish(transaction.purchaseId);
    }
  });
}

void DevelopmentStore::ConfirmPendingPurchase(const std::string& purchaseId) { Finish(purchaseId); }

// An id no longer in the record is ignored: when the listener confirms inside ProcessPurchase and
// then answers Complete, the second call finds nothing to do.
void DevelopmentStore::Finish(const std::string& purchaseId) {
  auto unfinished = Unfinished();
  const auto found = std::find_if(unfinished.begin(), unfinished.end(),
                                  [&](const Transaction& t) { return t.purchaseId == purchaseId; });
  if (found == unfinished.end()) return;
  if (Settings::GetString(kLoseKey) == "Completion") {
    Debug::LogWarning("DevelopmentStore: the completion of purchase " + purchaseId +
                      " is lost; it is handed over again at the next start");
    return;
  }
  const Product* product = products_.WithID(found->productId);
  if (product != nullptr && product->definition.type != ProductType::Consumable) {
    // Copied to the owned record before the erase below, which invalidates found. From then on
    // Answer refuses the product as a duplicate and RestoreTransactions can hand it over.
    auto owned = Load(kOwnedKey);
    owned.push_back(*found);
    Save(kOwnedKey, owned);
  }
  unfinished.erase(found);
  Save(kUnfinishedKey, unfinished);
}

std::string DevelopmentStore::PlatformName() const { return Settings::GetString(kPlatformKey, BuildPlatformName()); }

// Hands over each owned purchase under its original id and ignores the result, since these are
// already finished. done is called directly, not through Deliver: with no listener set it runs
// before the held purchases arrive. An empty owned record still counts as restored.
void DevelopmentStore::RestoreTransactions(std::function<void(bool)> done) {
  Invoke(
      [this, done = std::move(done)] {
        const bool restoring = IsInitialized() && IsApplePlatform();
        if (restoring) {
          for (const Transaction& transaction : Load(kOwnedKey)) {
            Deliver([this, transaction](StoreListener& answer) {
              if (const Product* product = products_.WithID(transaction.productId)) {
                answer.ProcessPurchase(PurchaseEventArgs{*product, transaction.purchaseId});
              }
            });
          }
        }
        if (done) done(restoring);
      },
      Delay());
}
