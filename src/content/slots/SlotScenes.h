#pragma once

#include "content/slots/SlotSceneBuilder.h"
#include "shell/SceneType.h"

// Registers the seven slot machine scenes ("Slot_3X3" ... "Slot_12321"), each built from its
// machine file.
void RegisterSlotScenes();

// How the machine of a slot scene dresses its screen, so whatever shows the machine elsewhere
// (the lobby's tiles) wears the same colours; the default look for a scene that is no machine.
SlotSceneLook SlotLookOf(ESceneType scene);
