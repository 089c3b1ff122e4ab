#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/EaseAnim.h"
#include "platform/tween/TweenHandle.h"

class CanvasGroup;
class RectTransform;

// Animates its panel in and out: by group alpha, by moving from an offset, by scaling from a
// smaller size, or any mix. One progress value (0 hidden, 1 shown) drives all of them through
// the engine's tweens, so reversing halfway continues from where the panel is.
//
// While it is not fully shown the panel takes no clicks (its CanvasGroup is made
// non-interactable and lets the pointer through); once hidden it is deactivated when
// deactivateWhenHidden is set. The panel's anchoredPosition and scale when the fader starts
// are its shown placement.
//
// This is the one fader of the UI: windows use it too, through the popup layer's GuiFader, which
// turns a window's options into these settings before each opening or closing (a window animates
// its panel while its whole root fades, hence `body`; its move targets and grow-from-an-edge
// pivots are computed there because only the popup layer knows window placement).
class UIFader : public Component {
public:
  bool fadeAlpha = true;
  bool fadeMove = false;
  bool fadeScale = false;
  Vector2 hiddenOffset{0.0f, -120.0f};  // canvas units, added to the shown position
  Vector2 hiddenScale{0.85f};           // per axis, times the shown scale; 1 leaves that axis alone
  Ref<RectTransform> body;              // what moves and scales; empty means this object itself
  float duration = 0.25f;
  EaseAnim easeIn = EaseAnim::EaseOutCubic;
  EaseAnim easeOut = EaseAnim::EaseInCubic;
  bool startHidden = false;
  bool deactivateWhenHidden = true;

  // Activates the panel when needed and animates it to shown; onDone runs once it is.
  void FadeIn(std::function<void()> onDone = nullptr);
  // Animates it to hidden; onDone runs once it is (after deactivating it, if set to).
  void FadeOut(std::function<void()> onDone = nullptr);
  // Jumps to shown or hidden without animating (and without deactivating).
  void SetShown(bool shown);

  float progress() const { return progress_; }
  bool isShown() const { return progress_ >= 1.0f && !animating(); }
  bool isHidden() const { return progress_ <= 0.0f && !animating(); }
  bool animating() const;

  // Takes the body's current position and scale as its shown placement, for a panel that was
  // placed or given a body after the fader started.
  void CaptureShownPlacement();

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  RectTransform* Body();
  void EnsureCaptured();
  void AnimateTo(float target, EaseAnim ease, std::function<void()> onDone);
  void Apply(float progress);
  CanvasGroup& Group();

  float progress_ = 1.0f;
  TweenHandle tween_;
  bool captured_ = false;
  Vector2 shownPosition_{0.0f};
  Vector3 shownScale_{1.0f};
};
