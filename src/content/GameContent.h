#pragma once

// Registers every scene and template of the game with the running engine. The first scene
// registered (build index 0) is the start scene.
void RegisterGameContent();

// Name of the scene the game starts in.
inline constexpr const char* kStartSceneName = "Start";
