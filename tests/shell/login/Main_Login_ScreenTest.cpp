/*
 * Drives Main_Login_Screen through its button methods, with a NetworkManager whose base address is
 * a loopback peer, and checks which panels show, which requests arrive and what is logged. The
 * fixture builds the object tree and sets the screen's references; a test then scripts the peer's
 * answers, runs frames, fills the fields and presses a button. Requests finish over several
 * frames, so results are read after the web has gone quiet or the lobby has loaded. The log
 * gathered along the way is searched for the password, which must not appear in it.
 */
#include "shell/login/Main_Login_Screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "net/NetworkManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Debug.h"
#include "platform/resources/Resources.h"
#include "platform/settings/Settings.h"
#include "platform/time/Time.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenScale.h"
#include "support/LoopbackPeer.h"
#include "tables/DataTables.h"
#include "tables/Tables.h"

using test_support::LoopbackPeer;
using test_support::RunFramesUntil;

namespace {

// Eleven characters, so it passes the length check of the registration, and unusual enough that
// finding it in a log line cannot be a coincidence.
constexpr const char* kPassword = "s3cret-Pass";
// Build gives this name to the screen and SetUp registers a scene under it, so a successful
// sign-in ends in that scene's callback.
constexpr const char* kLobby = "LobbyUnderTest";

// The screen with every reference set, as the scene content sets them, a server client pointed
// at a loopback peer and the data tables loaded; nothing has run a frame yet.
struct LoginScreenTest : ::testing::Test {
  // Members are constructed in this order and destroyed in reverse, so the engine exists before
  // the peer and outlives it.
  Engine engine;
  LoopbackPeer peer;
  // Copied when the fixture is constructed, before SetUp replaces the roots, so that TearDown can
  // put the earlier ones back.
  std::vector<std::filesystem::path> savedRoots = Resources::Roots();
  std::vector<std::string> log;
  int logId = 0;
  bool lobbyLoaded = false;
  // This pointer and those below own nothing. They are null until Build fills them in at the end
  // of SetUp.
  Main_Login_Screen* screen = nullptr;
  GameObject* accountLogin = nullptr;
  GameObject* createNewAccount = nullptr;
  GameObject* popup = nullptr;
  GameObject* type1 = nullptr;
  GameObject* type2 = nullptr;
  GameObject* next = nullptr;
  GameObject* back = nullptr;
  InputField* signInEmail = nullptr;
  InputField* signInPassword = nullptr;
  InputField* userName = nullptr;
  InputField* email = nullptr;
  InputField* password = nullptr;
  InputField* rePassword = nullptr;
  InputField* recommender = nullptr;
  Toggle* male = nullptr;
  Toggle* age = nullptr;
  Text* message = nullptr;

  // The order matters: the resource roots are set before Tables is added, and the peer's address
  // is stored before NetworkManager is added, so each component finds its input in place from the
  // start.
  void SetUp() override {
    // The callback holds a pointer to this fixture, so it has to be removed by its id before the
    // fixture is destroyed.
    logId = Debug::AddLogCallback(
        [this](const std::string& line, const std::string& /*stack*/, LogType /*type*/) { log.push_back(line); });
    Resources::SetRoots({SLOTS_BUILT_ASSETS_DIR});
    GameObject::Create("Tables").AddComponent<Tables>();
    Settings::SetString(NetworkManager::kUrlKey, peer.baseUrl());
    GameObject::Create("NetworkManager").AddComponent<NetworkManager>();
    SceneManager::Register(kLobby, [this](Scene&) { lobbyLoaded = true; });
    Build();
  }
  // Undoes what outlives a single fixture: the log callback, the resource roots and the settings.
  // DeleteAll drops every stored setting, not only the server address written by SetUp.
  void TearDown() override {
    Debug::RemoveLogCallback(logId);
    Resources::SetRoots(savedRoots);
    Settings::DeleteAll();
  }

