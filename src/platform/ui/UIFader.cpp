/*
 * Turns one progress number into alpha, position, scale and input blocking. The public calls first
 * make sure the shown placement is captured, because Apply computes every pose from it rather than
 * from the current one. AnimateTo then runs a tween that feeds Apply, and tween_ keeps its handle
 * so that a newer call or destruction can cancel it.
 */
#include "platform/ui/UIFader.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

void UIFader::Awake() {
  EnsureCaptured();
  if (startHidden) Apply(0.0f);
}

// The tween's callbacks hold this component's pointer, so they must not run after it is gone.
void UIFader::OnDestroy() { Tweens::Cancel(tween_); }

RectTransform* UIFader::Body() {
  if (RectTransform* rect = body.get()) return rect;
  return gameObject().GetComponent<RectTransform>();
}

void UIFader::EnsureCaptured() {
  if (!captured_) CaptureShownPlacement();
}

void UIFader::CaptureShownPlacement() {
  captured_ = true;
  if (const RectTransform* rect = Body()) {
    shownPosition_ = rect->anchoredPosition;
    shownScale_ = rect->transform().localScale();
  } else {
    shownScale_ = transform().localScale();
  }
}

CanvasGroup& UIFader::Group() {
  if (CanvasGroup* group = gameObject().GetComponent<CanvasGroup>()) return *group;
  return gameObject().AddComponent<CanvasGroup>();
}

bool UIFader::animating() const { return Tweens::IsTweening(tween_); }

void UIFader::Apply(float progress) {
  progress_ = progress;
  const bool shown = progress >= 1.0f;
  CanvasGroup& group = Group();
  if (fadeAlpha) group.alpha = std::clamp(progress, 0.0f, 1.0f);
  group.interactable = shown;
  group.blocksRaycasts = shown;
  RectTransform* rect = Body();
  // With the default offset, progress 0.25 leaves y at the shown value minus 90 (-120 * 0.75).
  if (fadeMove && rect != nullptr) rect->anchoredPosition = shownPosition_ + hiddenOffset * (1.0f - progress);
  if (fadeScale) {
    const Vector2 factor = hiddenScale + (Vector2{1.0f} - hiddenScale) * progress;
    Transform& scaled = rect != nullptr ? rect->transform() : transform();
    scaled.SetLocalScale({shownScale_.x * factor.x, shownScale_.y * factor.y, shownScale_.z});
  }
}

void UIFader::SetShown(bool shown) {
  EnsureCaptured();
  Tweens::Cancel(tween_);
  tween_ = {};
  Apply(shown ? 1.0f : 0.0f);
}

void UIFader::FadeIn(std::function<void()> onDone) {
  EnsureCaptured();
  if (!gameObject().activeSelf()) {
    // The hidden pose is set before activation so the panel does not appear at its old pose, and
    // progress restarts from 0.
    Apply(0.0f);
    gameObject().SetActive(true);
  }
  AnimateTo(1.0f, easeIn, std::move(onDone));
}

void UIFader::FadeOut(std::function<void()> onDone) {
  EnsureCaptured();
  AnimateTo(0.0f, easeOut, [this, onDone = std::move(onDone)] {
    if (deactivateWhenHidden) gameObject().SetActive(false);
    if (onDone) onDone();
  });
}

void UIFader::AnimateTo(float target, EaseAnim ease, std::function<void()> onDone) {
  Tweens::Cancel(tween_);
  tween_ = {};
  const float from = progress_;
  // Only the remaining distance takes time, so reversing halfway takes half as long.
  const float time = duration * std::abs(target - from);
  // Already at the target, or no duration: onDone runs before this call returns.
  if (time <= 0.0f) {
    Apply(target);
    if (onDone) onDone();
    return;
  }
  // No clicks while moving, from this frame on.
  CanvasGroup& group = Group();
  group.interactable = false;
  group.blocksRaycasts = false;
  tween_ = Tweens::Value(gameObject(), from, target, time)
               .SetEase(ease)
               .SetOnUpdate([this](float p) { Apply(p); })
               .SetOnComplete([this, target, onDone = std::move(onDone)] {
                 // Cleared before onDone, so a fade started from inside it keeps its own handle.
                 tween_ = {};
                 Apply(target);
                 if (onDone) onDone();
               })
               .id();
}
