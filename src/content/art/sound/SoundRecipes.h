#pragma once

#include <vector>

// The synthesis of each game sound; SoundKit picks and caches them.
namespace SoundRecipes {

std::vector<float> Click();
std::vector<float> WindowOpen();
std::vector<float> WindowClose();
std::vector<float> ReelLoop();
std::vector<float> ReelStop();
std::vector<float> CoinWin();
std::vector<float> FreeSpinWin();
std::vector<float> LostSpin();
std::vector<float> Bonus();
std::vector<float> MusicLoop();

}  // namespace SoundRecipes
