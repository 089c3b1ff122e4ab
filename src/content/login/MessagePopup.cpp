/*
 * Builds the popup in two layers: a stretched veil and, as its child, a centred panel with title,
 * message and OK button. The screen receives the popup object, the message label and both tweens,
 * so it can fill in and show one popup for different messages.
 */
#include "content/login/LoginArt.h"
#include "content/login/LoginPanels.h"
#include "content/popups/PopupWidgets.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenScale.h"
#include "shell/login/Main_Login_Screen.h"

namespace LoginPanels {

void BuildMessagePopup(GameObject& root, Main_Login_Screen& screen) {
  GameObject& popup = PopupWidgets::Stretched(root, "PopupLogin");
  Image& veil = popup.AddComponent<Image>();
  veil.sprite = LoginArt::Veil();
  const Vector2 size{900.0f, 460.0f};
  GameObject& panel = PopupWidgets::Element(popup, "Panel", {0.0f, 0.0f}, size);
  PopupWidgets::PanelImage(panel);
  PopupWidgets::Label(panel, "Title", "NOTICE", {0.0f, 160.0f}, {600.0f, 60.0f},
                      {.fontSize = 44, .color = PopupWidgets::kGold, .bold = true});
  PopupWidgets::Rule(panel, {0.0f, 124.0f}, 520.0f);
  // Starts empty and is reached through m_LabelPopupLoginMessage; at 820 x 150 it fits between the
  // rule and the button.
  Text& message = PopupWidgets::Label(panel, "Message", "", {0.0f, 28.0f}, {820.0f, 150.0f},
                                      {.fontSize = 40, .color = PopupWidgets::kCream, .bold = true});
  PopupWidgets::CandyButton(panel, "ButtonQuitPopupLogin", "OK", ArtHue::Green, {0.0f, -134.0f}, {320.0f, 104.0f},
                            ScreenAction(screen, &Main_Login_Screen::ButtonQuitPopupLogin));
  // Only the panel grows. The fade is on the popup object, so the veil comes in with it, without
  // its edges ever moving in from the screen's border.
  const EntryTweens tweens = AddEntryTweens(panel, popup);
  screen.m_PopupLogin = &popup;
  screen.m_LabelPopupLoginMessage = &message;
  screen.m_TweenScalePopupLogin = tweens.scale;
  screen.m_TweenAlphaPopupLogin = tweens.alpha;
  popup.SetActive(false);
}

}  // namespace LoginPanels