  // Without a parent the object stays at the top level, as the screen's root does.
  static GameObject& Object(const std::string& name, GameObject* parent = nullptr) {
    GameObject& object = GameObject::Create(name);
    if (parent != nullptr) object.transform().SetParent(&parent->transform(), false);
    object.AddComponent<RectTransform>();
    return object;
  }
  static InputField& Field(const std::string& name, GameObject& parent) {
    return Object(name, &parent).AddComponent<InputField>();
  }

  void Build() {
    GameObject& root = Object("LoginScreen");
    // The component is added before its references are set. That works because no frame runs
    // inside Build, so a frame or statement that uses the screen must come after it.
    screen = &root.AddComponent<Main_Login_Screen>();
    screen->m_LobbySceneName = kLobby;
    accountLogin = &Object("AccountLogin", &root);
    createNewAccount = &Object("CreateNewAccount", &root);
    popup = &Object("PopupLogin", &root);
    type1 = &Object("Type_1", createNewAccount);
    type2 = &Object("Type_2", createNewAccount);
    next = &Object("ButtonNext", createNewAccount);
    back = &Object("ButtonBack", createNewAccount);
    screen->m_AccountLogin = accountLogin;
    screen->m_CreateNewAccount = createNewAccount;
    screen->m_PopupLogin = popup;
    screen->m_Type_1 = type1;
    screen->m_Type_2 = type2;
    screen->m_ButtonNext = next;
    screen->m_ButtonBack = back;
    screen->m_TweenScaleAccountLogin = &accountLogin->AddComponent<TweenScale>();
    screen->m_TweenAlphaAccountLogin = &accountLogin->AddComponent<TweenAlpha>();
    screen->m_TweenScaleCreateNewAccount = &createNewAccount->AddComponent<TweenScale>();
    screen->m_TweenAlphaCreateNewAccount = &createNewAccount->AddComponent<TweenAlpha>();
    screen->m_TweenScalePopupLogin = &popup->AddComponent<TweenScale>();
    screen->m_TweenAlphaPopupLogin = &popup->AddComponent<TweenAlpha>();
    // The tweens start disabled, so a test that later finds one enabled knows that the screen
    // started it. The casts give the braced list one element type, which it could not deduce from
    // two different tween classes.
    for (UITweener* tween : {static_cast<UITweener*>(screen->m_TweenScaleAccountLogin.get()),
                             static_cast<UITweener*>(screen->m_TweenAlphaAccountLogin.get()),
                             static_cast<UITweener*>(screen->m_TweenScaleCreateNewAccount.get()),
                             static_cast<UITweener*>(screen->m_TweenAlphaCreateNewAccount.get()),
                             static_cast<UITweener*>(screen->m_TweenScalePopupLogin.get()),
                             static_cast<UITweener*>(screen->m_TweenAlphaPopupLogin.get())}) {
      tween->SetEnabled(false);
    }
    message = &Object("Message", popup).AddComponent<Text>();
    message->text = "as built";
    screen->m_LabelPopupLoginMessage = message;
    signInEmail = &Field("Email", *accountLogin);
    signInPassword = &Field("Password", *accountLogin);
    signInPassword->contentType = InputContentType::Password;
    screen->m_TextEmailAdress = signInEmail;
    screen->m_TextPassword = signInPassword;
    userName = &Field("UserName", *type1);
    email = &Field("EMail", *type1);
    password = &Field("Password", *type1);
    rePassword = &Field("RePassword", *type1);
    recommender = &Field("Recommender", *type2);
    screen->m_LabelUserName = userName;
    screen->m_LabelEMail = email;
    screen->m_LabelPassword = password;
    screen->m_LabelRePassword = rePassword;
    screen->m_LabelRecommander = recommender;
    screen->m_LabelPhoneNumber = &Field("PhoneNumber", *type2);
    male = &Object("Male", type2).AddComponent<Toggle>();
    age = &Object("Age", type2).AddComponent<Toggle>();
    screen->m_CheckBOXGenderMale = male;
    screen->m_CheckBOXAge = age;
    // The scene as built: the registration page 2 showing, the popup closed.
    accountLogin->SetActive(false);
    // Page 1 and Next start hidden while page 2 and Back stay active. This is the reverse of what
    // Initialize leaves, so the first test can see each of the four change.
    type1->SetActive(false);
    next->SetActive(false);
    popup->SetActive(false);
  }

