#pragma once

// Registers the seven slot machine scenes ("Slot_3X3" ... "Slot_12321"), each built from its
// machine file.
void RegisterSlotScenes();
