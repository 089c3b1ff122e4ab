#include "slot_ui/lobby/LobbyController.h"

#include <gtest/gtest.h>

#include <string>

#include "../popups/PopupRig.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "slot_ui/lobby/SceneLoader.h"

using namespace Zelto;

namespace {

using Load = void (LobbyController::*)();

// Every scene the lobby can reach, each empty but for its name; the lobby holds the controller
// (and, when asked, a loading screen).
struct LobbyScenes {
  static constexpr const char* kMachines[] = {"Slot_3X3",        "Slot_3X3_Bonusgame", "Slot_3X5",  "Slot_3X5All",
                                              "Slot_3X5Jackpot", "Slot_4X5",           "Slot_12321"};
  Engine engine;

  bool withLoader = false;  // the lobby has a loading screen

  LobbyScenes() {
    SceneManager::Register("Lobby", [this](Scene& scene) {
      GameObject& lobby = scene.CreateGameObject("Lobby");
      lobby.AddComponent<LobbyController>();
      if (withLoader) lobby.AddComponent<SceneLoader>();
    });
    for (const char* name : kMachines) SceneManager::Register(name, [](Scene&) {});
  }

  LobbyController& OpenLobby() {
    SceneManager::LoadScene("Lobby");
    engine.Frame();
    return *GameObject::Find("Lobby")->GetComponent<LobbyController>();
  }
};

TEST(LobbyController, EachMachineButtonOpensItsOwnScene) {
  const struct {
    Load load;
    const char* scene;
  } cases[] = {
      {&LobbyController::LoadSceneSlot_3X3, "Slot_3X3"},
      {&LobbyController::LoadSceneSlot_3X3_Bonusgame, "Slot_3X3_Bonusgame"},
      {&LobbyController::LoadSceneSlot_3X5, "Slot_3X5"},
      {&LobbyController::LoadSceneSlot_3X5All, "Slot_3X5All"},
      {&LobbyController::LoadSceneSlot_3X5Jackpot, "Slot_3X5Jackpot"},
      {&LobbyController::LoadSceneSlot_4X5, "Slot_4X5"},
      {&LobbyController::LoadSceneSlot_12321, "Slot_12321"},
  };
  LobbyScenes scenes;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    LobbyController& lobby = scenes.OpenLobby();
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "Lobby");
    (lobby.*c.load)();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Lobby") << "a load takes effect at the end of the frame";
    scenes.engine.Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), c.scene);
  }
}

// Through the loading screen the machine comes only once the bar has filled in its hundred steps
// (one a frame here); a lobby without one stays where it is.
TEST(LobbyController, SceneLoadOpensTheSceneOfThatIndexBehindTheLoadingScreen) {
  LobbyScenes scenes;
  scenes.withLoader = true;
  LobbyController& lobby = scenes.OpenLobby();
  const int index = 3;
  ASSERT_EQ(SceneManager::SceneNameByBuildIndex(index), "Slot_3X5");
  lobby.SceneLoad(index);
  scenes.engine.Step(0.5);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Lobby") << "the bar is only half full";
  scenes.engine.Step(2.5);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Slot_3X5");

  scenes.withLoader = false;
  scenes.OpenLobby().SceneLoad(index);
  scenes.engine.Step(3.0);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Lobby");
}

TEST(LobbyController, BannerClickOpensTheShopWindowAndNothingWithoutAPopupLayer) {
  PopupRig rig;
  rig.gui->ShopWindowPrefab = PopupRig::kPlain;
  auto& lobby = GameObject::Create("Lobby").AddComponent<LobbyController>();
  rig.engine.Frame();
  lobby.Slider_Click();
  rig.engine.Step(0.5);
  ASSERT_EQ(rig.gui->PopupsList.size(), 1u);
  EXPECT_TRUE(rig.gui->PopupsList.front()->IsVisible());

  Destroy(rig.gui->gameObject());
  rig.engine.Frame();
  ASSERT_EQ(SlotGuiController::Instance(), nullptr);
  lobby.Slider_Click();  // no popup layer left: nothing to open, and no crash
  rig.engine.Step(0.5);
}

}  // namespace