  // Writes to the fields of both pages whichever page is showing. The phone number is left out on
  // purpose of the parameters: it stays empty, and a registration is accepted without it.
  void FillRegistration(const char* name, const char* mail, const char* pass, const char* again,
                        const char* recommend) {
    userName->SetText(name);
    email->SetText(mail);
    password->SetText(pass);
    rePassword->SetText(again);
    recommender->SetText(recommend);
  }

  // A registration sends its game record as a second request after the first, so the active count
  // can touch zero between the two. The three frames give a follow-up request time to start, and
  // the second wait then covers it. When nothing was sent, the six frames still run. A failed
  // ASSERT here leaves only this helper, and the calling test goes on.
  void RunUntilTheWebIsQuiet() {
    ASSERT_TRUE(RunFramesUntil(engine, [&] { return engine.web().activeCount() == 0; }));
    engine.RunFrames(3);
    ASSERT_TRUE(RunFramesUntil(engine, [&] { return engine.web().activeCount() == 0; }));
    engine.RunFrames(3);
  }

  // Looks at both panels, because one being active does not show that the other was hidden.
  bool SignInPanelShown() const { return accountLogin->activeSelf() && !createNewAccount->activeSelf(); }

  // Sees only the lines logged so far, so call it after the requests have finished.
  void ExpectNoPasswordInTheLog() const {
    for (const std::string& line : log) EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
  }
};

}  // namespace

// The screen shows its panels as built until 0.5 s after its first frame, and a button pressed
// meanwhile acts on them as they are; then Initialize brings the sign-in panel with page 1 and
// Next preset behind it, and replays the panels' entry animations.
TEST_F(LoginScreenTest, InitializeRunsHalfASecondAfterTheFirstFrame) {
  // Starts the half-second wait; the time is read after this frame, as the zero point for the loop
  // below.
  engine.Frame();
  const float first = Time::time();
  // Back shows page 1 and Next returns to page 2. The screen is then in a state that differs from
  // the Initialize preset, so the later checks prove that Initialize ran.
  screen->ButtonBack();
  EXPECT_TRUE(type1->activeSelf());
  EXPECT_FALSE(type2->activeSelf());
  screen->ButtonNext();
  while (Time::time() - first < 0.48f) engine.Frame();
  // At 60 frames a second the loop stops 29 frames after the first, at about 0.483 s, just short
  // of the half second, so nothing has been preset yet.
  EXPECT_FALSE(accountLogin->activeSelf());
  EXPECT_TRUE(type2->activeSelf());
  EXPECT_TRUE(back->activeSelf());

  // Three more frames bring the time to about 0.533 s, past the moment when Initialize runs.
  engine.RunFrames(3);
  EXPECT_TRUE(SignInPanelShown());
  EXPECT_TRUE(type1->activeSelf());
  EXPECT_FALSE(type2->activeSelf());
  EXPECT_TRUE(next->activeSelf());
  EXPECT_FALSE(back->activeSelf());
  // Build disabled these tweens, so being enabled means that Initialize replayed them, including
  // the one on the panel that is hidden.
  EXPECT_TRUE(screen->m_TweenScaleAccountLogin->enabled());
  EXPECT_TRUE(screen->m_TweenAlphaCreateNewAccount->enabled());

  screen->ButtonSignUp();
  EXPECT_FALSE(accountLogin->activeSelf());
  EXPECT_TRUE(createNewAccount->activeSelf());
  // Read before another frame runs, while a restarted tween is still at its very beginning.
  EXPECT_EQ(screen->m_TweenScaleCreateNewAccount->progress(), 0.0f) << "the entry animation starts over";
  // Sixty frames are one second, long enough for the entry animation to reach its end.
  engine.RunFrames(60);
  EXPECT_EQ(screen->m_TweenScaleCreateNewAccount->progress(), 1.0f);
  screen->ButtonCloseCreateNewAccount();
  EXPECT_TRUE(SignInPanelShown());
}

