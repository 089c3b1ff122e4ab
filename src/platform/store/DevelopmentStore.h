#pragma once

#include <string>
#include <vector>

#include "platform/store/PurchaseStore.h"

// A store for builds without a phone store (the desktop game, tests): it answers like one, after
// a delay of game time, as the stored settings below say (read at each operation, so a test or
// the player changes them at any time). Nothing is charged.
//
//   DevStore.DelaySeconds  float, seconds before each answer (default 0.5)
//   DevStore.Outcome       "Success" (default) or the PurchaseFailureReason name a purchase fails with
//   DevStore.InitFailure   empty (default) or the InitializationFailureReason name initializing fails with
//   DevStore.Lose          "Purchase": a paid purchase's answer never reaches the game in this run
//                          (handed over at the next start); "Completion": the game's confirmation of
//                          a purchase is lost, so it is handed over again at the next start
//   DevStore.Unavailable   product ids, separated by commas, that are not for sale
//   DevStore.Platform      the platform name it reports (default this build's), e.g. "iOS" to restore
//
// Its own records, in the same settings: the unfinished purchases (paid, not yet confirmed) and
// the non-consumables and subscriptions bought, which restoring hands over again.
class DevelopmentStore final : public PurchaseStore {
public:
  static constexpr const char* kDelayKey = "DevStore.DelaySeconds";
  static constexpr const char* kOutcomeKey = "DevStore.Outcome";
  static constexpr const char* kInitFailureKey = "DevStore.InitFailure";
  static constexpr const char* kLoseKey = "DevStore.Lose";
  static constexpr const char* kUnavailableKey = "DevStore.Unavailable";
  static constexpr const char* kPlatformKey = "DevStore.Platform";
  static constexpr const char* kUnfinishedKey = "DevStore.Unfinished";
  static constexpr const char* kOwnedKey = "DevStore.Owned";
  static constexpr float kDefaultDelaySeconds = 0.5f;

  void Initialize(StoreListener& listener, const ConfigurationBuilder& configuration) override;
  const ProductCollection& products() const override { return products_; }
  Result<void> InitiatePurchase(const Product& product) override;
  void ConfirmPendingPurchase(const std::string& purchaseId) override;
  std::string PlatformName() const override;
  void RestoreTransactions(std::function<void(bool)> done) override;

  // The purchases paid and not yet confirmed, as stored.
  struct Transaction {
    std::string purchaseId;
    std::string productId;
  };
  static std::vector<Transaction> Unfinished() { return Load(kUnfinishedKey); }

private:
  static std::vector<Transaction> Load(const char* key);
  static void Save(const char* key, const std::vector<Transaction>& transactions);
  static float Delay();
  // Hands a paid purchase to the listener; its answer Complete finishes it.
  void Hand(const Transaction& transaction);
  void Finish(const std::string& purchaseId);
  void Answer(const Product& product);

  ConfigurationBuilder configuration_;
  ProductCollection products_;
  bool initializing_ = false;
  bool purchasing_ = false;
};
