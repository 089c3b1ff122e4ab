#pragma once

#include "platform/core/Component.h"
#include "platform/tween/EaseAnim.h"

// A panel's entry animation as a component: while enabled it plays once from its start value to
// its end value over `duration` seconds of game time (after `delay`), then disables itself.
// ResetToBeginning puts it back at the start value, so "reset and enable" replays it from the
// start however far an earlier play had got. A tween that was never enabled leaves its object
// as the scene built it.
class UITweener : public Component {
public:
  float duration = 0.3f;
  float delay = 0.0f;
  EaseAnim ease = EaseAnim::EaseOutCubic;

  // Back to the beginning: the start value is shown at once and the next play starts over.
  void ResetToBeginning();
  // Reset and enable: plays from the start.
  void PlayFromStart();
  float progress() const { return progress_; }  // 0 at the start value, 1 at the end value

protected:
  void Update() override;
  // Shows the animated value for an eased progress (0 = start, 1 = end; curves may overshoot).
  virtual void Apply(float eased) = 0;

private:
  float elapsed_ = 0.0f;  // seconds played, the delay included
  float progress_ = 0.0f;
};
