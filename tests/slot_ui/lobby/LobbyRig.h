#pragma once

#include <string>

#include "../rewards/RewardClock.h"
#include "platform/core/Templates.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "slot/wallet/SlotPlayer.h"
#include "slot_ui/lobby/LobbyMenuController.h"
#include "slot_ui/popups/LevelXPController.h"

// A lobby headless on the manual clock and the manual wall clock: a wallet that saves nothing,
// the popup layer (big-deal and level-up windows are the rig's message, main menu and shop are
// plain windows that count how often they were made) and, once Open() is called, a lobby menu
// with every read-out and two buttons, one of them inactive.
class LobbyTest : public RewardClockTest {
protected:
  static constexpr const char* kShop = "Test/Shop";
  static constexpr const char* kMainMenu = "Test/MainMenu";
  static constexpr const char* kLevel = "Test/Level";

  void SetUp() override {
    RewardClockTest::SetUp();
    rig.gui->BigDealPrefab = PopupRig::kMessage;
    rig.gui->LevelUpCongratulationPrefab = PopupRig::kMessage;
    rig.gui->ShopWindowPrefab = kShop;
    rig.gui->MainMenuWindowPrefab = kMainMenu;
    rig.gui->LevelXPWindowPrefab = kLevel;
    Templates::Register(kShop, [this](Scene&) -> GameObject& {
      ++shops;
      return rig.BuildWindow(false);
    });
    Templates::Register(kMainMenu, [this](Scene&) -> GameObject& {
      ++mainMenus;
      return rig.BuildWindow(false);
    });
    Templates::Register(kLevel, [](Scene&) -> GameObject& {
      GameObject& root = GameObject::Create("LevelWindow");
      root.AddComponent<RectTransform>().SetAnchorsStretch();
      auto& window = root.AddComponent<Zelto::LevelXPController>();
      window.XPValue = &PopupRig::Child(root, "XPValue").AddComponent<Text>();
      return root;
    });
    wallet = &GameObject::Create("SlotPlayer").AddComponent<Zelto::SlotPlayer>();
    engine.Frame();
  }

  // The lobby menu as the scene would set it up; it starts with the next frame.
  Zelto::LobbyMenuController& Open(bool enableTimer = true, bool createNewTimer = false) {
    GameObject& root = GameObject::Create("LobbyMenu");
    lobby = &root.AddComponent<Zelto::LobbyMenuController>();
    lobby->enableTimer = enableTimer;
    lobby->createNewTimer = createNewTimer;
    lobby->levelSlider = &Child(root, "levelSlider").AddComponent<Image>();
    lobby->LevelNumberText = &Child(root, "LevelNumberText").AddComponent<Text>();
    lobby->BalanceSumText = &Child(root, "BalanceSumText").AddComponent<Text>();
    lobby->DealTimeText = &Child(root, "DealTimeText").AddComponent<Text>();
    shopButton = &Child(root, "Shop").AddComponent<Button>();
    Child(root, "Hidden").AddComponent<Button>().gameObject().SetActive(false);
    return *lobby;
  }
  void Close() {
    Destroy(lobby->gameObject());
    lobby = nullptr;
    engine.Frame();
  }

  // Game time and wall clock together, frame by frame, as a device runs.
  void Run(double seconds) {
    const double end = Time::timeAsDouble() + seconds - 1e-9;
    while (Time::timeAsDouble() < end) {
      clock->AdvanceSeconds(1.0 / 60.0);
      engine.Frame();
    }
  }

  std::string DealText() const { return lobby->DealTimeText->text; }

  static GameObject& Child(GameObject& parent, const std::string& name) { return PopupRig::Child(parent, name); }

  Zelto::SlotPlayer* wallet = nullptr;
  Zelto::LobbyMenuController* lobby = nullptr;
  Button* shopButton = nullptr;
  int shops = 0;
  int mainMenus = 0;
};
