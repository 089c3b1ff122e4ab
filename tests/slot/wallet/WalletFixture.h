#pragma once

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/fs/ScratchDir.h"
#include "platform/settings/Settings.h"
#include "shell/GameManager.h"
#include "slot/wallet/SlotPlayer.h"

// Every change event of a wallet as one line each, in the order raised: "coins=500",
// "level=5,6000,1", "progress=99.5".
class WalletJournal {
public:
  explicit WalletJournal(Zelto::SlotPlayer& wallet) {
    Watch(wallet.ChangeCoinsEvent, "coins");
    Watch(wallet.ChangeFreeSpinsEvent, "freespins");
    Watch(wallet.ChangeLineBetEvent, "linebet");
    Watch(wallet.ChangeTotalBetEvent, "totalbet");
    Watch(wallet.ChangeSelectedLinesEvent, "lines");
    Watch(wallet.ChangeAutoSpinsEvent, "autospins");
    Watch(wallet.ChangeLevelEvent, "level");
    Watch(wallet.ChangeLevelProgressEvent, "progress");
    Watch(wallet.ChangeMiniJackPotEvent, "mini");
    Watch(wallet.ChangeMaxiJackPotEvent, "maxi");
    Watch(wallet.ChangeMegaJackPotEvent, "mega");
  }

  std::vector<std::string> Take() { return std::exchange(*lines_, {}); }

private:
  template <class... Args>
  void Watch(ChangeEvent<Args...>& event, std::string name) {
    event.Add([lines = lines_, name](Args... args) {
      std::ostringstream line;
      line << name << '=';
      const char* separator = "";
      ((line << separator << args, separator = ","), ...);
      lines->push_back(line.str());
    });
  }

  std::shared_ptr<std::vector<std::string>> lines_ = std::make_shared<std::vector<std::string>>();
};

// What a test scene holds besides its wallet.
struct SceneSetup {
  bool withGameManager = true;
  std::function<void(GameManager&)> account;          // fills the records before the wallet loads
  std::function<void(Zelto::SlotPlayer&)> configure;  // sets the wallet's fields
};

// A slot scene as the game has it: a game manager (unless left out) and a wallet, in an engine
// of their own whose stored settings are on a file of the test.
class WalletTest : public ::testing::Test {
protected:
  void TearDown() override { engine_.reset(); }

  // Registers a scene of that name (once per engine) and loads it; returns its wallet once
  // it has started.
  Zelto::SlotPlayer& LoadScene(const std::string& name, SceneSetup setup = {}) {
    if (!engine_) Start();
    SceneManager::Register(name, [setup](Scene& scene) {
      if (setup.withGameManager) {
        auto& manager = scene.CreateGameObject("GameManager").AddComponent<GameManager>();
        if (setup.account) setup.account(manager);
      }
      auto& wallet = scene.CreateGameObject("SlotPlayer").AddComponent<Zelto::SlotPlayer>();
      if (setup.configure) setup.configure(wallet);
    });
    SceneManager::LoadScene(name);
    engine_->Frame();
    engine_->Frame();
    Zelto::SlotPlayer* wallet = Zelto::SlotPlayer::Instance();
    if (wallet == nullptr) throw std::runtime_error("scene " + name + " has no wallet");
    return *wallet;
  }

  // Ends the engine, which writes and closes its settings file, as quitting the game does.
  void Quit() { engine_.reset(); }
  // A new engine on the same settings file, as the next start of the game.
  void Restart() {
    Quit();
    Start();
  }

  static std::function<void(Zelto::SlotPlayer&)> Saving() {
    return [](Zelto::SlotPlayer& wallet) { wallet.saveData = true; };
  }

  ScratchDir dir_;
  std::filesystem::path settingsFile_ = dir_ / "settings.json";
  std::unique_ptr<Engine> engine_;

private:
  void Start() {
    engine_ = std::make_unique<Engine>();
    engine_->settings().Open(settingsFile_);
  }
};
