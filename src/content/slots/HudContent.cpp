/*
 * Builds the controls and read-outs of the slot screen and ties them to one menu controller. The
 * controller is created first, because the section builders store their text and image objects in
 * its fields and bind its methods to the buttons. Clicks run from a button through a weakly held
 * controller to a handler, while values come back through the stored fields. Objects built
 * earlier, such as the lines read-out and the spin button, are moved under the HUD root, so they
 * must exist before BuildHud runs.
 */
#include "content/slots/HudContent.h"

#include <functional>
#include <memory>
#include <string>

#include "content/SceneNames.h"
#include "content/popups/PopupTemplates.h"
#include "content/popups/PopupWidgets.h"
#include "content/popups/SpinOptionButtons.h"
#include "content/slots/DebugForcedStops.h"
#include "content/slots/HudContentArt.h"
#include "content/slots/SlotArt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "slot/SlotController.h"
#include "slot/config/MachineConfig.h"
#include "slot_ui/hud/SlotMenuController.h"
#include "slot_ui/lines/LinesController.h"
#include "slot_ui/sound/ButtonClickSound.h"
#include "slot_ui/spin/QuickStopKey.h"
#include "slot_ui/spin/SpinOptionSwitch.h"
#include "slot_ui/spin/StartButtonBehavior.h"

