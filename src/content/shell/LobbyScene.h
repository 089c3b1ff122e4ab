#pragma once

#include <span>

class Scene;

// The lobby: the player's avatar, name, level and game points (Main_Play_Lobby), one button per
// slot machine, the table game, and the way back to the sign-in.
void BuildLobbyScene(Scene& scene);

// The coins of the daily rewards, in the order they are paid.
std::span<const int> DailyRewards();
