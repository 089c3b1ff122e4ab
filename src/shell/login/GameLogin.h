#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "shell/login/LobbyAfterSignIn.h"

class Dropdown;
class GameObject;
class InputField;
class Toggle;

// The simpler sign-in screen: a login panel and a register panel switched by its buttons. Its
// OK on the login panel signs in with the two login fields through the server client's User
// operation, and the lobby opens once the server accepted them; the register panel's OK only
// returns to the login panel, its fields are not sent.
class GameLogin : public Component {
public:
  // The most recently created one, or null.
  static GameLogin* Get() { return m_Instance; }

  Ref<GameObject> m_Login;
  Ref<GameObject> m_Register;
  Ref<InputField> m_InputLoginEmail;
  Ref<InputField> m_InputLoginPassword;
  Ref<InputField> m_InputRegisterUserName;
  Ref<InputField> m_InputRegisterFirstName;
  Ref<InputField> m_InputRegisterLastName;
  Ref<InputField> m_InputRegisterEMail;
  Ref<InputField> m_InputRegisterPassword;
  Ref<InputField> m_InputRegisterRePassword;
  Ref<Dropdown> m_PopupListRegisterCountry;
  Ref<Toggle> m_CheckboxRegisterMale;
  Ref<Toggle> m_CheckboxRegisterAge;
  Ref<InputField> m_InputRegisterPhoneNumber;
  Ref<InputField> m_InputRegisterHomeAddress;
  Ref<InputField> m_InputRegisterRecommender;
  // The scene a completed sign-in opens, as the content names it.
  std::string m_LobbySceneName;

  void SetPanelLoginEnabled(bool enabled);  // login panel (true) or register panel
  void ButtonLoginRegister();
  void ButtonRegisterLoginBack();
  void ButtonRegisterOK();
  void ButtonLoginOK();

protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

private:
  static GameLogin* m_Instance;

  LobbyAfterSignIn lobbyAfterSignIn_;
};
