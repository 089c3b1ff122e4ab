#pragma once

class Scene;
struct SlotLayout;

namespace Zelto {
class SlotController;
}  // namespace Zelto

// The win presentation of a slot scene: the presentation on the machine, handed to the spin
// cycle; the effects manager with the sparkle templates put on winning symbols; the two points
// the jumping symbols fly to; the light picture that flashes over a winning tile; and the pay
// read-out of a flashing winning line. Call after the reels and the pay lines are built.
void BuildWinPresentation(Scene& scene, Zelto::SlotController& machine, const SlotLayout& layout);
