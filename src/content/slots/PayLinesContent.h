#pragma once

class Scene;
struct SlotLayout;

namespace Zelto {
class SlotController;
struct MachineConfig;
}  // namespace Zelto

// The machine's pay lines, below its object: a lines controller holding one line per authored
// line of the machine file (or, with createAllPossibleLines, the lines it generates at start),
// each drawn as glowing dots of its own colour across the window, with a numbered badge beside
// the reels that selects lines by touch; and the read-out of how many lines are selected.
void BuildPayLines(Scene& scene, Zelto::SlotController& machine, const Zelto::MachineConfig& config,
                   const SlotLayout& layout);
