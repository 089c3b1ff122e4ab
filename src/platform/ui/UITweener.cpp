/*
 * Adds up game time and maps it to progress: with delay 0.2 and duration 0.4, 0.3 seconds elapsed
 * gives 0.25. A duration of zero or less jumps to the end.
 */
#include "platform/ui/UITweener.h"

#include <algorithm>

#include "platform/time/Time.h"
#include "platform/tween/Easing.h"

void UITweener::ResetToBeginning() {
  elapsed_ = 0.0f;
  progress_ = 0.0f;
  Apply(Ease(ease, 0.0f));
}

void UITweener::PlayFromStart() {
  ResetToBeginning();
  SetEnabled(true);
}

void UITweener::Update() {
  elapsed_ += Time::deltaTime();
  const float played = elapsed_ - delay;
  if (played < 0.0f) return;
  progress_ = duration > 0.0f ? std::min(played / duration, 1.0f) : 1.0f;
  Apply(Ease(ease, progress_));
  if (progress_ >= 1.0f) SetEnabled(false);
}
