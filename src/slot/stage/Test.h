#pragma once

#include "platform/core/Component.h"
#include "platform/routine/Routine.h"

// The stage's demonstration loop, for a scene that holds one: from before its first frame it
// presses spin on the slot machine, starts a jackpot celebration of its own 7 s later and goes
// round again 25 s after that (2 s after the celebration has ended).
class Test final : public Component {
public:
  static constexpr float kBeforeSpin = 2.0f;
  static constexpr float kBeforeCelebration = 7.0f;
  static constexpr float kBeforeNextRound = 25.0f;

protected:
  void Start() override;

private:
  Routine Loop();
};