// The first failing test of the fixed order shows its message and nothing is sent; a form that
// passes every test shows no message and registers.
TEST_F(LoginScreenTest, TheRegistrationChecksRunInTheirOrderAndTheFirstFailureIsTheMessage) {
  // Only the last case gets as far as these answers; the others must be stopped by the checks
  // before a request is made.
  peer.Answer("/InsertMember", 200, R"({"emailaddress":"ann@x.com","token":"t-1"})");
  peer.Answer("/InsertGame", 200, R"([{"seq":1,"emailaddress":"ann@x.com"}])");
  struct Case {
    const char* name;
    const char* mail;
    const char* pass;
    const char* again;
    const char* recommend;
    const char* expected;  // null: registered
  };
  // The rows pin the order of the checks. Row 1 has a bad address as well as two different
  // passwords, and the password message wins; row 2 shows that case counts. In row 5 the two empty
  // passwords match, so the check for empty fields answers, ahead of the address check. Row 7
  // fails both address and length, and the address comes first. Row 9 is five two-byte characters:
  // ten bytes, yet still too short, so the length is counted in characters.
  const Case cases[] = {
      {"Ann", "not-an-address", "abcdef", "abcdeg", "Bo", "Please Check Password !!"},
      {"Ann", "ann@x.com", "abcdef", "ABCDEF", "Bo", "Please Check Password !!"},
      {"Ann", "ann@x.com", "abcdef", "abcdef", "", "Please Fill All !!"},
      {"", "ann@x.com", "abcdef", "abcdef", "Bo", "Please Fill All !!"},
      {"Ann", "", "", "", "Bo", "Please Fill All !!"},
      {"Ann", "ann@x.info", "abcdef", "abcdef", "Bo", "Please Check E-Mail !!"},
      {"Ann", "ann@x", "abc", "abc", "Bo", "Please Check E-Mail !!"},
      {"Ann", "ann@x.com", "abcde", "abcde", "Bo", "Password must be at least 6 characters !!"},
      {"Ann", "ann@x.com", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "Bo",
       "Password must be at least 6 characters !!"},
      {"Ann", "ann@x.com", "abcdef", "abcdef", "Bo", nullptr},
  };
  engine.Frame();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mail) + " / " + c.pass + " / " + c.again + " / " + c.recommend);
    // Popup and message are reset for each case, so neither can be left over from the one before;
    // the accepted form must leave this marker text untouched.
    popup->SetActive(false);
    message->text = "before";
    FillRegistration(c.name, c.mail, c.pass, c.again, c.recommend);
    // The peer keeps its requests over the whole loop, so a case is judged by the difference and
    // not by the total.
    const std::size_t sentBefore = peer.receivedOn("/InsertMember").size();
    screen->ButtonCreateAccount();
    RunUntilTheWebIsQuiet();
    if (c.expected != nullptr) {
      EXPECT_TRUE(popup->activeSelf());
      EXPECT_EQ(message->text, c.expected);
      EXPECT_EQ(peer.receivedOn("/InsertMember").size(), sentBefore);
    } else {
      EXPECT_FALSE(popup->activeSelf());
      EXPECT_EQ(message->text, "before");
      EXPECT_EQ(peer.receivedOn("/InsertMember").size(), sentBefore + 1);
    }
  }
}

