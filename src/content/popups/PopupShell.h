#pragma once

#include <string>

#include "content/art/ArtPalette.h"
#include "platform/core/Math.h"
#include "slot_ui/popups/PopupTypes.h"

class GameObject;

namespace Zelto {
class GuiFader;
class PopUpsController;
class WarningMessController;
}  // namespace Zelto

// The parts every window template shares: a root covering the screen (the window area) with
// the fader, a dimmed backdrop that lets touches through and the framed panel with its title.
struct WindowShell {
  GameObject& root;
  GameObject& panel;
  Zelto::GuiFader& fader;
  Vector2 size;  // of the panel
};

WindowShell MakeWindowShell(const std::string& name, Vector2 panelSize, const Zelto::WindowOpions& options);
void AddTitle(const WindowShell& shell, const std::string& title);

// Window options: the panel grows out of the centre with a springy overshoot and shrinks away.
Zelto::WindowOpions PopOptions();
// The panel slides in from `from` to the middle and leaves towards `to`.
Zelto::WindowOpions SlideOptions(Zelto::Position from, Zelto::Position to);

// The message parts of a WarningMessController window: the "caption" and "message" texts and
// the "yesButton", "cancelButton" and "noButton" answers, side by side and centred under them.
struct MessageLayout {
  Vector2 captionCentre{0.0f, 0.0f};
  int captionSize = 40;
  Color captionColor{1.0f, 0.85f, 0.38f, 1.0f};
  Vector2 messageCentre{0.0f, 0.0f};
  Vector2 messageSize{760.0f, 160.0f};
  int messageFontSize = 32;
  Color messageColor{1.0f, 0.97f, 0.90f, 1.0f};
  std::string yesCaption = "YES";
  std::string cancelCaption = "CLOSE";
  std::string noCaption = "NO";
};
void AddMessageParts(const WindowShell& shell, Zelto::WarningMessController& window, const MessageLayout& layout);

// A close button in the panel's corner that closes the window.
void AddCloseCross(const WindowShell& shell, Zelto::PopUpsController& window);
