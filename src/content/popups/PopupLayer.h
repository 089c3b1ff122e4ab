#pragma once

class Scene;

namespace Zelto {
class SlotGuiController;
}

// Adds the popup layer to a scene being built: a canvas over everything else holding the
// scene's SlotGuiController with all window templates set. Registers the templates first. The
// canvas is the object SetCamera looks for: a scene with that component draws the popups
// through its UI camera, any other as an overlay.
Zelto::SlotGuiController& AddPopupLayer(Scene& scene);
