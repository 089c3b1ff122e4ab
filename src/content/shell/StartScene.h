#pragma once

class Scene;

// The first screen: the game's title over the turning sky and a loading bar that fills over the
// delay after which the sign-in opens.
void BuildStartScene(Scene& scene);
