/*
 * Runs the sign-in and registration screen: it switches panels, checks the typed fields and passes
 * requests to the server client. Button handlers only start requests; the outcome arrives through
 * the events taken in Subscribe, where a refusal opens the popup, a new member returns the screen
 * to its first state, and a game record opens the lobby through lobbyAfterSignIn_. Local checks
 * report through the same popup, so an input error and a refused sign-in look alike to the player.
 * Subscriptions last from Start to OnDestroy.
 */
#include "shell/login/Main_Login_Screen.h"

#include "net/NetworkManager.h"
#include "net/records/AccountRecords.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Singleton.h"
#include "platform/log/Debug.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/Utf8Text.h"
#include "shell/login/EmailPattern.h"
#include "shell/scene/SkyRotation.h"
#include "tables/DataTables.h"

Main_Login_Screen* Main_Login_Screen::m_Instance = nullptr;

namespace {

constexpr float kInitializeDelaySeconds = 0.5f;
constexpr const char* kBaseGivenPointKey = "PlayerBaseGivenPoint";

// An unassigned field reads as empty, so the checks below treat it like one left blank.
std::string TextOf(const Ref<InputField>& field) { return field ? field->text() : std::string(); }

void SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* target = object.get()) target->SetActive(active);
}

// A sign-in field with nothing typed shows its placeholder.
bool IsUntouched(const std::string& text, std::string_view placeholder) { return text.empty() || text == placeholder; }

bool IsChecked(const Ref<Toggle>& toggle) { return toggle && toggle->isOn(); }

}  // namespace

void Main_Login_Screen::Awake() { ClaimSingleton<SingletonPolicy::MostRecentWins>(m_Instance, this); }

void Main_Login_Screen::Start() {
  // Only the panel setup waits half a second; the subscription is made at once, so an answer
  // arriving in between is not missed.
  Invoke([this] { Initialize(); }, kInitializeDelaySeconds);
  Subscribe();
}

void Main_Login_Screen::Update() {
  if (SpriteRenderer* sky = m_Sky.get()) TurnSky(*sky, SkyboxSpeed);
}

void Main_Login_Screen::OnDestroy() {
  Unsubscribe();
  ReleaseSingleton(m_Instance, this);
}

void Main_Login_Screen::Subscribe() {
  NetworkManager* network = NetworkManager::Get();
  if (network == nullptr) return;
  // The client is remembered so that Unsubscribe removes the tokens from the same object that
  // issued them.
  network_ = network;
  refusedToken_ = network->onSignInRefused.Add([this] { SetPopupMessage(EPopupLoginType::CheckEMailOrPassword); });
  // After a registration the screen goes back to the login panel, where the new member can sign
  // in.
  insertedToken_ = network->onMemberInserted.Add([this] { Initialize(); });
  lobbyAfterSignIn_.Start(*network, m_LobbySceneName);
}

void Main_Login_Screen::Unsubscribe() {
  NetworkManager* network = network_.get();
  // If the client is already gone, its events went with it, and lobbyAfterSignIn_ still stops
  // itself in its destructor.
  if (network == nullptr) return;
  network->onSignInRefused.Remove(refusedToken_);
  network->onMemberInserted.Remove(insertedToken_);
  lobbyAfterSignIn_.Stop();
  network_.reset();
}

// Also serves as the reset after a registration and when the new-account panel is closed, so it
// must set every panel pair and not rely on the current state.
void Main_Login_Screen::Initialize() {
  SetRegistrationTypeEnabled(true);
  SetNextButtonEnabled(true);
  SetAccountLoginEnabled(true);
}

void Main_Login_Screen::SetRegistrationTypeEnabled(bool enabled) {
  SetActive(m_Type_1, enabled);
  SetActive(m_Type_2, !enabled);
}

void Main_Login_Screen::SetNextButtonEnabled(bool enabled) {
  SetActive(m_ButtonNext, enabled);
  SetActive(m_ButtonBack, !enabled);
}

void Main_Login_Screen::SetAccountLoginEnabled(bool enabled) {
  SetActive(m_AccountLogin, enabled);
  SetActive(m_CreateNewAccount, !enabled);
  // Both panels' tweens restart whichever panel is shown, so the visible one plays its opening
  // from the beginning each time.
  SetTweenScaleTweenAlpha(m_TweenScaleAccountLogin.get(), m_TweenAlphaAccountLogin.get());
  SetTweenScaleTweenAlpha(m_TweenScaleCreateNewAccount.get(), m_TweenAlphaCreateNewAccount.get());
}

void Main_Login_Screen::SetTweenScaleTweenAlpha(TweenScale* tweenScale, TweenAlpha* tweenAlpha) {
  if (tweenScale != nullptr) tweenScale->PlayFromStart();
  if (tweenAlpha != nullptr) tweenAlpha->PlayFromStart();
}

// The registration page and the Next/Back buttons change together; switching only one would leave
// a button that leads to the page already shown.
void Main_Login_Screen::ButtonNext() {
  SetRegistrationTypeEnabled(false);
  SetNextButtonEnabled(false);
}

void Main_Login_Screen::ButtonBack() {
  SetRegistrationTypeEnabled(true);
  SetNextButtonEnabled(true);
}

void Main_Login_Screen::ButtonQuit() { Engine::Current()->Quit(); }

std::string Main_Login_Screen::GetEmailAddress() const { return TextOf(m_TextEmailAdress); }

std::string Main_Login_Screen::GetPassword() const { return TextOf(m_TextPassword); }

