#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

class AudioSource;
class ClipPlayer;

// A decorative skull of the stage: at random moments (DrawAmbientWait, twice between two) it
// sounds the first of m_AudioClips and plays a random clip of m_AniList on m_Animation, for as
// long as it lives. An empty list plays nothing of its kind; the skull goes on waiting.
class Skull final : public Component {
public:
  Ref<ClipPlayer> m_Animation;
  Ref<AudioSource> m_AudioSource;
  std::vector<AudioClipPtr> m_AudioClips;
  std::vector<std::string> m_AniList{"SkulRotation01", "SkulRotation02", "SkulRotation03", "SkulRotation04",
                                     "SkulRotation05"};

protected:
  void Start() override;

private:
  Routine Ambient();
};
