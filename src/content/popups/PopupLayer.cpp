/*
 * Builds the scene objects that popups live on: a canvas of their own, a stretched child carrying
 * the controller, and the template paths the controller is given. The controller receives path
 * strings rather than built windows, so each path must have an entry in RegisterPopupTemplates.
 * The shop's objects join the same scene last, and the caller gets the finished controller.
 */
#include "content/popups/PopupLayer.h"

#include <string>

#include "content/popups/PopupTemplates.h"
#include "content/popups/ShopContent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "shell/scene/SetCamera.h"
#include "slot_ui/popups/SlotGuiController.h"

namespace {

// Above the slot screen and its HUD.
constexpr int kPopupCanvasOrder = 100;

}  // namespace

Zelto::SlotGuiController& AddPopupLayer(Scene& scene) {
  RegisterPopupTemplates();
  GameObject& canvasObject = scene.CreateGameObject(std::string(SetCamera::kCanvasObject));
  canvasObject.AddComponent<Canvas>().sortingOrder = kPopupCanvasOrder;
  GameObject& layer = scene.CreateGameObject("SlotGuiController");
  layer.transform().SetParent(&canvasObject.transform(), false);
  layer.AddComponent<RectTransform>().SetAnchorsStretch();
  auto& gui = layer.AddComponent<Zelto::SlotGuiController>();
  using namespace PopupPaths;
  // The pay-table, autoplay and reality-check windows are registered as well, but they have no
  // field set here.
  gui.MessageWindowPrefab = kMessage;
  gui.MainMenuWindowPrefab = kMainMenu;
  gui.SettingsWindowPrefab = kSettings;
  gui.LevelXPWindowPrefab = kLevelXP;
  gui.LevelUpCongratulationPrefab = kLevelUp;
  gui.AboutPrefab = kAbout;
  gui.BigDealPrefab = kBigDeal;
  gui.BigWinPrefab = kBigWin;
  gui.DailyRewardPrefab = kDailyReward;
  gui.ShopWindowPrefab = kShop;
  gui.HistoryWindowPrefab = kHistory;
  gui.MiniJackpotPrefab = kMiniJackpot;
  gui.MaxiJackpotPrefab = kMaxiJackpot;
  gui.MegaJackpotPrefab = kMegaJackpot;
  ShopContent::AddShop(scene);
  return gui;
}
