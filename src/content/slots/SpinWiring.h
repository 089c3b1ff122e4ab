#pragma once

#include <string_view>

class Scene;

namespace Zelto {
class SlotController;
class SlotPlayer;
struct MachineConfig;
}  // namespace Zelto

// The scene's wallet "SlotPlayer", configured by the machine file; its jackpots are the named
// machine's own.
Zelto::SlotPlayer& AddSlotWallet(Scene& scene, const Zelto::MachineConfig& machine, std::string_view machineName);

// Hands the machine of a slot scene everything its spin drives: the popup layer, the slot
// sounds, the HUD's controls, the win presentation and the stage. Call it once the scene holds
// those pieces; a piece the scene lacks is left out, reported as an error, and the spin runs
// without it. The scene's autoplay, when it has one, follows the spins too.
void WireSpinCycle(Scene& scene, Zelto::SlotController& machine);
