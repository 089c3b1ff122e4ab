#include "content/shell/LobbyScene.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/SceneNames.h"
#include "content/avatars/AvatarContent.h"
#include "content/debug/DebugTools.h"
#include "content/popups/PopupLayer.h"
#include "content/popups/PopupShell.h"
#include "content/popups/PopupWidgets.h"
#include "content/shell/LobbyBanner.h"
#include "content/shell/LobbyStage.h"
#include "content/shell/LobbyTiles.h"
#include "content/shell/PersistentServices.h"
#include "content/shell/RewardCountdown.h"
#include "content/shell/ShellArt.h"
#include "content/shell/ShellStage.h"
#include "content/slots/HudContentArt.h"
#include "content/slots/SlotArt.h"
#include "content/slots/SlotSoundContent.h"
#include "content/wheel/WheelContent.h"
#include "debug/Console.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderLayer.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/scene/LobbyCanvas.h"
#include "shell/scene/Main_Play_Lobby.h"
#include "shell/scene/SetCamera.h"
#include "shell/stage/FreeBonus.h"
#include "slot/config/MachineConfig.h"
#include "slot/wallet/SlotPlayer.h"
#include "slot_ui/lobby/GuiSlider.h"
#include "slot_ui/lobby/LobbyController.h"
#include "slot_ui/lobby/LobbyMenuController.h"
#include "slot_ui/lobby/MenuButtonTransition.h"
#include "slot_ui/lobby/SceneLoader.h"
#include "slot_ui/lobby/SimpleSlider.h"
#include "slot_ui/popups/GuiFader.h"
#include "slot_ui/rewards/DailyRewardController.h"
#include "slot_ui/rewards/RewardTimer.h"
#include "slot_ui/sound/ButtonClickSound.h"
#include "wheel/MiniGameInstantiator.h"

