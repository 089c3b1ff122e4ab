#pragma once

#include "content/SceneNames.h"  // kLoginSceneName

class Scene;

// The sign-in scene: the sign-in screen (BuildLoginScreen) on the shell's canvas over its turning
// sky, with the services the run keeps (the first ones alive stay, later ones remove themselves),
// so it works as the first scene of a run too.
void BuildSignInScene(Scene& scene);
