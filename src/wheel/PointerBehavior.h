#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class AudioSource;

namespace ZeltoFW {

// The tick of the pointer against the pegs, bound to the pointer animation's tick moments.
class PointerBehavior final : public Component {
public:
  AudioClipPtr pointerHit;
  Ref<AudioSource> audioSource;

  // Plays the tick when sound is on and it is not sounding already.
  void Hithandler();

protected:
  void Start() override;
};

// The slot scene's sound switch and volume (on and full without a sound component).
bool WheelSoundOn();
float WheelSoundVolume();

}  // namespace ZeltoFW
