#pragma once

class Scene;

namespace Zelto {
class StartButtonBehavior;
}  // namespace Zelto

// The spin button at the bottom right of the slot screen, where the controls sit: object
// "spinButton" on its own canvas, a green candy button reading "SPIN" with the auto caption
// "autoText" under it, the hold-to-auto behaviour and a click sound. The spin cycle wires the
// behaviour's delegates.
Zelto::StartButtonBehavior& BuildSpinButton(Scene& scene);
