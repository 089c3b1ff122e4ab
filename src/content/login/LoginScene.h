#pragma once

#include "content/SceneNames.h"  // kLoginSceneName

class Scene;

// The sign-in scene: a canvas holding the sign-in screen (BuildLoginScreen), with the server
// client and the game manager the run keeps (the first ones alive stay, later ones remove
// themselves), so it works as the first scene of a run too.
void BuildSignInScene(Scene& scene);