namespace {

using PopupWidgets::Element;
using Zelto::SlotMenuController;
using Handler = void (SlotMenuController::*)();

// Canvas units (1920 x 1080), measured from the screen's centre, y up. The reels of the tallest
// machine reach from +380 down to -262; the bars stay outside that.
constexpr float kTopBarY = 488.0f;
// The ribbon is 66 units high, so it spans -271 to -337 and starts just below the lowest reel edge
// at -262.
constexpr float kInfoY = -304.0f;
constexpr float kBottomRowY = -462.0f;
constexpr float kCaptionY = -398.0f;
constexpr Vector2 kTurboCentre{730.0f, -292.0f};
constexpr Vector2 kSmallButton{78.0f, 78.0f};
constexpr Vector2 kMenuButton{188.0f, 80.0f};
const Color kReadoutGold = PopupWidgets::kGold;
const Color kCream = PopupWidgets::kCream;

// Meant for decoration: with raycastTarget off, the image doesn't block clicks on buttons that it
// overlaps.
Image& AddImage(GameObject& object, const Sprite& sprite, ImageType type = ImageType::Simple) {
  Image& image = object.AddComponent<Image>();
  image.sprite = sprite;
  image.type = type;
  image.raycastTarget = false;
  return image;
}

// A read-out well with its value text, the text object named after the HUD field.
Text& Readout(GameObject& parent, const std::string& field, Vector2 centre, Vector2 size, int fontSize,
              Color color = kCream) {
  GameObject& well = Element(parent, field + "Well", centre, size);
  AddImage(well, HudArt::ReadoutWell(), ImageType::Sliced);
  // The label is 16 units narrower than its well, which leaves 8 units on either side so that
  // digits stay off the rim.
  return PopupWidgets::Label(well, field, "", {0.0f, 0.0f}, {size.x - 16.0f, size.y},
                             {.fontSize = fontSize, .color = color, .bold = true});
}

Text& Caption(GameObject& parent, const std::string& name, const std::string& text, Vector2 centre, float width,
              int fontSize = 24) {
  return PopupWidgets::Label(parent, name, text, centre, {width, 34.0f},
                             {.fontSize = fontSize, .color = kReadoutGold, .bold = true});
}

// The HUD's handlers are reached through a handle, so a click after the HUD is gone does nothing.
std::function<void()> Call(SlotMenuController& hud, Handler handler) {
  Ref<SlotMenuController> target(hud);
  return [target, handler] {
    if (SlotMenuController* controller = target.get()) (controller->*handler)();
  };
}

// Adds the click sound in one place, so buttons made here need no sound wiring of their own.
Button& HudButton(GameObject& parent, const std::string& name, const std::string& caption, ArtHue hue, Vector2 centre,
                  Vector2 size, std::function<void()> onClick) {
  Button& button = PopupWidgets::CandyButton(parent, name, caption, hue, centre, size, std::move(onClick));
  button.gameObject().AddComponent<Zelto::ButtonClickSound>();
  return button;
}

// "−  value  +": a caption over a value well between a minus and a plus button.
Text& Stepper(SlotMenuController& hud, GameObject& parent, const std::string& name, const std::string& caption,
              const std::string& field, float x, float wellWidth, Handler minus, Handler plus) {
  // Distance from the well's centre to a button's centre: half the well, half a button and a gap
  // of 6. A well of 130 gives 65 + 39 + 6 = 110, and the group below becomes 130 + 156 + 12 = 298
  // wide, which just holds both buttons.
  const float reach = wellWidth / 2.0f + kSmallButton.x / 2.0f + 6.0f;
  GameObject& group = Element(parent, name, {x, kBottomRowY}, {wellWidth + 2.0f * kSmallButton.x + 12.0f, 90.0f});
  // The caption hangs on the parent and not on the group, so its position is measured from the
  // parent's centre, as the group's own is. An empty caption creates no object.
  if (!caption.empty()) Caption(parent, name + "Caption", caption, {x, kCaptionY}, 2.0f * reach + kSmallButton.x);
  HudButton(group, name + "Minus", PopupWidgets::kMinusSign, ArtHue::Blue, {-reach, 0.0f}, kSmallButton,
            Call(hud, minus));
  HudButton(group, name + "Plus", "+", ArtHue::Blue, {reach, 0.0f}, kSmallButton, Call(hud, plus));
  return Readout(group, field, {0.0f, 0.0f}, {wellWidth, 72.0f}, 38);
}

void BuildTopBar(SlotMenuController& hud, GameObject& root, ArtThemeId theme) {
  GameObject& bar = Element(root, "TopBar", {0.0f, 540.0f - 70.0f}, {1920.0f, 140.0f});
  AddImage(bar, HudArt::EdgeBar(theme, true));
  // Children are placed from the bar's centre at 470, so the row at 488 becomes 18 here.
  const float y = kTopBarY - (540.0f - 70.0f);  // bar-relative
  HudButton(bar, "Lobby", "LOBBY", ArtHue::Purple, {-840.0f, y}, kMenuButton,
            Call(hud, &SlotMenuController::Lobby_Click));
  HudButton(bar, "MainMenu", "MENU", ArtHue::Blue, {-636.0f, y}, kMenuButton,
            Call(hud, &SlotMenuController::MainMenu_Click));

  // The level: a gold badge with the number (it opens the level window) and the progress bar.
  Button& level = HudButton(bar, "Level", "", ArtHue::Gold, {-455.0f, y}, {96.0f, 96.0f},
                            Call(hud, &SlotMenuController::Level_Click));
  // The candy button's face is turned into a round badge. Clearing the sprite state and switching
  // to a colour tint keeps a press from swapping another button picture over it.
  Image& badge = *level.gameObject().GetComponent<Image>();
  badge.sprite = SlotArtKit().Badge(ArtHue::Gold, 128);
  badge.type = ImageType::Simple;
  level.spriteState = {};
  level.transition = SelectableTransition::ColorTint;
  hud.LevelNumberText = PopupWidgets::Label(level.gameObject(), "LevelNumberText", "", {0.0f, 2.0f}, {90.0f, 60.0f},
                                            {.fontSize = 38, .color = kCream, .bold = true});
  Caption(bar, "LevelCaption", "LEVEL", {-285.0f, y + 26.0f}, 220.0f, 22);
  GameObject& track = Element(bar, "levelSliderTrack", {-285.0f, y - 10.0f}, {220.0f, 34.0f});
  AddImage(track, HudArt::ReadoutWell(), ImageType::Sliced);
  Image& fill =
      AddImage(Element(track, "levelSlider", {0.0f, 0.0f}, {208.0f, 24.0f}), HudArt::LevelFill(), ImageType::Filled);
  // The bar shows a fraction of its sprite across the width, and it starts empty until the
  // controller sets the fill amount.
  fill.fillMethod = FillMethod::Horizontal;
  fill.fillOrigin = 0;
  fill.fillAmount = 0.0f;
  hud.levelSlider = fill;

  // The balance in the middle, with its coin.
  hud.BalanceSumText = Readout(bar, "BalanceSumText", {70.0f, y}, {420.0f, 84.0f}, 46, kReadoutGold);
  AddImage(Element(bar, "BalanceCoin", {-95.0f, y}, {64.0f, 64.0f}), HudArt::Coin(128));

  // This handler takes the path of the window to open, so it doesn't fit the argument-free Handler
  // type that Call accepts. The lambda repeats the same check that the HUD still exists.
  HudButton(bar, "GameInfo", "PAYTABLE", ArtHue::Cyan, {560.0f, y}, {230.0f, 80.0f},
            [target = Ref<SlotMenuController>(hud)] {
              if (SlotMenuController* controller = target.get()) controller->GameInfo_Click(PopupPaths::kPayTable);
            });
  HudButton(bar, "Shop", "SHOP", ArtHue::Orange, {810.0f, y}, {230.0f, 80.0f},
            Call(hud, &SlotMenuController::Shop_Click));
}

// One plate per jackpot the machine uses, stacked left of the reels, the largest on top.
void BuildJackpots(SlotMenuController& hud, GameObject& root, const Zelto::MachineConfig& config) {
  // The text member is a reference to the HUD's own field, so assigning to it in the loop below
  // fills the controller directly.
  struct Plate {
    bool used;
    const char* field;
    const char* caption;
    Ref<Text>& text;
  };
  // The order of the entries is the order on screen, from top to bottom.
  Plate plates[] = {{config.useMegaJacPot, "MegaJackpotSumText", "MEGA JACKPOT", hud.MegaJackpotSumText},
                    {config.useMaxiJacPot, "MaxiJackpotSumText", "MAXI JACKPOT", hud.MaxiJackpotSumText},
                    {config.useMiniJacPot, "MiniJackpotSumText", "MINI JACKPOT", hud.MiniJackpotSumText}};
  float y = 210.0f;
  for (Plate& plate : plates) {
    // Skipped before y moves, so an unused jackpot leaves no hole. With only maxi and mini in use
    // they stand at 210 and 50; plates 130 high at steps of 160 leave 30 units between them. The
    // HUD field of a skipped jackpot is not assigned here.
    if (!plate.used) continue;
    // Near the screen's edge, clear of the two columns of pay-line badges beside the reels.
    GameObject& group = Element(root, std::string(plate.field) + "Plate", {-795.0f, y}, {300.0f, 130.0f});
    AddImage(group, SlotArtKit().Panel(ArtThemeId::Midnight, 300, 130), ImageType::Sliced);
    Caption(group, std::string(plate.field) + "Caption", plate.caption, {0.0f, 34.0f}, 280.0f, 26);
    plate.text = Readout(group, plate.field, {0.0f, -18.0f}, {250.0f, 64.0f}, 40, kReadoutGold);
    y -= 160.0f;
  }
}

void BuildInfoLine(SlotMenuController& hud, GameObject& root, ArtThemeId theme) {
  GameObject& ribbon = Element(root, "InfoRibbon", {0.0f, kInfoY}, {1000.0f, 66.0f});
  AddImage(ribbon, HudArt::InfoRibbon(theme));
  hud.InfoText = PopupWidgets::Label(ribbon, "InfoText", "", {0.0f, 0.0f}, {960.0f, 60.0f},
                                     {.fontSize = 42, .color = kReadoutGold, .bold = true});

  // Only while free spins are left: "FREE SPINS" with the count beside it.
  Text& caption =
      PopupWidgets::Label(root, "FreeSpinText", "FREE SPINS", {-700.0f, kInfoY}, {300.0f, 66.0f},
                          {.fontSize = 30, .color = kCream, .bold = true, .alignment = TextAnchor::MiddleLeft});
  hud.FreeSpinText = caption;
  // The count's well is a child of the caption, so deactivating the caption object hides both. Its
  // centre is therefore measured from the caption and not from the screen.
  hud.FreeSpinCountText =
      Readout(caption.gameObject(), "FreeSpinCountText", {110.0f, 0.0f}, {96.0f, 62.0f}, 36, kReadoutGold);
}

void BuildBottomBar(SlotMenuController& hud, GameObject& root, ArtThemeId theme, Scene& scene) {
  // Centred at -450 with a height of 180, the bar covers -540 to -360, which takes in both the
  // button row at -462 and the captions at -398.
  AddImage(Element(root, "BottomBar", {0.0f, -540.0f + 90.0f}, {1920.0f, 180.0f}), HudArt::EdgeBar(theme, false));
  // The caption is left empty because the adopted LinesText below takes that place, using the same
  // x of -790. Change both positions together.
  hud.LinesCountText = Stepper(hud, root, "Lines", "", "LinesCountText", -790.0f, 130.0f,
                               &SlotMenuController::LinesMinus_Click, &SlotMenuController::LinesPlus_Click);
  hud.LineBetSumText = Stepper(hud, root, "LineBet", "LINE BET", "LineBetSumText", -450.0f, 130.0f,
                               &SlotMenuController::LineBetMinus_Click, &SlotMenuController::LineBetPlus_Click);
  Caption(root, "TotalBetCaption", "TOTAL BET", {-160.0f, kCaptionY}, 220.0f);
  hud.TotalBetSumText = Readout(root, "TotalBetSumText", {-160.0f, kBottomRowY}, {210.0f, 76.0f}, 40, kReadoutGold);
  HudButton(root, "MaxBet", "MAX BET", ArtHue::Red, {75.0f, kBottomRowY}, {200.0f, 92.0f},
            Call(hud, &SlotMenuController::MaxBet_Click));
  hud.AutoSpinsCountText = Stepper(hud, root, "AutoSpin", "AUTO SPINS", "AutoSpinsCountText", 365.0f, 104.0f,
                                   &SlotMenuController::AutoSpinMinus_Click, &SlotMenuController::AutoSpinPlus_Click);

  // The pay lines bring their own read-out of the selection ("LINES 20"); it becomes the lines
  // stepper's caption.
  if (GameObject* linesText = scene.Find("LinesText")) {
    // The old placement belonged to another parent, so the rectangle is set anew after the move,
    // anchored to the centre of the HUD root. Without a LinesText object in the scene the stepper
    // simply has no caption.
    linesText->transform().SetParent(&root.transform(), false);
    if (auto* rect = linesText->GetComponent<RectTransform>()) {
      rect->SetAnchoredRect({0.5f, 0.5f}, {-790.0f, kCaptionY}, {300.0f, 34.0f});
    }
    if (auto* text = linesText->GetComponent<Text>()) text->fontSize = 24;
  }
}

// Turbo beside the info line, over the spin button; Space hurries a spin as the button does.
void BuildSpinOptions(GameObject& root) {
  // The button carries its own option and both of its captions, so unlike the others it needs no
  // handler of the menu controller, and the click sound is added by hand.
  SpinOptionButton(
      root, "Turbo", Zelto::SpinOption::Turbo, kTurboCentre, {210.0f, 70.0f},
      {.onHue = ArtHue::Orange, .offHue = ArtHue::Purple, .onCaption = "TURBO ON", .offCaption = "TURBO OFF"})
      .gameObject()
      .AddComponent<Zelto::ButtonClickSound>();
  // Sits on the HUD root, so the key handling lives and goes with the HUD.
  root.AddComponent<Zelto::QuickStopKey>();
}

// The spin button comes with its own canvas; the HUD takes it below itself, where the spin
// cycle switches it together with the other buttons.
void AdoptSpinButton(SlotMenuController& hud, Scene& scene) {
  auto* spin = scene.FindObjectOfType<Zelto::StartButtonBehavior>(true);
  // A scene without a spin button is accepted; the controller's spinButton field is then not
  // assigned.
  if (spin == nullptr) return;
  spin->transform().SetParent(&hud.transform(), false);
  // The field takes the Button on the same object as the start behaviour, so that object should
  // carry both components.
  hud.spinButton = spin->gameObject().GetComponent<Button>();
}

}  // namespace

