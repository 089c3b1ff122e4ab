#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

class AudioSource;
class ClipPlayer;
class ParticleBurst;

// The jackpot celebration of a slot scene: the stage clips, a sound and a shower of twenty
// bursts of coins, one a second. The spin cycle runs StartStartupRunning as its own routine when
// a jackpot is paid; a scene control runs it on this component (ButtonJackpot). Each start is a
// celebration of its own, alongside any that still runs.
class JackpotCoin final : public Component {
public:
  static constexpr int kBursts = 20;
  static constexpr int kCoinsPerBurst = 220;
  static constexpr float kFirstBurst = 1.5f;      // seconds after the start
  static constexpr float kBurstInterval = 1.0f;   // between bursts
  static constexpr float kAfterLastBurst = 3.0f;  // from the last burst to the end
  static constexpr float kHeavierFallAt = 13.0f;  // seconds after the start
  static constexpr float kStartFall = -30.0f;     // the emitter's acceleration along y at the start
  static constexpr float kHeavierFall = -75.0f;   // ... and from kHeavierFallAt

  // The last one created.
  static JackpotCoin* Get() { return m_Instance; }

  // Choices of the scene; no behaviour reads them.
  int selectedModel = 0;
  int selectedAnimation = 0;
  int _objectsCount = 0;
  float _duration = 0.0f;
  float _speed = 0.0f;
  std::string Models;              // template path of one coin
  Ref<ParticleBurst> Animations;   // the coin emitter
  float AnimationDuration = 2.0f;  // held for the scene
  Ref<AudioSource> m_AudioSource;
  std::vector<AudioClipPtr> m_AudioClip;  // the first one sounds at the first burst
  Ref<ClipPlayer> m_Jackpot;              // the jackpot logo
  Ref<ClipPlayer> m_StereoCamera;         // the camera rig
  Ref<ClipPlayer> m_GameCanvas;           // the stage canvas

  // The celebration, for its owner to start: the clips "GameCanvasAnimation",
  // "JackpotLogoAnimation" and "JackpotAnimation" and the rig's SetValueMax at once; bursts
  // at 1.5, 2.5, ... 20.5 s, falling at kStartFall and from 13 s (SetAcceleration, owned by
  // this component) at kHeavierFall; the first sound with the first burst; the rig's
  // SetValueMin at 23.5 s, when it ends. Whoever owns it, it stops once this component is gone,
  // and so does the pending change of the fall.
  Routine StartStartupRunning();
  // Runs a celebration owned by this component.
  void ButtonJackpot();
  // One burst of kCoinsPerBurst copies of Models at _speed, living _duration.
  void Launch();
  // Reads the emitter's values back into _speed, _duration and _objectsCount.
  void BindSettings();
  // The heavier fall of the later bursts.
  void SetAcceleration();

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  static JackpotCoin* m_Instance;
};
