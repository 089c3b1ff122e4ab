#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/event/ChangeEvent.h"
#include "shell/login/LobbyAfterSignIn.h"
#include "shell/login/PopupLoginType.h"

class GameObject;
class InputField;
class NetworkManager;
class SpriteRenderer;
class Text;
class Toggle;
class TweenAlpha;
class TweenScale;

// The sign-in and registration screen: the sign-in panel, the two-page registration form and a
// message popup over either. The references are set by the scene content.
//
// Sign-in sends the e-mail address and password through the server client's User operation;
// when the member's game record has arrived the screen loads the lobby. Registration checks the
// form in a fixed order (every field filled, the passwords the same, the e-mail pattern, at
// least six characters of password), shows the first failure's message and otherwise starts
// InsertMember and InsertGame together; an accepted registration returns to the sign-in panel.
// The operations are routines of this component, so they stop when the screen goes.
//
// The password is sent in the request body only: no log line, popup or stored setting holds it.
class Main_Login_Screen : public Component {
public:
  // What the sign-in fields show while nothing is typed; a field still showing it is untouched.
  static constexpr std::string_view kEmailPlaceholder = "Email Address...";
  static constexpr std::string_view kPasswordPlaceholder = "Password...";
  static constexpr int kMinimumPasswordLength = 6;  // in characters

  // The most recently created screen, or null.
  static Main_Login_Screen* Get() { return m_Instance; }

  // The sky behind the screen turns by SkyboxSpeed degrees a second, as on the other shell screens.
  float SkyboxSpeed = 5.0f;
  Ref<SpriteRenderer> m_Sky;
  // The sign-in panel.
  Ref<InputField> m_TextEmailAdress;
  Ref<InputField> m_TextPassword;
  Ref<GameObject> m_AccountLogin;
  Ref<TweenScale> m_TweenScaleAccountLogin;
  Ref<TweenAlpha> m_TweenAlphaAccountLogin;
  // The registration panel, its two pages and the buttons that switch them.
  Ref<GameObject> m_CreateNewAccount;
  Ref<TweenScale> m_TweenScaleCreateNewAccount;
  Ref<TweenAlpha> m_TweenAlphaCreateNewAccount;
  Ref<GameObject> m_ButtonNext;
  Ref<GameObject> m_ButtonBack;
  Ref<GameObject> m_Type_1;
  Ref<GameObject> m_Type_2;
  Ref<InputField> m_LabelUserName;
  Ref<InputField> m_LabelEMail;
  Ref<InputField> m_LabelPassword;
  Ref<InputField> m_LabelRePassword;
  Ref<Toggle> m_CheckBOXGenderMale;
  Ref<Toggle> m_CheckBOXAge;
  Ref<InputField> m_LabelPhoneNumber;  // asked for, not sent
  Ref<InputField> m_LabelRecommander;
  // The message popup.
  Ref<GameObject> m_PopupLogin;
  Ref<Text> m_LabelPopupLoginMessage;
  Ref<TweenScale> m_TweenScalePopupLogin;
  Ref<TweenAlpha> m_TweenAlphaPopupLogin;
  // The scene a completed sign-in opens, as the content names it.
  std::string m_LobbySceneName;

  // Sign-in panel in, registration page 1 with its Next button preset behind it.
  void Initialize();
  void SetRegistrationTypeEnabled(bool enabled);  // page 1 (true) or page 2
  void SetNextButtonEnabled(bool enabled);        // Next (true) or Back
  // Sign-in panel (true) or registration panel, then both panels' entry animations restart.
  void SetAccountLoginEnabled(bool enabled);
  static void SetTweenScaleTweenAlpha(TweenScale* tweenScale, TweenAlpha* tweenAlpha);

  void ButtonNext();
  void ButtonBack();
  void ButtonQuit();
  std::string GetEmailAddress() const;
  std::string GetPassword() const;
  void ButtonLogin();
  void ButtonSignUp();
  void ButtonCreateAccount();
  void SetPopupMessage(EPopupLoginType type);
  void ButtonQuitPopupLogin();
  void ButtonCloseCreateNewAccount();
  // The e-mail pattern test (MatchesEmailPattern), logged with the tested text.
  static bool ValidateEmail(std::string_view email);
  void CreateAccountUsingFields() {}

protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

private:
  void CheckNewAccountIsValid();
  void Register(NetworkManager& network);
  void Subscribe();
  void Unsubscribe();

  static Main_Login_Screen* m_Instance;

  Ref<NetworkManager> network_;
  ChangeEventToken refusedToken_;
  ChangeEventToken insertedToken_;
  LobbyAfterSignIn lobbyAfterSignIn_;
};