SlotMenuController& BuildHud(Scene& scene, Zelto::SlotController& machine, const Zelto::MachineConfig& config,
                             ArtThemeId theme) {
  // Adds an event system only when the scene has none, so input isn't handled by two of them.
  if (scene.FindObjectOfType<EventSystem>(true) == nullptr)
    scene.CreateGameObject("EventSystem").AddComponent<EventSystem>();
  GameObject& canvas = scene.CreateGameObject("HudCanvas");
  canvas.AddComponent<Canvas>().sortingOrder = 1;
  canvas.AddComponent<RectTransform>().SetAnchorsStretch();
  GameObject& root = PopupWidgets::Stretched(canvas, "HUD");
  auto& hud = root.AddComponent<SlotMenuController>();
  // Looked up once, here: pay lines built after this call would not be found.
  hud.linesController = scene.FindObjectOfType<Zelto::LinesController>(true);
  hud.lobbyScene = std::string(SceneName(ESceneType::Lobby));

  BuildTopBar(hud, root, theme);
  BuildJackpots(hud, root, config);
  BuildInfoLine(hud, root, theme);
  BuildBottomBar(hud, root, theme, scene);
  BuildSpinOptions(root);
  AdoptSpinButton(hud, scene);

  // Assigned after the sections are built, so the machine receives a controller whose read-outs
  // are already in place.
  machine.menuController = hud;
  // The scripts that play the screen through the HUD force their windows through this hook.
  scene.CreateGameObject("DebugForcedStops").AddComponent<DebugForcedStops>().machine = machine;
  return hud;
}
