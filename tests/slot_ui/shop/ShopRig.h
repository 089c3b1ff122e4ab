#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "../popups/PopupRig.h"
#include "net/NetworkManager.h"
#include "platform/core/Scene.h"
#include "platform/log/Debug.h"
#include "platform/settings/Settings.h"
#include "platform/store/DevelopmentStore.h"
#include "shell/GameManager.h"
#include "slot/wallet/SlotPlayer.h"
#include "slot_ui/shop/Purchaser.h"
#include "support/LoopbackPeer.h"

// A shop on the manual clock: the development store answering at once, a signed-in member whose
// server is a loopback peer (its receipt answer says 5000 coins credited, a total of 5000), the
// member's wallet and a Purchaser with the products the test gives it. Every log line is kept.
struct ShopRig : PopupRig {
  static constexpr const char* kBuyer = "buyer@example.org";
  static constexpr int kStartCoins = 1000;

  test_support::LoopbackPeer server;
  DevelopmentStore* store = nullptr;
  NetworkManager* network = nullptr;
  GameManager* manager = nullptr;
  Zelto::SlotPlayer* wallet = nullptr;
  Zelto::Purchaser* purchaser = nullptr;
  std::vector<std::string> log;
  int logCallback = 0;

  ShopRig() {
    logCallback = Debug::AddLogCallback(
        [this](const std::string& message, const std::string& /*stack*/, LogType /*type*/) { log.push_back(message); });
    Settings::SetFloat(DevelopmentStore::kDelayKey, 0.0f);
    Settings::SetString(NetworkManager::kUrlKey, server.baseUrl());
    server.Answer("/User", 200,
                  R"({"emailaddress":"buyer@example.org","gamepoint":1000,"credited":0,"token":"session"})");
    server.Answer("/Game", 200, R"([{"emailaddress":"buyer@example.org"}])");
    server.Answer("/Receipt", 200,
                  R"({"emailaddress":"buyer@example.org","purchaseid":"p","productid":"coins_small","coins":5000,)"
                  R"("repeated":false,"credited":5000,"gamepoint":6000})");
    store = &GameObject::Create("Store").AddComponent<DevelopmentStore>();
    network = &GameObject::Create("NetworkManager").AddComponent<NetworkManager>();
    manager = &GameObject::Create("GameManager").AddComponent<GameManager>();
    engine.Frame();
    network->StartRoutine(network->User(NetworkManager::Url(ENetworkFunctionType::User),
                                        R"({"emailaddress":"buyer@example.org","password":"secret"})"));
    test_support::RunFramesUntil(engine, [this] { return manager->HasMember() && network->credited(); });
    wallet = &GameObject::Create("SlotPlayer").AddComponent<Zelto::SlotPlayer>();
    wallet->saveData = true;
    purchaser = &GameObject::Create("Purchaser").AddComponent<Zelto::Purchaser>();
  }
  ~ShopRig() {
    Debug::RemoveLogCallback(logCallback);
    Settings::DeleteAll();
  }

  // A pack whose PurchaseEvent adds its coins through the purchaser, as the scene binds it.
  Zelto::ShopThingData Pack(const std::string& id, int coins, bool withEvent = true) {
    Zelto::ShopThingData pack;
    pack.name = "Pack " + id;
    pack.kProductID = id;
    pack.thingCount = coins;
    pack.thingPrice = 0.99f;
    pack.currency = "$";
    if (withEvent) {
      pack.PurchaseEvent.Add([this, coins] { purchaser->AddCoins(coins); });
    }
    return pack;
  }

  // Runs frames until the store is initialized and the purchaser heard it.
  void Start() {
    test_support::RunFramesUntil(engine, [] { return Zelto::Purchaser::IsInitialized(); });
  }
  // Frames until nothing is sent any more: the receipts and the wallet's updates answered.
  void Settle() {
    for (int i = 0; i < 3; ++i) {
      test_support::RunFramesUntil(engine, [this] { return engine.web().activeCount() == 0; });
      engine.Step(0.5);
    }
  }

  bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
  // "caption|message" of every message window shown.
  std::vector<std::string> Messages() {
    std::vector<std::string> shown;
    for (auto* window : engine.activeScene().FindObjectsOfType<Zelto::WarningMessController>(true)) {
      shown.push_back((window->caption ? window->caption->text : "") + "|" +
                      (window->message ? window->message->text : ""));
    }
    return shown;
  }
  std::size_t Receipts() const { return server.receivedOn("/Receipt").size(); }
};
