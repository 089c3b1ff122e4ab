#pragma once

class Scene;

// The stage pieces every slot scene holds for the spin and the celebrations: the object
// "GameCanvas" with its clip player, the stereo camera rig and the free bonus with its
// (hidden until due) button.
void BuildSlotStage(Scene& scene);