namespace {

using PopupWidgets::Element;
using PopupWidgets::Label;
using Zelto::LobbyController;
using Zelto::LobbyMenuController;

// The lobby's own colours: those of the popup windows, over the night sky of the sign-in.
constexpr ArtThemeId kLobbyTheme = ArtThemeId::Amethyst;

// Canvas units (1920 x 1080) from the screen's centre, y up: the bars along the top and bottom
// edges, the banner carousel over the avatar's stage in the left column and the machines in a
// grid of four columns.
constexpr float kTopBarY = 470.0f;
constexpr float kBottomBarY = -470.0f;
constexpr Vector2 kBannerCentre{-730.0f, 150.0f};
constexpr Vector2 kBannerSize{460.0f, 500.0f};
// The avatar's stage: the middle of its top face, and its width. Nothing of the canvas lies
// over the stage and the room above it (up to the carousel's dots), or the world would not show.
constexpr Vector2 kStageTop{-730.0f, -345.0f};
constexpr float kStageWidth = 360.0f;
constexpr float kStageRoomTop = -150.0f;
constexpr float kStageRoomBottom = -400.0f;
// The world the lobby's camera sees is 24 units tall over the canvas' 1080.
constexpr float kCanvasPerWorld = 1080.0f / 24.0f;
// The avatars are made about 3 units tall; the stage shows them a little larger.
constexpr float kAvatarScale = 1.2f;
constexpr Vector2 kTileSize{330.0f, 360.0f};
constexpr float kTileGap = 20.0f;
constexpr Vector2 kGridCentre{222.0f, 10.0f};

struct MachineEntry {
  LobbyTiles::Machine machine;
  void (LobbyController::*load)();
};

// The machines as the player meets them: the small ones first.
constexpr std::array kMachines{
    MachineEntry{{ESceneType::Slot_3X3, "CLASSIC", ArtHue::Red}, &LobbyController::LoadSceneSlot_3X3},
    MachineEntry{{ESceneType::Slot_3X3_Bonusgame, "BONUS", ArtHue::Orange},
                 &LobbyController::LoadSceneSlot_3X3_Bonusgame},
    MachineEntry{{ESceneType::Slot_3X5, "LINES", ArtHue::Blue}, &LobbyController::LoadSceneSlot_3X5},
    MachineEntry{{ESceneType::Slot_3X5All, "ALL WAYS", ArtHue::Green}, &LobbyController::LoadSceneSlot_3X5All},
    MachineEntry{{ESceneType::Slot_3X5Jackpot, "JACKPOT", ArtHue::Purple}, &LobbyController::LoadSceneSlot_3X5Jackpot},
    MachineEntry{{ESceneType::Slot_4X5, "BIG REELS", ArtHue::Cyan}, &LobbyController::LoadSceneSlot_4X5},
    MachineEntry{{ESceneType::Slot_12321, "DIAMOND", ArtHue::Gold}, &LobbyController::LoadSceneSlot_12321},
};

// A week of daily rewards; the eighth day starts the list again. Sized with
// `slot-payout --economy assets/economy/shipped.json`, which states them too.
constexpr std::array kDailyRewards{25, 50, 75, 100, 150, 250, 500};

constexpr int kAvatarPixels = 116;

// Handlers are reached through a handle, so a click after their component is gone does nothing.
template <class Target, class Handler>
std::function<void()> Call(Target& target, Handler handler) {
  return [ref = Ref<Target>(target), handler] {
    if (Target* component = ref.get()) (component->*handler)();
  };
}

Button& LobbyButton(GameObject& parent, const std::string& name, const std::string& caption, ArtHue hue, Vector2 centre,
                    Vector2 size, std::function<void()> onClick) {
  Button& button = PopupWidgets::CandyButton(parent, name, caption, hue, centre, size, std::move(onClick));
  button.gameObject().AddComponent<Zelto::ButtonClickSound>();
  return button;
}

Image& Picture(GameObject& parent, const std::string& name, const Sprite& sprite, Vector2 centre, Vector2 size,
               ImageType type = ImageType::Simple) {
  Image& image = Element(parent, name, centre, size).AddComponent<Image>();
  image.sprite = sprite;
  image.type = type;
  image.raycastTarget = false;
  return image;
}

Text& Readout(GameObject& parent, const std::string& field, Vector2 centre, Vector2 size, int fontSize, Color color) {
  GameObject& well = Element(parent, field + "Well", centre, size);
  Image& image = well.AddComponent<Image>();
  image.sprite = HudArt::ReadoutWell();
  image.type = ImageType::Sliced;
  image.raycastTarget = false;
  return Label(well, field, "", {0.0f, 0.0f}, {size.x - 16.0f, size.y},
               {.fontSize = fontSize, .color = color, .bold = true});
}

Text& Caption(GameObject& parent, const std::string& name, const std::string& text, Vector2 centre, float width,
              int fontSize = 24) {
  return Label(parent, name, text, centre, {width, 34.0f},
               {.fontSize = fontSize, .color = PopupWidgets::kGold, .bold = true});
}

// The lobby's wallet: the account's coins, level and progress, as in the machines. It plays no
// machine, so it pays and keeps no jackpot.
Zelto::SlotPlayer& AddLobbyWallet(Scene& scene) {
  auto& wallet = scene.CreateGameObject("SlotPlayer").AddComponent<Zelto::SlotPlayer>();
  Zelto::PlayerConfig config;
  config.saveData = true;
  wallet.Configure(config);
  wallet.BindJackPots(SceneName(ESceneType::Lobby), Zelto::SlotControllerConfig{});
  return wallet;
}

Vector2 CanvasToWorld(Vector2 canvas) { return canvas / kCanvasPerWorld; }

// The lobby's cameras, one over the other: the sky's camera draws the sky alone; the stage's
// the rest of the world but the prize wheel and the avatar; the avatar's camera the avatar alone
// (on its render layer), standing on the stage; the wheel's camera the wheel and its backdrop
// over both, which dims the avatar with the rest while the wheel is up; and last the UI camera,
// which draws no world but the lobby's canvas and its popups (so they lie over all of it, the
// popups over the lobby's canvas by their sorting order). Returns the UI camera, null without the
// sky's camera.
Camera* AddLobbyCameras(Scene& scene, const SpriteRenderer& sky) {
  const int wheelLayer = SortingLayer::Register(kWheelLayer);
  const int avatarLayer = RenderLayer::Register(Main_Play_Lobby::kAvatarLayer);
  const std::uint32_t avatarMask = RenderLayer::Mask(avatarLayer);
  Camera* skyCamera = scene.FindObjectOfType<Camera>(true);
  if (skyCamera == nullptr) return nullptr;
  skyCamera->cullingLayers = {sky.sortingLayerID};
  float depth = skyCamera->depth;
  const auto add = [&](const std::string& name, std::uint32_t mask, std::vector<int> sortingLayers) -> Camera& {
    GameObject& object = scene.CreateGameObject(name);
    object.transform().SetPosition(skyCamera->transform().position());
    Camera& camera = object.AddComponent<Camera>();
    camera.orthographicSize = skyCamera->orthographicSize;
    camera.depth = depth += 1.0f;
    camera.clearFlags = CameraClearFlags::Nothing;
    camera.cullingMask = mask;
    camera.cullingLayers = std::move(sortingLayers);
    return camera;
  };
  std::vector<int> stageLayers;
  for (int id = 0; id < SortingLayer::layerCount(); ++id) {
    if (id != sky.sortingLayerID && id != wheelLayer) stageLayers.push_back(id);
  }
  add("FrontCamera", RenderLayer::kEverything & ~avatarMask, stageLayers);
  add("AvatarCamera", avatarMask, {});
  add("WheelCamera", RenderLayer::kEverything & ~avatarMask, {wheelLayer});
  return &add(std::string(SetCamera::kCameraObject), RenderLayer::kNothing, {});
}

// The prize wheel the free bonus opens, paying into the lobby's wallet. The lobby plays no
// machine, so no row of a machine starts it.
ZeltoFW::MiniGameInstantiator& AddPrizeWheel(Scene& scene) {
  Zelto::MachineConfig noMachine;
  BuildMiniGame(scene, noMachine);
  return *scene.FindObjectOfType<ZeltoFW::MiniGameInstantiator>(true);
}

// The avatar's stage in the left column; the lobby shows the member's animal on it once it has
// started, and a press held on the stage turns the crocodile as a drag does.
void AddAvatar(Scene& scene, Main_Play_Lobby& lobby) {
  const Vector2 top = CanvasToWorld(kStageTop);
  const AvatarStage stage = AddAvatarStage(scene, {top.x, top.y, 0.0f}, kStageWidth / kCanvasPerWorld);
  stage.pivot.SetLocalScale(Vector3(kAvatarScale));
  lobby.m_PlayerPivot = Ref<Transform>(stage.pivot);
  lobby.m_PlayAttack = [](int attack) { PlayAvatarAttack(attack); };
  // The lobby's object lies at the world's origin, so the box's offset is its place.
  auto& collider = lobby.gameObject().AddComponent<BoxCollider2D>();
  collider.size = CanvasToWorld({kStageWidth, kStageRoomTop - kStageRoomBottom});
  collider.offset = CanvasToWorld({kStageTop.x, (kStageRoomTop + kStageRoomBottom) / 2.0f});
  scene.CreateGameObject("LobbyAvatar").AddComponent<LobbyAvatarShow>().lobby = Ref<Main_Play_Lobby>(lobby);
}

// The daily reward, paid when its timer passes: on the first visit of the day the countdown
// has already passed, so the reward comes as the lobby opens.
void AddDailyReward(Scene& scene) {
  GameObject& object = scene.CreateGameObject("DailyReward");
  auto& reward = object.AddComponent<Zelto::DailyRewardController>();
  for (const int coins : kDailyRewards) reward.rewards.push_back({coins});
  auto& timer = object.AddComponent<Zelto::RewardTimer>();
  timer.rewardController = reward;
  timer.TimePassEvent.Add(Call(reward, &Zelto::DailyRewardController::GetReward));
}

// The player card in the top bar: avatar, name, and the level badge and bar (one button for
// the level window); then the balance, the deal, the shop and the main menu.
struct TopBar {
  GameObject* bar = nullptr;
  Button* level = nullptr;
  Text* levelNumber = nullptr;
  Image* levelFill = nullptr;
  Text* balance = nullptr;
  Button* deal = nullptr;
  Text* dealTime = nullptr;
  Button* shop = nullptr;
  Button* menu = nullptr;
};

TopBar BuildTopBar(Main_Play_Lobby& lobby, GameObject& root) {
  TopBar top;
  GameObject& bar = Element(root, "TopBar", {0.0f, kTopBarY}, {1920.0f, 140.0f});
  Image& backdrop = bar.AddComponent<Image>();
  backdrop.sprite = HudArt::EdgeBar(kLobbyTheme, true);
  backdrop.raycastTarget = false;
  top.bar = &bar;
  const float y = 8.0f;  // above the bar's gold rule

  Image& avatar = Element(bar, "Avatar", {-880.0f, y}, {116.0f, 116.0f}).AddComponent<Image>();
  avatar.raycastTarget = false;
  lobby.m_SpriteCharacter = Ref<Image>(avatar);
  lobby.m_SpriteAtlas = [](std::string_view animal) {
    const auto type = EnumFromName<EPlayerType>(animal);
    return type ? ShellArt::PlayerAvatar(*type, kAvatarPixels) : Sprite{};
  };
  lobby.m_TextUserName = Ref<Text>(
      Label(bar, "TextUserName", "", {-655.0f, y + 30.0f}, {300.0f, 48.0f},
            {.fontSize = 36, .color = PopupWidgets::kCream, .bold = true, .alignment = TextAnchor::MiddleLeft}));

  // The level badge and bar below the name, one button together.
  GameObject& level = Element(bar, "Level", {-655.0f, y - 28.0f}, {300.0f, 72.0f});
  Image& levelHit = level.AddComponent<Image>();
  levelHit.color = {0.0f, 0.0f, 0.0f, 0.0f};
  top.level = &level.AddComponent<Button>();
  top.level->transition = SelectableTransition::None;
  level.AddComponent<Zelto::ButtonClickSound>();
  Image& badge = Picture(level, "LevelBadge", SlotArtKit().Badge(ArtHue::Gold, 128), {-114.0f, 0.0f}, {72.0f, 72.0f});
  top.levelNumber = &Label(badge.gameObject(), "LevelNumberText", "", {0.0f, 2.0f}, {68.0f, 48.0f},
                           {.fontSize = 30, .color = PopupWidgets::kCream, .bold = true});
  GameObject& track = Element(level, "levelSliderTrack", {40.0f, 0.0f}, {220.0f, 32.0f});
  Image& trackImage = track.AddComponent<Image>();
  trackImage.sprite = HudArt::ReadoutWell();
  trackImage.type = ImageType::Sliced;
  trackImage.raycastTarget = false;
  Image& fill = Picture(track, "levelSlider", HudArt::LevelFill(), {0.0f, 0.0f}, {208.0f, 22.0f}, ImageType::Filled);
  fill.fillMethod = FillMethod::Horizontal;
  fill.fillOrigin = 0;
  fill.fillAmount = 0.0f;
  top.levelFill = &fill;

  top.balance = &Readout(bar, "BalanceSumText", {-130.0f, y}, {400.0f, 84.0f}, 46, PopupWidgets::kGold);
  Picture(bar, "BalanceCoin", HudArt::Coin(128), {-295.0f, y}, {64.0f, 64.0f});

  // The deal: its countdown on the button that offers it.
  top.deal = &LobbyButton(bar, "Deal", "", ArtHue::Red, {255.0f, y}, {250.0f, 96.0f}, {});
  Label(top.deal->gameObject(), "DealCaption", "BIG DEAL", {0.0f, 20.0f}, {230.0f, 34.0f},
        {.fontSize = 26, .color = PopupWidgets::kGold, .bold = true});
  top.dealTime = &Label(top.deal->gameObject(), "DealTimeText", "--:--:--", {0.0f, -14.0f}, {230.0f, 40.0f},
                        {.fontSize = 32, .color = PopupWidgets::kCream, .bold = true});

  top.shop = &LobbyButton(bar, "Shop", "SHOP", ArtHue::Green, {560.0f, y}, {230.0f, 84.0f}, {});
  top.menu = &LobbyButton(bar, "MainMenu", "MENU", ArtHue::Blue, {810.0f, y}, {230.0f, 84.0f}, {});
  return top;
}

// The lobby menu on the top bar: its read-outs, the deal countdown and the bar's buttons.
void BindLobbyMenu(const TopBar& top) {
  auto& menu = top.bar->AddComponent<LobbyMenuController>();
  menu.levelSlider = Ref<Image>(*top.levelFill);
  menu.LevelNumberText = Ref<Text>(*top.levelNumber);
  menu.BalanceSumText = Ref<Text>(*top.balance);
  menu.DealTimeText = Ref<Text>(*top.dealTime);
  menu.enableTimer = true;
  menu.createNewTimer = false;  // the deal runs on across visits and restarts
  // The log console the developer sees here: the lobby's own, else the debug tools' (which
  // stands aside while a scene has its own).
  menu.clearLogConsole = [ref = Ref<LobbyMenuController>(menu)] {
    const LobbyMenuController* target = ref.get();
    if (target == nullptr) return;
    Console* console = target->gameObject().scene().FindObjectOfType<Console>(true);
    if (console == nullptr) {
      if (DebugTools* tools = DebugTools::Instance()) console = tools->console();
    }
    if (console != nullptr) console->ClearLogs();
  };
  top.level->onClick.Add(Call(menu, &LobbyMenuController::Level_Click));
  top.deal->onClick.Add([ref = Ref<LobbyMenuController>(menu)] {
    if (LobbyMenuController* target = ref.get()) target->Deal_Click(0);
  });
  top.shop->onClick.Add(Call(menu, &LobbyMenuController::Shop_Click));
  top.menu->onClick.Add(Call(menu, &LobbyMenuController::MainMenu_Click));
  // The menu buttons' captions turn gold while pressed.
  for (Button* button : {top.deal, top.shop, top.menu}) {
    auto& look = button->gameObject().AddComponent<Zelto::MenuButtonTransition>();
    look.pressedFontMat = PopupWidgets::kGold;
  }
}

// The banner carousel, turning every 3 s; a press on it opens the shop.
void AddBannerCarousel(GameObject& root, LobbyController& controller) {
  const LobbyBanner::Carousel carousel =
      LobbyBanner::Build(root, kBannerCentre, kBannerSize, Call(controller, &LobbyController::Slider_Click));
  auto& slider = carousel.parent->gameObject().AddComponent<Zelto::GuiSlider>();
  slider.sliderTransforms = carousel.panels;
  slider.navs = carousel.dots;
  slider.emptyNav = carousel.emptyDot;
  slider.fullNav = carousel.fullDot;
}

// The loading screen of the lobby's loader (LobbyController::SceneLoad): a panel with a bar
// over everything, hidden until a load opens it.
void AddLoadingScreen(Scene& scene) {
  GameObject& canvasObject = scene.CreateGameObject("LoadingCanvas");
  canvasObject.AddComponent<Canvas>().sortingOrder = 200;  // above the popups
  canvasObject.AddComponent<RectTransform>().SetAnchorsStretch();
  auto& loader = canvasObject.AddComponent<Zelto::SceneLoader>();
  const WindowShell shell = MakeWindowShell("LoadGroup", {760.0f, 260.0f}, Zelto::WindowOpions{});
  shell.root.transform().SetParent(&canvasObject.transform(), false);
  AddTitle(shell, "LOADING");
  GameObject& track = Element(shell.panel, "LoadingTrack", {0.0f, -50.0f}, {560.0f, 44.0f});
  Image& trackImage = track.AddComponent<Image>();
  trackImage.sprite = ShellArt::BarTrack(560, 44);
  trackImage.raycastTarget = false;
  Image& fill = Picture(track, "LoadingFill", ShellArt::GoldBar(), {0.0f, 0.0f}, {544.0f, 30.0f}, ImageType::Filled);
  fill.fillMethod = FillMethod::Horizontal;
  fill.fillOrigin = 0;
  fill.fillAmount = 0.0f;
  auto& bar = track.AddComponent<Zelto::SimpleSlider>();
  bar.fillImage = Ref<Image>(fill);
  loader.simpleSlider = Ref<Zelto::SimpleSlider>(bar);
  loader.LoadGroup = Ref<Zelto::GuiFader>(shell.fader);
  // Out of sight until the loader opens it.
  shell.panel.SetActive(false);
  shell.fader.background->SetActive(false);
}

// The machines in rows of four; the last row's tiles are centred.
void BuildMachineGrid(GameObject& root, LobbyController& controller) {
  constexpr std::size_t kColumns = 4;
  const std::size_t rows = (kMachines.size() + kColumns - 1) / kColumns;
  const Vector2 step{kTileSize.x + kTileGap, kTileSize.y + kTileGap};
  // Behind the tiles, and over the banners parked right of the carousel.
  GameObject& backing =
      Element(root, "Machines", kGridCentre,
              {step.x * static_cast<float>(kColumns) + kTileGap, step.y * static_cast<float>(rows) + kTileGap});
  PopupWidgets::PanelImage(backing).raycastTarget = false;
  for (std::size_t i = 0; i < kMachines.size(); ++i) {
    const std::size_t row = i / kColumns;
    const std::size_t inRow = row + 1 < rows ? kColumns : kMachines.size() - row * kColumns;
    const float x = (static_cast<float>(i % kColumns) - static_cast<float>(inRow - 1) / 2.0f) * step.x;
    const float y = (static_cast<float>(rows - 1) / 2.0f - static_cast<float>(row)) * step.y;
    LobbyTiles::BuildTile(backing, kMachines[i].machine, {x, y}, kTileSize, Call(controller, kMachines[i].load))
        .gameObject()
        .AddComponent<Zelto::ButtonClickSound>();
  }
}

// The bottom bar: back to the sign-in, the free bonus, the daily reward's countdown and the
// table game.
void BuildBottomBar(Main_Play_Lobby& lobby, GameObject& root) {
  GameObject& bar = Element(root, "BottomBar", {0.0f, kBottomBarY}, {1920.0f, 140.0f});
  Image& backdrop = bar.AddComponent<Image>();
  backdrop.sprite = HudArt::EdgeBar(kLobbyTheme, false);
  backdrop.raycastTarget = false;
  const float y = -6.0f;  // below the bar's gold rule

  LobbyButton(bar, "ButtonBack", "BACK", ArtHue::Purple, {-820.0f, y}, {220.0f, 84.0f},
              Call(lobby, &Main_Play_Lobby::ButtonBack));

  // The free bonus: the time waited so far until it is due, then its button, which opens the
  // prize wheel.
  GameObject& bonusObject = Element(bar, "FreeBonus", {-340.0f, y}, {520.0f, 110.0f});
  auto& bonus = bonusObject.AddComponent<FreeBonus>();
  Caption(bonusObject, "FreeBonusCaption", "FREE BONUS", {-140.0f, 18.0f}, 220.0f, 28);
  Label(bonusObject, "FreeBonusWait", fmt::format("EVERY {} MIN", kFreeBonusWaitSeconds / 60), {-140.0f, -18.0f},
        {220.0f, 30.0f}, {.fontSize = 22, .color = PopupWidgets::kSoft, .bold = true});
  bonus.m_TextRemained =
      Ref<Text>(Readout(bonusObject, "FreeBonusTime", {110.0f, 0.0f}, {250.0f, 72.0f}, 34, PopupWidgets::kCream));
  // Once due, the button covers the time's well.
  Button& take = LobbyButton(bonusObject, "ButtonFree", "COLLECT", ArtHue::Green, {110.0f, 0.0f}, {270.0f, 90.0f},
                             Call(bonus, &FreeBonus::ButtonGerFreePoints));
  bonus.m_ButtonFree = Ref<GameObject>(take.gameObject());
  bonus.SetButtonEnabled(false);  // shown once the bonus is due

  GameObject& daily = Element(bar, "DailyRewardGroup", {320.0f, y}, {460.0f, 110.0f});
  Caption(daily, "DailyRewardCaption", "DAILY REWARD IN", {-110.0f, 0.0f}, 240.0f, 26);
  auto& countdown = daily.AddComponent<RewardCountdown>();
  countdown.text =
      Ref<Text>(Readout(daily, "DailyRewardTime", {120.0f, 0.0f}, {200.0f, 72.0f}, 34, PopupWidgets::kCream));

  LobbyButton(bar, "ButtonPlay", "TABLE GAME", ArtHue::Orange, {790.0f, y}, {280.0f, 84.0f},
              Call(lobby, &Main_Play_Lobby::ButtonPlay));
}

}  // namespace

