/*
 * Builds the main menu, the settings window and the level window. Each builder makes a shell, adds
 * the controller to its root, and then places widgets on the panel. Buttons reach the controller
 * through a captured Ref, while texts and images that change later are stored in the controller's
 * fields. Two kinds of button go another way: ABOUT asks the SlotGuiController for a message, and
 * the spin options look after themselves.
 */
#include "content/popups/Credits.h"
#include "content/popups/PopupShell.h"
#include "content/popups/PopupTemplates.h"
#include "content/popups/PopupWidgets.h"
#include "content/popups/SpinOptionButtons.h"
#include "content/popups/WindowTemplates.h"
#include "content/slots/SlotArt.h"
#include "platform/core/GameObject.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "slot_ui/popups/LevelXPController.h"
#include "slot_ui/popups/MainMenuController.h"
#include "slot_ui/popups/SettingsMenuController.h"
#include "slot_ui/popups/SlotGuiController.h"

using namespace PopupWidgets;
using Zelto::Position;

namespace {

constexpr const char* kAboutText =
    "Spin the reels, line up symbols on your pay lines and collect the jackpots.\n"
    "Coins are virtual and have no cash value.";

// Ten volume steps, lit left to right.
constexpr int kVolumeSteps = 10;
// The settings window's rows, from the panel's centre.
constexpr float kVolumeRowY = 180.0f;
constexpr float kMusicRowY = 40.0f;
constexpr float kTurboRowY = -80.0f;
constexpr float kQuickStopRowY = -200.0f;
constexpr float kRealityCheckRowY = -320.0f;

// Lit steps are gold and unlit ones purple. Both are made at 44, a little larger than the 36 and
// 40 they are shown at.
Sprite StepSprite(bool lit) { return SlotArtKit().LineDot(lit ? ArtHue::Gold : ArtHue::Purple, 44); }

}  // namespace

// The menu comes in from the left and leaves the same way. It has a CLOSE button at the bottom in
// place of the corner cross the other two windows use.
GameObject& BuildMainMenuWindow() {
  WindowShell shell = MakeWindowShell("MainMenuWindowPrefab", {640.0f, 700.0f},
                                      SlideOptions(Position::LeftMiddleOut, Position::LeftMiddleOut));
  auto& menu = shell.root.AddComponent<Zelto::MainMenuController>();
  // The links are settings, so they can change without a new build; read when the menu opens.
  menu.ANDROID_RATE_URL = Settings::GetString(kRateUrlSetting);
  menu.SUPPORT_URL = Settings::GetString(kSupportUrlSetting);
  AddTitle(shell, "MENU");
  const Ref<Zelto::MainMenuController> self(&menu);
  // The four entries are 92 high and 110 apart, from 172 down to -158, so there are 18 between
  // them. A fifth entry would run into CLOSE at -272.
  const Vector2 size{400.0f, 92.0f};
  CandyButton(shell.panel, "rateButton", "RATE US", ArtHue::Gold, {0.0f, 172.0f}, size, [self] {
    if (self) self->RateUsButton_Click();
  });
  CandyButton(shell.panel, "settingsButton", "SETTINGS", ArtHue::Blue, {0.0f, 62.0f}, size, [self] {
    if (self) self->SettingsButton_Click();
  });
  CandyButton(shell.panel, "historyButton", "HISTORY", ArtHue::Green, {0.0f, -48.0f}, size, [self] {
    if (self) self->HistoryButton_Click();
  });
  // Needs nothing from the menu itself, so it captures no Ref and looks up the GUI at the moment
  // of the press. Without a GUI instance the press does nothing.
  CandyButton(shell.panel, "aboutButton", "ABOUT", ArtHue::Purple, {0.0f, -158.0f}, size, [] {
    if (auto* gui = Zelto::SlotGuiController::Instance())
      gui->ShowMessageAbout(
          std::string("SLOTS ") + GameVersion(), kAboutText, nullptr, [] {}, nullptr);
  });
  CandyButton(shell.panel, "closeMenuButton", "CLOSE", ArtHue::Red, {0.0f, -272.0f}, {300.0f, 84.0f}, [self] {
    if (self) self->CloseWindow();
  });
  return shell.root;
}

