#pragma once

#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

class AudioSource;

// A character of the stage: like the Skull, but it sounds a random one of m_AudioClips and plays
// no animation.
class GameCharacter final : public Component {
public:
  Ref<AudioSource> m_AudioSource;
  std::vector<AudioClipPtr> m_AudioClips;

protected:
  void Start() override;

private:
  Routine Ambient();
};
