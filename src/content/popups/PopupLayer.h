#pragma once

class Scene;

namespace Zelto {
class SlotGuiController;
}

// Adds the popup layer to a scene being built: a canvas over everything else holding the
// scene's SlotGuiController with all window templates set. Registers the templates first.
Zelto::SlotGuiController& AddPopupLayer(Scene& scene);
