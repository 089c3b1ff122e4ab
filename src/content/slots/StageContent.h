#pragma once

class Scene;

// The stage pieces every slot scene holds for the spin and the celebrations: the object
// "GameCanvas" with its clip player, the stereo camera rig and the free bonus on its plate: the
// time since the last bonus, or once it is due the button "ButtonFree" that takes it.
void BuildSlotStage(Scene& scene);
