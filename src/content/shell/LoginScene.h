#pragma once

class Scene;

// The sign-in screen between the start scene and the lobby. Until the sign-in form is built
// here it offers one way on: into the lobby with the account this device last signed in with.
void BuildLoginScene(Scene& scene);
