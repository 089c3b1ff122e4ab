/*
 * Blinks a sprite by queueing alpha fades in a TweenSequence. Show adds a fade-in and a fade-out
 * step per blink, and each step hands its `next` to the tween's completion, which lets the
 * following step start. The callbacks hold a Ref to the component and do nothing once it is gone.
 */
#include "wheel/ArrowBeviour.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace ZeltoFW {

void ArrowBeviour::SetAlpha(float alpha) {
  if (SpriteRenderer* arrow = sprite.get()) arrow->color.a = alpha;
}

void ArrowBeviour::Fade(float from, float to, float delay, TweenSequence::Next next) {
  Ref<ArrowBeviour> self(this);
  Tweens::Value(gameObject(), from, to, fadeTime)
      .SetDelay(delay)
      .SetEase(ease)
      .SetOnUpdate([self](float alpha) {
        if (ArrowBeviour* arrow = self.get()) arrow->SetAlpha(alpha);
      })
      .SetOnComplete(std::move(next));
}

void ArrowBeviour::Show(int count, float delay) {
  if (!showArrow || !sprite) return;
  CancelTween();
  Ref<ArrowBeviour> self(this);
  tS.emplace();
  for (int i = 0; i < count; ++i) {
    tS->Add([self, delay](TweenSequence::Next next) {
      if (ArrowBeviour* arrow = self.get()) arrow->Fade(0.0f, 1.0f, delay, std::move(next));
    });
    tS->Add([self](TweenSequence::Next next) {
      // The hold is this fade's delay: with the default times and a delay of 0.1, one blink takes
      // 0.1 + 0.25 + 0.8 + 0.25 = 1.4 s.
      if (ArrowBeviour* arrow = self.get()) arrow->Fade(1.0f, 0.0f, arrow->stayTime, std::move(next));
    });
  }
  tS->Start([self] {
    if (ArrowBeviour* arrow = self.get()) arrow->SetAlpha(0.0f);
  });
}

void ArrowBeviour::CancelTween() {
  if (tS) tS->Break();
  tS.reset();
  Tweens::Cancel(gameObject(), false);
  SetAlpha(0.0f);
}

}  // namespace ZeltoFW
