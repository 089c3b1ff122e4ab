#pragma once

#include <string>

class Scene;

// A scene for a game this build has no table for ("MiniGame", "5BaccaratSceneA"): it says so
// plainly and offers the way back to the lobby.
// `title` heads the screen; `table` names the missing game in its message ("a baccarat table").
void BuildNoTableScene(Scene& scene, const std::string& title, const std::string& table);
