#pragma once

class GameObject;
class Main_Login_Screen;

// The sign-in screen's content on `root` (a stretched element of a canvas): the screen
// component, the sign-in panel, the registration form and the message popup over them, with the
// data tables it takes a new member's coins from. A completed sign-in opens the lobby.
Main_Login_Screen& BuildLoginScreen(GameObject& root);
