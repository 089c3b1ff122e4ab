#pragma once

class Scene;

// The lobby: the player's avatar, name, level and game points (Main_Play_Lobby), one button per
// slot machine, the table game, and the way back to the sign-in.
void BuildLobbyScene(Scene& scene);