// A registration sends the member with the base coins of the PlayerInfo table, the cat, the two
// check boxes and the recommender, and a game record holding only the address; its acceptance
// brings back the sign-in panel. The password is in the request body only.
TEST_F(LoginScreenTest, ARegistrationSendsTheMemberAndItsGameRecordAndReturnsToTheSignInPanel) {
  peer.Answer("/InsertMember", 200, R"({"emailaddress":"ann@x.com","token":"t-1"})");
  peer.Answer("/InsertGame", 200, R"([{"seq":1,"emailaddress":"ann@x.com"}])");
  // Forty frames are about 0.67 s, so Initialize has already run and cannot reset the panels that
  // the next lines open.
  engine.RunFrames(40);
  screen->ButtonSignUp();
  screen->ButtonNext();
  FillRegistration("Ann", "ann@x.com", kPassword, kPassword, "Bo");
  // Only this box is ticked; the age box keeps its unticked state. The request must therefore
  // carry gender 1 and age 0, which also shows that the two are not swapped.
  male->SetIsOn(true);
  screen->ButtonCreateAccount();
  RunUntilTheWebIsQuiet();

  const auto members = peer.receivedOn("/InsertMember");
  ASSERT_EQ(members.size(), 1u);
  // A body that is not valid JSON becomes an empty value, and the fallbacks below then fail the
  // checks: -1 for numbers and "x" for the phone number are never the expected results.
  const Json member = ParseJson(members[0].body).ValueOr(Json());
  EXPECT_EQ(JsonValue(member, "nickname", ""), "Ann");
  EXPECT_EQ(JsonValue(member, "emailaddress", ""), "ann@x.com");
  EXPECT_EQ(JsonValue(member, "password", ""), kPassword);
  EXPECT_EQ(JsonValue(member, "gender", -1), 1);
  EXPECT_EQ(JsonValue(member, "age", -1), 0);
  // The expected coins come from the loaded table and not from a literal, so a change to the
  // table's value does not break the test.
  EXPECT_EQ(JsonValue(member, "gamepoint", -1), PlayerInfoTable::GetByKey("PlayerBaseGivenPoint")->m_Value);
  EXPECT_EQ(JsonValue(member, "animaltype", -1), 0);
  EXPECT_EQ(JsonValue(member, "recommender", ""), "Bo");
  EXPECT_EQ(JsonValue(member, "phonenumber", "x"), "");
  const auto games = peer.receivedOn("/InsertGame");
  ASSERT_EQ(games.size(), 1u);
  const Json game = ParseJson(games[0].body).ValueOr(Json());
  EXPECT_EQ(JsonValue(game, "emailaddress", ""), "ann@x.com");
  EXPECT_EQ(JsonValue(game, "gamelevels", -1), 0);

  EXPECT_TRUE(SignInPanelShown());
  // Next had moved the form to page 2, so this also shows that an accepted registration leaves
  // page 1 ready for another one.
  EXPECT_TRUE(type1->activeSelf());
  EXPECT_FALSE(popup->activeSelf());
  ExpectNoPasswordInTheLog();
}

// A sign-in sends only the address and the password, logs the address alone and, once the game
// record has come, opens the lobby.
TEST_F(LoginScreenTest, ASignInSendsTheAddressAndPasswordAndOpensTheLobbyWithTheGameRecord) {
  // Two answers are needed: the member record from /User, then the game record from /Game, and the
  // lobby opens after the second.
  peer.Answer("/User", 200, R"({"nickname":"Ann","emailaddress":"ann@x.com","gamepoint":900,"token":"t-2"})");
  peer.Answer("/Game", 200, R"([{"seq":4,"emailaddress":"ann@x.com","gamelevels":3}])");
  engine.RunFrames(40);
  signInEmail->SetText("ann@x.com");
  signInPassword->SetText(kPassword);
  screen->ButtonLogin();
  ASSERT_TRUE(RunFramesUntil(engine, [&] { return lobbyLoaded; }));

  const auto users = peer.receivedOn("/User");
  ASSERT_EQ(users.size(), 1u);
  const Json sent = ParseJson(users[0].body).ValueOr(Json());
  EXPECT_EQ(JsonValue(sent, "emailaddress", ""), "ann@x.com");
  EXPECT_EQ(JsonValue(sent, "password", ""), kPassword);
  // The fallback "x" tells an absent key from an empty one: the nickname is in the request, with
  // nothing in it.
  EXPECT_EQ(JsonValue(sent, "nickname", "x"), "");
  // Compares whole lines, so the address line must hold exactly this text and nothing after it.
  EXPECT_NE(std::find(log.begin(), log.end(), "emailaddress : ann@x.com"), log.end());
  ExpectNoPasswordInTheLog();
}

