#pragma once

class Scene;

namespace Zelto {
class AutoplayController;
class SlotController;
class SlotMenuController;
}  // namespace Zelto

// The autoplay of a slot scene: the scene's AutoplayController (object "Autoplay") with the
// autoplay window and the reality check of the popup layer, the play session that outlives the
// scene (object "PlaySession", made by the first machine opened), and the HUD's auto-spins
// read-out turned into the button that opens the window ("AutoSpinsCountTextWell"). Build it
// after the HUD and before the spin cycle's wiring, which hands the machine the controller.
Zelto::AutoplayController& BuildAutoplay(Scene& scene, Zelto::SlotController& machine, Zelto::SlotMenuController& hud);
