#pragma once

#include "content/art/ArtTheme.h"

class Scene;

namespace Zelto {
class SlotController;
class SlotMenuController;
struct MachineConfig;
}  // namespace Zelto

// The slot screen's HUD for a 16:9 landscape phone screen, on its own canvas over the machine:
// a top bar (lobby, menu, level badge and bar, balance, pay table, shop), the jackpot plates of
// the jackpots the machine uses, the info line with the free-spin counter under the reels, and
// the bottom bar (lines, line bet, total bet, max bet, auto spins) beside the spin button, which
// it takes below itself. Every object carries the name of the HUD field or click handler it
// serves ("BalanceSumText", "LineBetPlus", "spinButton", ...).
//
// Hands the machine the HUD as its menuController and as the controls the spin cycle drives.
// Build it last: after the pay lines, the spin button and the spin cycle's wiring, whose
// stand-in controls it replaces.
Zelto::SlotMenuController& BuildHud(Scene& scene, Zelto::SlotController& machine, const Zelto::MachineConfig& config,
                                    ArtThemeId theme);