void Main_Login_Screen::ButtonLogin() {
  const std::string email = GetEmailAddress();
  const std::string password = GetPassword();
  // The placeholder can be the field's actual text, so it has to be compared as well as emptiness;
  // otherwise it would be sent as a credential.
  if (IsUntouched(email, kEmailPlaceholder) || IsUntouched(password, kPasswordPlaceholder)) {
    SetPopupMessage(EPopupLoginType::CheckEMailOrPassword);
    return;
  }
  Debug::Log("emailaddress : " + email);
  NetworkManager* network = NetworkManager::Get();
  if (network == nullptr) {
    Debug::LogError("Main_Login_Screen: there is no server client; the sign-in is not sent.");
    return;
  }
  PlayerRegisterInfo credentials;
  credentials.emailaddress = email;
  credentials.password = password;
  StartRoutine(network->User(NetworkManager::Url(ENetworkFunctionType::User), DumpJson(Json(credentials))));
}

void Main_Login_Screen::ButtonSignUp() { SetAccountLoginEnabled(false); }

void Main_Login_Screen::ButtonCreateAccount() { CheckNewAccountIsValid(); }

// The checks run from the cheapest to the most specific and stop at the first failure, so the
// player sees one message at a time: blank fields, differing passwords, address form, password
// length. Only input that passes them reaches Register.
void Main_Login_Screen::CheckNewAccountIsValid() {
  const std::string password = TextOf(m_LabelPassword);
  const std::string email = TextOf(m_LabelEMail);
  if (TextOf(m_LabelUserName).empty() || email.empty() || password.empty() || TextOf(m_LabelRePassword).empty() ||
      TextOf(m_LabelRecommander).empty()) {
    SetPopupMessage(EPopupLoginType::CheckAccountContent);
    return;
  }
  if (password != TextOf(m_LabelRePassword)) {
    SetPopupMessage(EPopupLoginType::CheckPasswordIsSame);
    return;
  }
  // The pattern wants every part after the first domain name to have 2 or 3 characters: a name
  // followed by "co" and "uk" passes, while a single-letter last part fails.
  if (!ValidateEmail(email)) {
    SetPopupMessage(EPopupLoginType::CheckEMail);
    return;
  }
  // The length counts code points, not bytes: "äöü" typed with precomposed letters counts as 3,
  // though it takes 6 bytes in UTF-8.
  if (DecodeUtf8(password).size() < static_cast<std::size_t>(kMinimumPasswordLength)) {
    SetPopupMessage(EPopupLoginType::CheckPasswordLength);
    return;
  }
  NetworkManager* network = NetworkManager::Get();
  if (network == nullptr) {
    Debug::LogError("Main_Login_Screen: there is no server client; the registration is not sent.");
    return;
  }
  Register(*network);
}

void Main_Login_Screen::Register(NetworkManager& network) {
  // Looked up before anything is built or sent, so a missing table row leaves no half-made account
  // on the server.
  const PlayerInfoInfo* basePoints = PlayerInfoTable::GetByKey(kBaseGivenPointKey);
  if (basePoints == nullptr) {
    // Without it the new member would start with no coins at all, for good.
    Debug::LogError(std::string("Main_Login_Screen: the PlayerInfo table has no \"") + kBaseGivenPointKey +
                    "\"; the registration is not sent.");
    return;
  }
  PlayerRegisterInfo member;
  member.nickname = TextOf(m_LabelUserName);
  member.emailaddress = TextOf(m_LabelEMail);
  member.password = TextOf(m_LabelPassword);
  // Sent as a number: 1 for a ticked box, and 0 for an unticked or unassigned one.
  member.gender = IsChecked(m_CheckBOXGenderMale) ? 1 : 0;
  member.age = IsChecked(m_CheckBOXAge) ? 1 : 0;
  member.gamepoint = basePoints->m_Value;
  member.animaltype = 0;  // every new member starts as the cat
  member.recommender = TextOf(m_LabelRecommander);
  GameInfo game;
  // The address ties the game record to the member, so it is taken from the record just filled in;
  // the other fields keep their defaults.
  game.emailaddress = member.emailaddress;
  // Both start at once; the client holds the game record's request until the registration's
  // answer has brought the session it needs.
  StartRoutine(network.InsertMember(NetworkManager::Url(ENetworkFunctionType::InsertMember), DumpJson(Json(member))));
  StartRoutine(network.InsertGame(NetworkManager::Url(ENetworkFunctionType::InsertGame), DumpJson(Json(game))));
}

// The popup is activated first, then its tweens restart, so a second message plays the opening
// again even if the popup is already up.
void Main_Login_Screen::SetPopupMessage(EPopupLoginType type) {
  SetActive(m_PopupLogin, true);
  SetTweenScaleTweenAlpha(m_TweenScalePopupLogin.get(), m_TweenAlphaPopupLogin.get());
  // A type without a message, or a screen without the label, leaves the text as it was; the popup
  // still opens.
  if (const auto message = PopupLoginMessage(type); message && m_LabelPopupLoginMessage) {
    m_LabelPopupLoginMessage->text = std::string(*message);
  }
}

void Main_Login_Screen::ButtonQuitPopupLogin() { SetActive(m_PopupLogin, false); }

// Goes through the full reset, so the registration form is back on its first page when it is
// opened again.
void Main_Login_Screen::ButtonCloseCreateNewAccount() { Initialize(); }

// The result is logged either way; the caller alone decides whether to show a popup.
bool Main_Login_Screen::ValidateEmail(std::string_view email) {
  const bool valid = MatchesEmailPattern(email);
  Debug::Log(
      std::string(valid ? "Email validated was successfull for email: " : "Email validated was failed for email: ") +
      std::string(email));
  return valid;
}
