#pragma once

#include <string_view>

class Scene;

namespace Zelto {
class SlotController;
}  // namespace Zelto

// The spin history of a slot scene: every settled spin of the machine goes to the installed
// history (none installed: nothing is kept), a replay asked for from another scene starts once
// the machine stands, and the "REPLAY" banner that shows while a replay plays (hidden).
void BuildSpinHistory(Scene& scene, Zelto::SlotController& machine, std::string_view machineName);

// The banner object the stage shows during a replay, and the canvas it lies on.
inline constexpr const char* kReplayCanvasName = "ReplayCanvas";
inline constexpr const char* kReplayBannerName = "ReplayBanner";
