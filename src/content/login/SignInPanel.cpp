/*
 * Builds the sign-in form of the login screen and a quit button beside it on the root. Widgets are
 * made first and then handed to the Main_Login_Screen through its members, while the buttons call
 * back into the screen's methods. The form ends up inactive, so it has to be activated through
 * m_AccountLogin before a player can use it.
 */
#include "content/login/LoginPanels.h"
#include "content/login/LoginWidgets.h"
#include "content/popups/PopupWidgets.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FieldChain.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenScale.h"
#include "shell/login/Main_Login_Screen.h"

namespace LoginPanels {

void BuildSignInPanel(GameObject& root, Main_Login_Screen& screen) {
  const Vector2 size{900.0f, 880.0f};
  GameObject& panel = PopupWidgets::Element(root, "AccountLogin", {0.0f, 0.0f}, size);
  PopupWidgets::PanelImage(panel);
  PopupWidgets::Label(panel, "Title", "SIGN IN", {0.0f, 364.0f}, {800.0f, 84.0f},
                      {.fontSize = 64, .color = PopupWidgets::kGold, .bold = true});
  PopupWidgets::Rule(panel, {0.0f, 314.0f}, 680.0f);

  constexpr float kFieldWidth = 760.0f;
  InputField& email =
      LoginWidgets::TextField(panel, "EmailAddress", "E-MAIL", std::string(Main_Login_Screen::kEmailPlaceholder),
                              InputContentType::Standard, 48, {0.0f, 186.0f}, kFieldWidth);
  // The password sits one kFieldPitch below the e-mail field. The buttons further down have fixed
  // positions, so a larger pitch would bring this field closer to them.
  InputField& password =
      LoginWidgets::TextField(panel, "Password", "PASSWORD", std::string(Main_Login_Screen::kPasswordPlaceholder),
                              InputContentType::Password, 64, {0.0f, 186.0f - LoginWidgets::kFieldPitch}, kFieldWidth);
  screen.m_TextEmailAdress = &email;
  screen.m_TextPassword = &password;

  PopupWidgets::CandyButton(panel, "ButtonLogin", "SIGN IN", ArtHue::Green, {0.0f, -126.0f}, {560.0f, 124.0f},
                            ScreenAction(screen, &Main_Login_Screen::ButtonLogin));
  PopupWidgets::Label(panel, "NewPlayer", "New here? An account takes a minute.", {0.0f, -232.0f}, {800.0f, 44.0f},
                      {.fontSize = 30, .color = PopupWidgets::kSoft});
  PopupWidgets::CandyButton(panel, "ButtonSignUp", "CREATE ACCOUNT", ArtHue::Blue, {0.0f, -318.0f}, {520.0f, 100.0f},
                            ScreenAction(screen, &Main_Login_Screen::ButtonSignUp));

  // The fields go in reading order, e-mail before password. Submitting the chain runs the same
  // ButtonLogin action as the green button, so both ways of signing in stay alike.
  FieldChain& chain = panel.AddComponent<FieldChain>();
  chain.fields = {&email, &password};
  chain.onSubmit.Add(ScreenAction(screen, &Main_Login_Screen::ButtonLogin));

  const EntryTweens tweens = AddEntryTweens(panel, panel);
  screen.m_AccountLogin = &panel;
  screen.m_TweenScaleAccountLogin = tweens.scale;
  screen.m_TweenAlphaAccountLogin = tweens.alpha;
  // Switched off last, once fields, buttons and tweens are in place. The quit button is a child of
  // root, so this doesn't hide it.
  panel.SetActive(false);

  // A way out in the corner, apart from the form.
  Button& quit = PopupWidgets::CandyButton(root, "ButtonQuit", "QUIT", ArtHue::Red, {0.0f, 0.0f}, {200.0f, 84.0f},
                                           ScreenAction(screen, &Main_Login_Screen::ButtonQuit));
  // CandyButton placed it at the centre; this anchors it to the top right corner instead, 130 in
  // and 70 down.
  quit.gameObject().GetComponent<RectTransform>()->SetAnchoredRect({1.0f, 1.0f}, {-130.0f, -70.0f}, {200.0f, 84.0f});
}

}  // namespace LoginPanels
