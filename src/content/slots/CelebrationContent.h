#pragma once

class Scene;
struct SlotLayout;

// The look of a slot scene's stage effects and its jackpot celebration: the clips of the stage
// canvas (a halo round the reel frame and a rim light over the reels that answer the start and
// end of a spin and pulse through a jackpot), the jackpot logo, the light flash of the camera
// rig, and the JackpotCoin with its shower of golden coins over the reels. Needs the stage
// (BuildSlotStage) and the front camera already built.
void BuildCelebration(Scene& scene, const SlotLayout& layout);
