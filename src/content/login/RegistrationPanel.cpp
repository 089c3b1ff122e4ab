/*
 * Builds the registration form as one panel with two stretched pages laid over each other. The
 * title, the close cross, NEXT and BACK belong to the panel, while CREATE ACCOUNT belongs to the
 * second page and disappears with it. Fields, pages, the two shared buttons and the tweens are
 * handed to the screen, and every button calls back into it. Neither page is hidden here, only the
 * panel as a whole, so the choice of page lies with the screen.
 */
#include "content/login/LoginPanels.h"
#include "content/login/LoginWidgets.h"
#include "content/popups/PopupWidgets.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FieldChain.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenScale.h"
#include "shell/login/Main_Login_Screen.h"

namespace LoginPanels {
namespace {

constexpr float kFieldWidth = 760.0f;
// Shared by the buttons of both pages. At 116 high they span -464 to -348, which leaves 41 units
// to the panel's lower edge at -505.
constexpr float kButtonsY = -406.0f;
const Vector2 kPanelSize{900.0f, 1010.0f};

// An empty page covering the whole panel, with its step line under the title rule; the caller adds
// the fields.
GameObject& Page(GameObject& panel, const std::string& name, const std::string& step) {
  GameObject& page = PopupWidgets::Stretched(panel, name);
  PopupWidgets::Label(page, "Step", step, {0.0f, 350.0f}, {700.0f, 40.0f},
                      {.fontSize = 28, .color = PopupWidgets::kSoft});
  return page;
}

// Page 1: who the player is and the password, typed twice.
void BuildAccountPage(GameObject& panel, Main_Login_Screen& screen) {
  GameObject& page = Page(panel, "Type_1", "Step 1 of 2: your account");
  // Four fields have to fit between step line and buttons: their centres are at 224, 66, -92 and
  // -250. The top caption ends at 316, below the step line's 330, and the last field at -298,
  // above the buttons' -348.
  const float top = 224.0f, pitch = LoginWidgets::kFieldPitch;
  InputField& name = LoginWidgets::TextField(page, "UserName", "USER NAME", "The name other players see",
                                             InputContentType::Standard, 20, {0.0f, top}, kFieldWidth);
  InputField& email = LoginWidgets::TextField(page, "EMail", "E-MAIL", "you@example.com", InputContentType::Standard,
                                              48, {0.0f, top - pitch}, kFieldWidth);
  // The 6 in the hint is only text; this call sets just the upper limit of 64. The field for the
  // repetition needs the same limit, or a long password could not be typed twice.
  InputField& password = LoginWidgets::TextField(page, "Password", "PASSWORD", "At least 6 characters",
                                                 InputContentType::Password, 64, {0.0f, top - 2 * pitch}, kFieldWidth);
  InputField& again = LoginWidgets::TextField(page, "RePassword", "PASSWORD AGAIN", "The same password once more",
                                              InputContentType::Password, 64, {0.0f, top - 3 * pitch}, kFieldWidth);
  // Despite their names, these members take the input fields, not the captions.
  screen.m_LabelUserName = &name;
  screen.m_LabelEMail = &email;
  screen.m_LabelPassword = &password;
  screen.m_LabelRePassword = &again;
  screen.m_Type_1 = &page;
  FieldChain& chain = page.AddComponent<FieldChain>();
  // Listed in the order the fields have on the page. Each page has a chain of its own, so the
  // chain holds no field of the other page.
  chain.fields = {&name, &email, &password, &again};
  // Submitting the chain runs the same action as the NEXT button, so both ways forward go through
  // the same screen method.
  chain.onSubmit.Add(ScreenAction(screen, &Main_Login_Screen::ButtonNext));
}

// Page 2: the rest, and the button that sends it all.
void BuildDetailsPage(GameObject& panel, Main_Login_Screen& screen) {
  GameObject& page = Page(panel, "Type_2", "Step 2 of 2: a little more");
  // One box stands for the whole question: the form passes on ticked or not ticked, with no
  // separate box for another answer.
  screen.m_CheckBOXGenderMale = &LoginWidgets::CheckBox(page, "GenderMale", "Male", {0.0f, 240.0f}, kFieldWidth);
  screen.m_CheckBOXAge = &LoginWidgets::CheckBox(page, "Age", "I am 18 or older", {0.0f, 144.0f}, kFieldWidth);
  // The rows above are 88 high and end at y = 100; this field's caption reaches up to -24 + 92 =
  // 68, so 32 units separate them.
  InputField& phone = LoginWidgets::TextField(page, "PhoneNumber", "PHONE NUMBER (optional)", "Phone number",
                                              InputContentType::Standard, 20, {0.0f, -24.0f}, kFieldWidth);
  InputField& recommender =
      LoginWidgets::TextField(page, "Recommender", "RECOMMENDED BY", "Who invited you", InputContentType::Standard, 48,
                              {0.0f, -24.0f - LoginWidgets::kFieldPitch}, kFieldWidth);
  screen.m_LabelPhoneNumber = &phone;
  screen.m_LabelRecommander = &recommender;
  // Moved right to make room for BACK: it spans x from -30 to 410, while BACK ends at -110.
  PopupWidgets::CandyButton(page, "ButtonCreateAccount", "CREATE ACCOUNT", ArtHue::Green, {190.0f, kButtonsY},
                            {440.0f, 116.0f}, ScreenAction(screen, &Main_Login_Screen::ButtonCreateAccount));
  screen.m_Type_2 = &page;
  FieldChain& chain = page.AddComponent<FieldChain>();
  chain.fields = {&phone, &recommender};
  chain.onSubmit.Add(ScreenAction(screen, &Main_Login_Screen::ButtonCreateAccount));
}

}  // namespace

void BuildRegistrationPanel(GameObject& root, Main_Login_Screen& screen) {
  GameObject& panel = PopupWidgets::Element(root, "CreateNewAccount", {0.0f, 0.0f}, kPanelSize);
  PopupWidgets::PanelImage(panel);
  PopupWidgets::Label(panel, "Title", "CREATE ACCOUNT", {0.0f, 436.0f}, {700.0f, 76.0f},
                      {.fontSize = 56, .color = PopupWidgets::kGold, .bold = true});
  PopupWidgets::Rule(panel, {0.0f, 392.0f}, 620.0f);
  PopupWidgets::CloseCross(panel, kPanelSize, ScreenAction(screen, &Main_Login_Screen::ButtonCloseCreateNewAccount));
  BuildAccountPage(panel, screen);
  BuildDetailsPage(panel, screen);
  // NEXT spans x from -230 to 230 and overlaps both BACK and CREATE ACCOUNT, so it must not be
  // shown together with them. The screen gets the game objects of NEXT and BACK to switch them
  // separately from the pages.
  screen.m_ButtonNext =
      &PopupWidgets::CandyButton(panel, "ButtonNext", "NEXT", ArtHue::Green, {0.0f, kButtonsY}, {460.0f, 116.0f},
                                 ScreenAction(screen, &Main_Login_Screen::ButtonNext))
           .gameObject();
  screen.m_ButtonBack =
      &PopupWidgets::CandyButton(panel, "ButtonBack", "BACK", ArtHue::Blue, {-250.0f, kButtonsY}, {280.0f, 116.0f},
                                 ScreenAction(screen, &Main_Login_Screen::ButtonBack))
           .gameObject();
  // Grows and fades the same object, as this form has no veil of its own.
  const EntryTweens tweens = AddEntryTweens(panel, panel);
  screen.m_CreateNewAccount = &panel;
  screen.m_TweenScaleCreateNewAccount = tweens.scale;
  screen.m_TweenAlphaCreateNewAccount = tweens.alpha;
  // Hidden only after everything is built and handed over; the screen opens the form through
  // m_CreateNewAccount.
  panel.SetActive(false);
}

}  // namespace LoginPanels
