#pragma once

class Scene;

namespace Zelto {
class SlotController;
class SlotPlayer;
struct PlayerConfig;
}  // namespace Zelto

// The scene's wallet "SlotPlayer", configured by the machine file.
Zelto::SlotPlayer& AddSlotWallet(Scene& scene, const Zelto::PlayerConfig& config);

// Hands the machine of a slot scene what its spin drives besides the HUD (which gives its own
// controls view): the popup layer, the slot sounds and the stage. Call it once the scene holds
// those pieces; a piece the scene lacks is left out, and the spin runs without it.
void WireSpinCycle(Scene& scene, Zelto::SlotController& machine);
