#pragma once

#include <string_view>

#include "shell/SceneType.h"

// The name a scene is registered and loaded under: the value's own name ("Lobby",
// "Slot_3X5"); empty for None and Max, which name no scene.
std::string_view SceneName(ESceneType scene);
