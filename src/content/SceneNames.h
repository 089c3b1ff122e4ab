#pragma once

#include <string_view>

#include "shell/SceneType.h"

// The name a scene is registered and loaded under: the value's own name ("Lobby",
// "Slot_3X5"); empty for None and Max, which name no scene.
std::string_view SceneName(ESceneType scene);

// The scenes no ESceneType value names, under their fixed names: the sign-in and registration,
// and the table game the lobby's play button opens.
inline constexpr const char* kLoginSceneName = "2LoginScreen";
inline constexpr const char* kBaccaratSceneName = "5BaccaratSceneA";
