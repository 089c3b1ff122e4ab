/*
 * Builds the autoplay settings window and the reality check message. The autoplay builder makes
 * the shell and its controller first, then lays out rows of widgets whose presses call the
 * controller and whose texts, buttons and sprites are stored in the controller's fields. The
 * values shown are the controller's business: the step rows start with empty texts and the
 * switches start as off. The reality check is an ordinary message window with its own captions.
 */
#include <string>

#include "content/popups/PopupShell.h"
#include "content/popups/PopupWidgets.h"
#include "content/popups/WindowTemplates.h"
#include "content/slots/SlotArt.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "slot_ui/autoplay/AutoplayWindowController.h"
#include "slot_ui/popups/WarningMessController.h"

using namespace PopupWidgets;
using Zelto::AutoplayRules;
using Zelto::AutoplayWindowController;

namespace {

constexpr Vector2 kAutoplayPanel{1320.0f, 940.0f};
// Labels are 720 wide around this x, so they run from -610 to 110. The leftmost control edge is
// that of the minus button at 171, which leaves a gap of 61.
constexpr float kAutoplayLabelX = -250.0f;
constexpr float kAutoplayControlX = 390.0f;
constexpr Vector2 kAutoplayStepButton{84.0f, 84.0f};
constexpr Vector2 kAutoplayWell{250.0f, 76.0f};

using AutoplayToggleHandler = void (AutoplayWindowController::*)();
using AutoplayStepHandler = void (AutoplayWindowController::*)(int);

// The name must be unique within the panel, which is why the row builders append "Label", "Minus",
// "Plus" and so on to one base name, as in "winLimitMinus".
void AutoplayRowLabel(GameObject& panel, const std::string& name, const std::string& text, float y) {
  Label(panel, name, text, {kAutoplayLabelX, y}, {720.0f, 50.0f},
        {.fontSize = 32, .color = kCream, .bold = true, .alignment = TextAnchor::MiddleLeft});
}

// "−  value  +" on the right of a row; returns the value's text.
Text& AutoplayStepRow(GameObject& panel, AutoplayWindowController& window, const std::string& name,
                      const std::string& label, float y, AutoplayStepHandler step) {
  AutoplayRowLabel(panel, name + "Label", label, y);
  // The handlers outlive this call, so they capture a Ref by value and test it on each press.
  // Capturing the window parameter by reference would give them no way to notice that the
  // controller is gone.
  const Ref<AutoplayWindowController> self(&window);
  // Distance from the well's centre to a button's centre: 125 + 42 + 10 = 177. With the well at
  // 390 the buttons land at 213 and 567, each 10 clear of the well.
  const float reach = kAutoplayWell.x / 2.0f + kAutoplayStepButton.x / 2.0f + 10.0f;
  CandyButton(panel, name + "Minus", kMinusSign, ArtHue::Blue, {kAutoplayControlX - reach, y}, kAutoplayStepButton,
              [self, step] {
                if (self) (self.get()->*step)(-1);
              });
  CandyButton(panel, name + "Plus", "+", ArtHue::Green, {kAutoplayControlX + reach, y}, kAutoplayStepButton,
              [self, step] {
                if (self) (self.get()->*step)(1);
              });
  // The well is made before the value's text, so the text is drawn over it and not hidden behind
  // it.
  Well(panel, name + "Well", {kAutoplayControlX, y}, kAutoplayWell);
  return Label(panel, name + "Text", "", {kAutoplayControlX, y}, {kAutoplayWell.x - 12.0f, kAutoplayWell.y},
               {.fontSize = 32, .color = kGold, .bold = true});
}

// Builds a label with one wide button and returns the button, so the controller can change its
// look. It starts with the off caption on a red face, the same hue as the window's offSprite; a
// switch that begins as on needs the controller to repaint it.
Button& AutoplaySwitchRow(GameObject& panel, AutoplayWindowController& window, const std::string& name,
                          const std::string& label, float y, AutoplayToggleHandler toggle) {
  AutoplayRowLabel(panel, name + "Label", label, y);
  const Ref<AutoplayWindowController> self(&window);
  return CandyButton(panel, name + "Button", AutoplayWindowController::kOffCaption, ArtHue::Red, {kAutoplayControlX, y},
                     {250.0f, 84.0f}, [self, toggle] {
                       if (self) (self.get()->*toggle)();
                     });
}

}  // namespace

