#pragma once

#include <string_view>

namespace Zelto {

// The player's two spin options. They are kept in the stored settings beside the sound options,
// so they hold on every machine and in the next session; both are off until the player turns
// them on, and with both off a spin plays at its configured lengths and ignores a press while it
// turns.
//  - Turbo: the reels' phases, the win presentation and the win count-up take a quarter of their
//    length. The stops and the pays are those of a spin at full length.
//  - Quick stop: a press of the spin button (or Space) while the reels turn brings every reel to
//    rest on the stop drawn for it; a press during the win presentation ends it and shows the
//    final figures.
enum class SpinOption { Turbo, QuickStop };

namespace SpinOptions {

inline constexpr const char* kTurboKey = "zt_turbo";
inline constexpr const char* kQuickStopKey = "zt_quickstop";
// The share of their configured length the timed parts of a turbo spin take.
inline constexpr float kTurboShare = 0.25f;

bool IsOn(SpinOption option);
void Set(SpinOption option, bool on);
inline bool Turbo() { return IsOn(SpinOption::Turbo); }
inline bool QuickStop() { return IsOn(SpinOption::QuickStop); }
// The share of their configured length the timed parts of a spin take now: kTurboShare with
// turbo, else 1.
inline float TimeShare() { return Turbo() ? kTurboShare : 1.0f; }

// The option's name for the player ("TURBO", "QUICK STOP").
std::string_view Caption(SpinOption option);

}  // namespace SpinOptions
}  // namespace Zelto
