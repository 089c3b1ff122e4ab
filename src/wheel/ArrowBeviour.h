#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/EaseAnim.h"
#include "platform/tween/TweenSequence.h"

class SpriteRenderer;

namespace ZeltoFW {

// The arrow that invites a spin by blinking.
class ArrowBeviour final : public Component {
public:
  bool showArrow = true;
  EaseAnim ease = EaseAnim::EaseInElastic;
  float fadeTime = 0.25f;
  float stayTime = 0.8f;
  Ref<SpriteRenderer> sprite;
  std::optional<TweenSequence> tS;

  // Transparent, then `count` blinks: in over fadeTime after `delay`, out over fadeTime after stayTime.
  void Show(int count, float delay);
  // Stops the blinking and leaves the arrow transparent.
  void CancelTween();

protected:
  void OnDestroy() override { CancelTween(); }

private:
  void Fade(float from, float to, float delay, TweenSequence::Next next);
  void SetAlpha(float alpha);
};

}  // namespace ZeltoFW