GameObject& BuildAutoplayWindow() {
  WindowShell shell = MakeWindowShell("AutoplayWindowPrefab", kAutoplayPanel, PopOptions());
  auto& window = shell.root.AddComponent<AutoplayWindowController>();
  AddTitle(shell, "AUTOPLAY");
  AddCloseCross(shell, window);
  GameObject& panel = shell.panel;
  const Ref<AutoplayWindowController> self(&window);

  // The number of spins: five counts and "until stopped", the chosen one in gold.
  Label(panel, "spinsLabel", "NUMBER OF SPINS", {0.0f, 315.0f}, {1100.0f, 46.0f}, {.fontSize = 30, .color = kSoft});
  constexpr float kCountWidth = 150.0f, kOpenWidth = 320.0f, kGap = 14.0f, kSpinsY = 240.0f;
  // The row's left edge: 5 * 150 + 5 * 14 + 320 = 1140 wide, so it starts at -570. The sum assumes
  // five counts and one open choice in kSpinChoices; with another number of choices the row would
  // no longer be centred.
  float left = -(5.0f * kCountWidth + 5.0f * kGap + kOpenWidth) / 2.0f;
  for (std::size_t i = 0; i < AutoplayRules::kSpinChoices.size(); ++i) {
    const std::int32_t spins = AutoplayRules::kSpinChoices[i];
    const float width = spins == AutoplayRules::kUntilStopped ? kOpenWidth : kCountWidth;
    const std::string name =
        spins == AutoplayRules::kUntilStopped ? "autoplaySpinsUntilStopped" : "autoplaySpins" + std::to_string(spins);
    // Button i belongs to choice i, and the press passes the index, not the number of spins.
    // spinButtons therefore needs a slot for each entry of kSpinChoices, in the same order.
    window.spinButtons[i] = &CandyButton(panel, name, AutoplayWindowController::SpinsCaption(spins), ArtHue::Blue,
                                         {left + width / 2.0f, kSpinsY}, {width, 88.0f}, [self, i] {
                                           if (self) self->Spins_Click(i);
                                         });
    // left moves on by the width just used, so the wide button may stand anywhere in the list. The
    // first count is centred at -495, the second starts at -406, and the open choice after five
    // counts starts at 250 and ends at 570.
    left += width + kGap;
  }
  ArtKit& kit = SlotArtKit();
  window.spinChosenSprite = kit.Button(ArtHue::Gold, ButtonLook::Normal, 280, 96);
  window.spinOtherSprite = kit.Button(ArtHue::Blue, ButtonLook::Normal, 280, 96);

  // The option rows and the start button go down in steps of 105, from 130 to -395. A further row
  // would need a taller panel, as the start button already ends 27 above the bottom edge.
  window.winLimitText = AutoplayStepRow(panel, window, "winLimit", "STOP IF ONE WIN IS MORE THAN", 130.0f,
                                        &AutoplayWindowController::WinLimit_Click);
  window.balanceBelowText = AutoplayStepRow(panel, window, "balanceBelow", "STOP IF THE BALANCE FALLS BELOW", 25.0f,
                                            &AutoplayWindowController::BalanceBelow_Click);
  window.balanceDropText = AutoplayStepRow(panel, window, "balanceDrop", "STOP IF THE BALANCE DROPS BY", -80.0f,
                                           &AutoplayWindowController::BalanceDrop_Click);
  window.freeSpinsButton = AutoplaySwitchRow(panel, window, "stopFreeSpins", "STOP WHEN FREE SPINS ARE WON", -185.0f,
                                             &AutoplayWindowController::FreeSpins_Click);
  window.jackpotButton = AutoplaySwitchRow(panel, window, "stopJackpot", "STOP WHEN A JACKPOT IS WON", -290.0f,
                                           &AutoplayWindowController::Jackpot_Click);
  // An on switch is green, an off one red: both are pressable states, not a locked switch.
  window.onSprite = kit.Button(ArtHue::Green, ButtonLook::Normal, 280, 96);
  window.offSprite = kit.Button(ArtHue::Red, ButtonLook::Normal, 280, 96);

  CandyButton(panel, "autoplayStartButton", "START", ArtHue::Green, {0.0f, -395.0f}, {340.0f, 96.0f}, [self] {
    if (self) self->Start_Click();
  });
  return shell.root;
}

// Asks for a yes and a no answer and adds no corner cross, so the player is steered to CONTINUE or
// LOBBY. What the answers do is not set here.
GameObject& BuildRealityCheckWindow() {
  WindowShell shell = MakeWindowShell("RealityCheckPrefab", {1000.0f, 600.0f}, PopOptions());
  auto& window = shell.root.AddComponent<Zelto::WarningMessController>();
  AddTitle(shell, "REALITY CHECK");
  AddMessageParts(shell, window,
                  {.captionCentre = {0.0f, 150.0f},
                   .messageCentre = {0.0f, 40.0f},
                   .messageSize = {860.0f, 180.0f},
                   .messageFontSize = 34,
                   .yesCaption = "CONTINUE",
                   .noCaption = "LOBBY"});
  return shell.root;
}
