/*
 * Translates a window's options into the settings of the base fader and runs it. ShowAnimation and
 * HideAnimation pick the in or out half, and Animate copies its time and easing. Prepare then
 * poses the window before FadeIn or FadeOut starts. The base settings are shared by both
 * directions, so they are written anew for each run.
 */
#include "slot_ui/popups/GuiFader.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "slot_ui/popups/WindowPlacement.h"

namespace Zelto {

namespace {

// The pivot a scale animation grows from, so that the named edge stays put.
Vector2 ScalePivot(ScaleType type, Vector2 pivot) {
  switch (type) {
    case ScaleType::Top: return {pivot.x, 1.0f};
    case ScaleType::Bottom: return {pivot.x, 0.0f};
    case ScaleType::Left: return {0.0f, pivot.y};
    case ScaleType::Right: return {1.0f, pivot.y};
    case ScaleType::CenterXY:
    case ScaleType::CenterX:
    case ScaleType::CenterY: break;
  }
  return {0.5f, 0.5f};
}

// Which axes shrink to nothing when hidden.
Vector2 ScaledAxes(ScaleType type) {
  // A 1 marks an axis that shrinks. Prepare subtracts this from one, so Left's {1, 0} becomes a
  // hidden scale of {0, 1}: no width, full height.
  switch (type) {
    case ScaleType::CenterX:
    case ScaleType::Left:
    case ScaleType::Right: return {1.0f, 0.0f};
    case ScaleType::CenterY:
    case ScaleType::Top:
    case ScaleType::Bottom: return {0.0f, 1.0f};
    case ScaleType::CenterXY: break;
  }
  return {1.0f, 1.0f};
}

// Moves the pivot without moving the drawn rectangle (at the element's current scale).
void SetPivotInPlace(RectTransform& rect, Vector2 pivot) {
  // Moving the pivot from 0.5 to 1 on a 200 high panel at scale 1 adds 100 to its y, which cancels
  // the shift the new pivot would cause.
  const Vector3 scale = rect.transform().localScale();
  rect.anchoredPosition += (pivot - rect.pivot) * rect.size() * Vector2{scale.x, scale.y};
  rect.pivot = pivot;
}

void Show(const Ref<GameObject>& object) {
  if (GameObject* o = object.get()) o->SetActive(true);
}

}  // namespace

void GuiFader::ShowAnimation(std::function<void()> done) {
  // A fader without options runs with the default values of WindowOpions.
  const WindowOpions o = options.value_or(WindowOpions{});
  Animate({o.inAnim, o.inMoveAnim, o.inScaleAnim, o.inFadeAnim, o.inEase}, true, std::move(done));
}

void GuiFader::HideAnimation(std::function<void()> done) {
  const WindowOpions o = options.value_or(WindowOpions{});
  Animate({o.outAnim, o.outMoveAnim, o.outScaleAnim, o.outFadeAnim, o.outEase}, false, std::move(done));
}

void GuiFader::Animate(const Direction& direction, bool opening, std::function<void()> done) {
  // With nothing to animate, `done` still has to run, or whoever waits for the animation would
  // never go on.
  if (!background && !panel) {
    if (done) done();
    return;
  }
  // Every kind other than Move and Scale takes the fade's time.
  duration = direction.kind == WinAnimType::Move    ? direction.move.time
             : direction.kind == WinAnimType::Scale ? direction.scale.time
                                                    : direction.fade.time;
  (opening ? easeIn : easeOut) = direction.ease;
  Prepare(direction.kind, direction.move, direction.scale, opening);
  if (opening) {
    FadeIn(std::move(done));
  } else {
    FadeOut(std::move(done));
  }
}

void GuiFader::Prepare(WinAnimType kind, const MoveAnim& move, const ScaleAnim& scale, bool opening) {
  Show(mask);
  if (panel) Show(Ref<GameObject>(&panel->gameObject()));
  Show(background);
  // The window is destroyed once closed, not kept hidden.
  deactivateWhenHidden = false;
  body = panel;
  fadeAlpha = kind == WinAnimType::AlphaFade;
  fadeMove = kind == WinAnimType::Move;
  fadeScale = kind == WinAnimType::Scale;
  // Neutral values first, so an offset or scale left by the previous direction does not leak into
  // this one.
  hiddenOffset = Vector2{0.0f};
  hiddenScale = Vector2{1.0f};
  RectTransform* rect = panel.get();
  const RectTransform* area = gameObject().GetComponent<RectTransform>();
  if (fadeMove && rect != nullptr && area != nullptr) {
    // Opening ends at the target (shown there, hidden where it was placed); closing leaves for it.
    const Vector2 placed = rect->anchoredPosition;
    const Rect start = rect->canvasRect();
    // The panel is really moved to the target so that its anchored position can be read there.
    // Without a target it stays put and the offset comes out as zero.
    if (auto to = PanelCenterAt(move.toPosition, area->canvasRect(), start.size() * 0.5f,
                                Vector2{move.customPosition.x, move.customPosition.y})) {
      MovePanelCenterTo(*rect, *to);
    }
    const Vector2 target = rect->anchoredPosition;
    rect->anchoredPosition = opening ? target : placed;
    // For a panel placed at y 600 that opens to y 0, the shown place is 0 and the offset 600.
    // Closing from 0 to 600 gives the same offset, with the panel left at 0.
    hiddenOffset = opening ? placed - target : target - placed;
  }
  if (fadeScale && rect != nullptr) {
    SetPivotInPlace(*rect, ScalePivot(scale.scaleType, rect->pivot));
    hiddenScale = Vector2{1.0f} - ScaledAxes(scale.scaleType);
  }
  // Has to follow the position and pivot changes above, so that the final placement is the one
  // captured.
  CaptureShownPlacement();
  // Opening starts from the hidden pose, closing from the shown one.
  SetShown(!opening);
}

}  // namespace Zelto
