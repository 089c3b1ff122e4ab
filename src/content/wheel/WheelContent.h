#pragma once

#include <cstdint>
#include <span>

class Scene;

namespace Zelto {
struct MachineConfig;
}  // namespace Zelto

// The template path of the prize wheel shown over the slot screens.
inline constexpr const char* kFortuneWheelTemplate = "MiniGames/FortuneWheel";
// The sorting layer the wheel is drawn on, above the reels and their frame.
inline constexpr const char* kWheelLayer = "MiniGame";

// The prizes of the shipped wheel, sector 0 first (it starts under the pointer).
struct WheelPrize {
  std::int32_t coins;
  bool bigWin;
};
std::span<const WheelPrize> WheelPrizes();

// Registers the wheel's template (once per process; later calls change nothing).
void RegisterFortuneWheel();

// The slot scene's mini-game: the instantiator and the slot events, whose handlers the
// machine's row events are bound to here, before the machine copies its rows.
void BuildMiniGame(Scene& scene, Zelto::MachineConfig& machine);
// The slot screen's free bonus opens the wheel, which spins by itself and pays its prize.
void BindFreeBonusToWheel(Scene& scene);