GameObject& BuildSettingsWindow() {
  WindowShell shell = MakeWindowShell("SettingsWindowPrefab", {800.0f, 860.0f},
                                      SlideOptions(Position::MiddleTopOut, Position::MiddleTopOut));
  // The controller has to exist before the widgets, because the cross, the Ref and the fields
  // filled below all refer to it.
  auto& settings = shell.root.AddComponent<Zelto::SettingsMenuController>();
  AddTitle(shell, "SETTINGS");
  AddCloseCross(shell, settings);
  const Ref<Zelto::SettingsMenuController> self(&settings);
  Label(shell.panel, "volumeLabel", "SOUND VOLUME", {0.0f, 260.0f}, {600.0f, 44.0f}, {.fontSize = 30, .color = kSoft});
  CandyButton(shell.panel, "soundMinusButton", kMinusSign, ArtHue::Blue, {-310.0f, kVolumeRowY}, {84.0f, 84.0f},
              [self] {
                if (self) self->SoundMinusButton_Click();
              });
  CandyButton(shell.panel, "soundPlusButton", "+", ArtHue::Green, {310.0f, kVolumeRowY}, {84.0f, 84.0f}, [self] {
    if (self) self->SoundPlusButton_Click();
  });
  Well(shell.panel, "volumeWell", {0.0f, kVolumeRowY}, {470.0f, 72.0f});
  // A step is two images: a faint one that stays, and a lit one on top of it. Showing or hiding
  // the lit image is enough to change the step.
  for (int i = 0; i < kVolumeSteps; ++i) {
    // Ten steps at a pitch of 45 run from -202 to 203, so they sit centred in the well, which
    // reaches 235 to either side.
    const float x = -202.0f + static_cast<float>(i) * 45.0f;
    Image& off =
        Element(shell.panel, "volumeOff" + std::to_string(i), {x, kVolumeRowY}, {36.0f, 36.0f}).AddComponent<Image>();
    off.sprite = StepSprite(false);
    off.color = Color{1.0f, 1.0f, 1.0f, 0.45f};
    off.raycastTarget = false;
    // A child of the faint image at its centre, so it needs no position of its own. At 40 against
    // 36 it covers the faint one fully.
    Image& on =
        Element(off.gameObject(), "volume" + std::to_string(i), {0.0f, 0.0f}, {40.0f, 40.0f}).AddComponent<Image>();
    on.sprite = StepSprite(true);
    on.raycastTarget = false;
    // Only the lit images are handed over, from left to right, so volume[0] is the leftmost step.
    // Changing the loop's order would light the bar from the wrong end.
    settings.volume.emplace_back(&on);
  }
  Label(shell.panel, "musicLabel", "MUSIC", {-120.0f, kMusicRowY}, {240.0f, 44.0f}, {.fontSize = 30, .color = kSoft});
  ArtKit& kit = SlotArtKit();
  settings.musicOnSprite = kit.Button(ArtHue::Green, ButtonLook::Normal, 280, 96);
  // Off is a state of the switch, not a locked switch: red in the normal look.
  settings.musicOffSprite = kit.Button(ArtHue::Red, ButtonLook::Normal, 280, 96);
  // Starts with the caption and green face of music being on; if it is off, the controller has to
  // set both the caption and the sprite.
  Button& music = CandyButton(shell.panel, "musicButton", Zelto::SettingsMenuController::kMusicOnCaption, ArtHue::Green,
                              {110.0f, kMusicRowY}, {220.0f, 80.0f}, [self] {
                                if (self) self->MusikButton_Click();
                              });
  settings.musicButton = &music;
  // Relies on the button having a child named "Caption" with a Text on it. The result of Find is
  // used unchecked, so renaming that child would crash here and at the reality check button below.
  settings.musicCaption = music.transform().Find("Caption")->gameObject().GetComponent<Text>();
  // The spin options switch themselves: each button stores its option and follows it.
  const struct {
    const char* label;
    const char* button;
    Zelto::SpinOption option;
    float y;
  } options[] = {{"turboLabel", "turboButton", Zelto::SpinOption::Turbo, kTurboRowY},
                 {"quickStopLabel", "quickStopButton", Zelto::SpinOption::QuickStop, kQuickStopRowY}};
  // The rows differ only in the table's values. The label ends at x 0, where the button begins, so
  // a longer caption needs a wider label moved further left, as the reality check row does with a
  // width of 280 at -140.
  for (const auto& row : options) {
    Label(shell.panel, row.label, std::string(Zelto::SpinOptions::Caption(row.option)), {-120.0f, row.y},
          {240.0f, 44.0f}, {.fontSize = 30, .color = kSoft});
    SpinOptionButton(shell.panel, row.button, row.option, {110.0f, row.y}, {220.0f, 80.0f});
  }
  // Each press moves to the next interval, from 120 minutes back to off.
  Label(shell.panel, "realityCheckLabel", "REALITY CHECK", {-140.0f, kRealityCheckRowY}, {280.0f, 44.0f},
        {.fontSize = 30, .color = kSoft});
  // Made without a caption, as the text depends on the chosen interval; the controller gets the
  // Text to fill in.
  Button& realityCheck = CandyButton(shell.panel, "realityCheckButton", "", ArtHue::Purple, {110.0f, kRealityCheckRowY},
                                     {220.0f, 80.0f}, [self] {
                                       if (self) self->RealityCheckButton_Click();
                                     });
  settings.realityCheckCaption = realityCheck.transform().Find("Caption")->gameObject().GetComponent<Text>();
  return shell.root;
}

// The level and the reward start empty and the progress as "00.0", so the window shows real values
// only once the controller's texts have been set.
GameObject& BuildLevelXPWindow() {
  WindowShell shell = MakeWindowShell("LevelXPWindowPrefab", {760.0f, 540.0f}, PopOptions());
  auto& level = shell.root.AddComponent<Zelto::LevelXPController>();
  AddTitle(shell, "LEVEL");
  AddCloseCross(shell, level);
  level.LevelText = &Label(shell.panel, "LevelText", "", {0.0f, 100.0f}, {600.0f, 60.0f},
                           {.fontSize = 46, .color = kCream, .bold = true});
  level.XPText = &Label(shell.panel, "XPText", "PROGRESS TO THE NEXT LEVEL", {0.0f, 36.0f}, {600.0f, 44.0f},
                        {.fontSize = 28, .color = kSoft});
  Well(shell.panel, "xpWell", {0.0f, -50.0f}, {360.0f, 100.0f});
  // The value ends just before its "%", the two centred in the well together.
  level.XPValue = &Label(shell.panel, "XPValue", "00.0", {-70.0f, -50.0f}, {240.0f, 90.0f},
                         {.fontSize = 64, .color = kGold, .bold = true, .alignment = TextAnchor::MiddleRight});
  Label(shell.panel, "XPPercent", "%", {82.0f, -50.0f}, {50.0f, 90.0f},
        {.fontSize = 48, .color = kGold, .bold = true, .alignment = TextAnchor::MiddleLeft});
  level.NextRewardText = &Label(shell.panel, "NextRewardText", "", {0.0f, -150.0f}, {640.0f, 50.0f},
                                {.fontSize = 32, .color = kGold, .bold = true});
  return shell.root;
}