// An untouched field (empty, or still its placeholder text) is a popup and nothing is sent; an
// empty answer to the sign-in is the same popup.
TEST_F(LoginScreenTest, AnUntouchedFieldOrARefusedSignInShowsTheCheckMessage) {
  struct Case {
    const char* email;
    const char* password;
  };
  // The last two rows hold the placeholder texts, which count as untouched although the fields are
  // not empty.
  const Case cases[] = {
      {"", kPassword}, {"ann@x.com", ""}, {"", ""}, {"Email Address...", kPassword}, {"ann@x.com", "Password..."}};
  engine.RunFrames(40);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.email) + " / " + c.password);
    popup->SetActive(false);
    signInEmail->SetText(c.email);
    signInPassword->SetText(c.password);
    screen->ButtonLogin();
    RunUntilTheWebIsQuiet();
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(message->text, "Please Check E-Mail or Password !!");
  }
  // Covers all paths and all five cases, so it has to stand before the part below, which does send
  // a request.
  EXPECT_TRUE(peer.received().empty());

  popup->SetActive(false);
  // The refusal arrives as status 200 with an empty body, so it takes the popup path and not that
  // of a network failure.
  peer.Answer("/User", 200, "");
  signInEmail->SetText("ann@x.com");
  signInPassword->SetText("wrong-one");
  screen->ButtonLogin();
  RunUntilTheWebIsQuiet();
  // One request went out, so the popup came from the answer and not from the check of the fields.
  EXPECT_EQ(peer.receivedOn("/User").size(), 1u);
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_EQ(message->text, "Please Check E-Mail or Password !!");
  EXPECT_FALSE(lobbyLoaded);
}

// A server out of reach is only logged: no popup, the screen as it was.
TEST_F(LoginScreenTest, ANetworkFailureDuringSignInOrRegistrationIsOnlyLogged) {
  // Stopped before any button is pressed, so both the registration and the sign-in find nobody
  // listening.
  peer.Stop();
  engine.RunFrames(40);
  screen->ButtonSignUp();
  FillRegistration("Ann", "ann@x.com", kPassword, kPassword, "Bo");
  screen->ButtonCreateAccount();
  RunUntilTheWebIsQuiet();
  EXPECT_FALSE(popup->activeSelf());
  // The registration panel stays open, unlike after an accepted registration, and the typed form
  // can be sent again.
  EXPECT_TRUE(createNewAccount->activeSelf());

  screen->ButtonCloseCreateNewAccount();
  signInEmail->SetText("ann@x.com");
  signInPassword->SetText(kPassword);
  // The sign-in logs the address on its own account, so the log must grow by more than one line to
  // show that the failure was logged too.
  const std::size_t linesBefore = log.size();
  screen->ButtonLogin();
  RunUntilTheWebIsQuiet();
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_TRUE(SignInPanelShown());
  EXPECT_FALSE(lobbyLoaded);
  EXPECT_GT(log.size(), linesBefore + 1) << "the failure is logged";
  ExpectNoPasswordInTheLog();
}

// The popup opens with the type's message and replays its entry animation; None and Max open it
// with the message it had.
TEST_F(LoginScreenTest, APopupOfNoneOrMaxKeepsThePreviousMessage) {
  engine.Frame();
  screen->SetPopupMessage(EPopupLoginType::CheckEMail);
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_EQ(message->text, "Please Check E-Mail !!");
  EXPECT_TRUE(screen->m_TweenScalePopupLogin->enabled());
  // No frame has run since the popup opened, so a replayed animation still stands at zero.
  EXPECT_EQ(screen->m_TweenAlphaPopupLogin->progress(), 0.0f);
  screen->ButtonQuitPopupLogin();
  EXPECT_FALSE(popup->activeSelf());

  // Neither value has a text of its own, so the e-mail message set above must survive both rounds.
  for (EPopupLoginType type : {EPopupLoginType::None, EPopupLoginType::Max}) {
    screen->SetPopupMessage(type);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(message->text, "Please Check E-Mail !!");
    screen->ButtonQuitPopupLogin();
  }
  // A type with a message still replaces the text after None and Max have kept the old one.
  screen->SetPopupMessage(EPopupLoginType::CheckPasswordLength);
  EXPECT_EQ(message->text, "Password must be at least 6 characters !!");
}
