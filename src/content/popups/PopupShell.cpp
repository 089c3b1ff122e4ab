/*
 * Builds the skeleton that popup windows are made from and the parts they have in common.
 * MakeWindowShell comes first and returns references to the root, panel and fader; the Add
 * functions then place their parts on that panel, measuring from the size kept in the shell. The
 * option builders describe how the fader brings a panel in and out. Button handlers hold a Ref to
 * the window controller and test it before calling, so a click does nothing once the controller is
 * gone.
 */
#include "content/popups/PopupShell.h"

#include "content/popups/PopupWidgets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "slot_ui/popups/GuiFader.h"
#include "slot_ui/popups/WarningMessController.h"

using namespace PopupWidgets;
using Zelto::Position;
using Zelto::WindowOpions;

// The backdrop is created before the panel and so precedes it among the root's children. The shell
// holds references only, so it must not be used after the window is destroyed.
WindowShell MakeWindowShell(const std::string& name, Vector2 panelSize, const WindowOpions& options) {
  GameObject& root = GameObject::Create(name);
  root.AddComponent<RectTransform>().SetAnchorsStretch();
  GameObject& backdrop = Stretched(root, "background");
  // The backdrop only dims: an open window leaves the screen's controls working around its
  // panel, which takes the touches on it so no hidden control is pressed through it.
  Image& dim = backdrop.AddComponent<Image>();
  dim.color = Color{0.03f, 0.0f, 0.08f, 0.66f};
  dim.raycastTarget = false;
  GameObject& panel = Element(root, "panel", {0.0f, 0.0f}, panelSize);
  PanelImage(panel);
  auto& fader = root.AddComponent<Zelto::GuiFader>();
  fader.options = options;
  fader.panel = panel.GetComponent<RectTransform>();
  fader.background = &backdrop;
  return {root, panel, fader, panelSize};
}

// Offsets run down from the panel's top edge: on a 720 high panel the top is 360, the title is
// centred at 298 and the rule at 256. The title leaves 100 units free on each side, which clears
// the close cross and its margin, 86 units together.
void AddTitle(const WindowShell& shell, const std::string& title) {
  const float top = shell.size.y / 2.0f;
  Label(shell.panel, "title", title, {0.0f, top - 62.0f}, {shell.size.x - 200.0f, 64.0f},
        {.fontSize = 46, .color = kGold, .bold = true});
  Rule(shell.panel, {0.0f, top - 104.0f}, shell.size.x - 160.0f);
}

WindowOpions PopOptions() {
  WindowOpions options(Zelto::ScaleAnim{.time = 0.35f}, Zelto::ScaleAnim{.time = 0.2f});
  options.instantiatePosition = Position::Center;
  options.inEase = EaseAnim::EaseOutBack;
  options.outEase = EaseAnim::EaseInBack;
  return options;
}

// `from` is only the starting place, as the entry move always ends at the centre. Passing the same
// position twice makes the panel leave the way it came.
WindowOpions SlideOptions(Position from, Position to) {
  WindowOpions options(Zelto::MoveAnim{.toPosition = Position::Center, .time = 0.35f},
                       Zelto::MoveAnim{.toPosition = to, .time = 0.25f});
  options.instantiatePosition = from;
  options.inEase = EaseAnim::EaseOutCubic;
  options.outEase = EaseAnim::EaseInCubic;
  return options;
}

// Both texts start empty and are reached later through the window's pointers. The answers' centres
// lie 84 above the panel's bottom edge; being 84 high, they leave 42 free below them.
void AddMessageParts(const WindowShell& shell, Zelto::WarningMessController& window, const MessageLayout& layout) {
  window.caption = &Label(shell.panel, "caption", "", layout.captionCentre, {shell.size.x - 120.0f, 60.0f},
                          {.fontSize = layout.captionSize, .color = layout.captionColor, .bold = true});
  Text& message = Label(shell.panel, "message", "", layout.messageCentre, layout.messageSize,
                        {.fontSize = layout.messageFontSize, .color = layout.messageColor});
  window.message = &message;
  const Ref<Zelto::WarningMessController> self(&window);
  const float y = -shell.size.y / 2.0f + 84.0f;
  const Vector2 size{230.0f, 84.0f};
  window.yesButton =
      &CandyButton(shell.panel, "yesButton", layout.yesCaption, ArtHue::Green, {-250.0f, y}, size, [self] {
        if (self) self->Yes_Click();
      });
  window.cancelButton =
      &CandyButton(shell.panel, "cancelButton", layout.cancelCaption, ArtHue::Blue, {0.0f, y}, size, [self] {
        if (self) self->Cancel_Click();
      });
  window.noButton = &CandyButton(shell.panel, "noButton", layout.noCaption, ArtHue::Red, {250.0f, y}, size, [self] {
    if (self) self->No_Click();
  });
  // Whichever answers a message shows stand centred under it.
  window.answerSpacing = 250.0f;
}

void AddCloseCross(const WindowShell& shell, Zelto::PopUpsController& window) {
  const Ref<Zelto::PopUpsController> self(&window);
  CloseCross(shell.panel, shell.size, [self] {
    if (self) self->CloseWindow();
  });
}
