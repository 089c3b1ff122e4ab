#pragma once

#include <functional>

class GameObject;
class Main_Login_Screen;
class TweenAlpha;
class TweenScale;

// The three parts of the sign-in screen, each built on `root` (a stretched element of the
// shell canvas) and handed to the screen's references. Built hidden: the screen brings the
// sign-in panel in itself.
namespace LoginPanels {

// E-mail and password, SIGN IN, and the way to the registration form.
void BuildSignInPanel(GameObject& root, Main_Login_Screen& screen);
// The two-page registration form with Next, Back and CREATE ACCOUNT.
void BuildRegistrationPanel(GameObject& root, Main_Login_Screen& screen);
// The message popup over both, with its OK button; it keeps touches off the form below.
void BuildMessagePopup(GameObject& root, Main_Login_Screen& screen);

// An entry animation on `panel`: it grows in from a little smaller while it fades in. Both
// tweens are left disabled, so the panel shows as built until the screen plays them.
struct EntryTweens {
  TweenScale* scale;
  TweenAlpha* alpha;
};
EntryTweens AddEntryTweens(GameObject& panel, GameObject& fading);

// A button's action: runs `action` on the screen while it lives.
std::function<void()> ScreenAction(Main_Login_Screen& screen, void (Main_Login_Screen::*action)());

}  // namespace LoginPanels