void BuildLobbyScene(Scene& scene) {
  AddPersistentServices(scene);
  SpriteRenderer& sky = ShellStage::AddSky(scene);
  Camera* uiCamera = AddLobbyCameras(scene, sky);
  AddLobbyWallet(scene);
  BuildSlotSounds(scene);
  ZeltoFW::MiniGameInstantiator& wheel = AddPrizeWheel(scene);
  auto& controller = scene.CreateGameObject("LobbyController").AddComponent<LobbyController>();

  GameObject& root = ShellStage::AddCanvas(scene, "Lobby");
  GameObject& canvas = root.transform().parent()->gameObject();
  canvas.AddComponent<LobbyCanvas>();
  canvas.GetComponent<Canvas>()->worldCamera = uiCamera;
  // The whole screen takes drags, which turn the avatar.
  Image& dragArea = root.AddComponent<Image>();
  dragArea.color = {0.0f, 0.0f, 0.0f, 0.0f};
  auto& lobby = root.AddComponent<Main_Play_Lobby>();
  lobby.m_Sky = Ref<SpriteRenderer>(sky);
  lobby.m_BackScene = kLoginSceneName;
  lobby.m_PlayScene = kBaccaratSceneName;

  // The screen's middle, between the bars: out of the wheel's way while it is up.
  GameObject& middle = PopupWidgets::Stretched(root, "LobbyMiddle");
  auto& gap = root.AddComponent<LobbyWheelGap>();
  gap.wheel = Ref<ZeltoFW::MiniGameInstantiator>(wheel);
  gap.middle = Ref<CanvasGroup>(middle.AddComponent<CanvasGroup>());
  gap.dragArea = Ref<Image>(dragArea);
  AddBannerCarousel(middle, controller);
  BuildMachineGrid(middle, controller);
  BindLobbyMenu(BuildTopBar(lobby, root));
  BuildBottomBar(lobby, root);
  BindFreeBonusToWheel(scene);
  AddAvatar(scene, lobby);

  AddDailyReward(scene);
  AddPopupLayer(scene);
  scene.CreateGameObject("SetCamera").AddComponent<SetCamera>();  // the popups through the UI camera
  AddLoadingScreen(scene);
}

std::span<const int> DailyRewards() { return kDailyRewards; }
