#pragma once

class Scene;

namespace Zelto {
class SlotSoundController;
}  // namespace Zelto

// The slot scene's sound service, object "SlotSounds", with the synthesised clips of the sound
// kit: lounge music, click and window chimes, the reel loop and stop, coin, free-spin, loss and
// bonus sounds.
Zelto::SlotSoundController& BuildSlotSounds(Scene& scene);
